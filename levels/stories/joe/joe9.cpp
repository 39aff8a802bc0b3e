/*
 * Runs the road from one update loop: a timer spawns walkers, and Walk moves each lane's walkers
 * and decides who is hit or has left. Swipes reach Steer, which sets curCarPos, the lane that Walk
 * tests for hits. Zombies and people are kept in separate lists per lane, so the list itself tells
 * what a hit means. Once over is set, spawning, walking and steering stop.
 */
#include "levels/stories/joe/joe9.h"

#include <exception>

#include "core/components/swipeable_item.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Joe9::Start() {
  for (auto& lane : zombies) lane.clear();
  for (auto& lane : humans) lane.clear();
  nextSpawnRate = context().random().range(spawnRateMin, spawnRateMax);
  // Squashes the car to 95% of its height and back without end; each way takes 0.5 s, so a full
  // bob lasts one second.
  if (engine::GameObject* c = SceneRefs::Need(car, *this, "car"))
    engine::tween::scaleY(c->transform(), 0.95f, 0.5f).setLoops(-1, engine::tween::LoopType::Yoyo);
  SwipeableItem* s = SceneRefs::Need(swiper, *this, "swiper");
  // Both options are indexed below; with fewer than two the car gets no steering at all.
  if (!s || s->swipeOptions.size() < 2) return;
  s->swipeOptions[0].onSwiped.addListener([this] { Steer(1); }, this);
  s->swipeOptions[1].onSwiped.addListener([this] { Steer(-1); }, this);
}

void Joe9::Steer(int by) {
  const int to = curCarPos + by;
  if (over || to < 0 || to >= kLanes) return;  // no lane past the edge: no sound either
  engine::GameObject* c = car.get();
  engine::GameObject* place = static_cast<size_t>(to) < carPoses.size() ? carPoses[static_cast<size_t>(to)].get() : nullptr;
  // Checked before the sound and the lane change, so a missing car or place leaves everything as
  // it was.
  if (!c || !place) return;
  StorySound::Play(*this, carSwipeAudio);
  curCarPos = to;
  // The car jumps rather than slides, so the picture and the lane used by the hit test change
  // together.
  c->transform().setAnchoredPosition(place->transform().anchoredPosition());
}

void Joe9::Update() {
  if (over) return;
  const float dt = context().time().deltaTime;
  timer += dt;
  if (timer >= nextSpawnRate) {
    // Restarts from zero and drops the excess: with a wait of 1.5 s and frames of 0.4 s, the spawn
    // comes at 1.6 s and the extra 0.1 s is lost. A long frame therefore spawns one walker at
    // most.
    timer = 0;
    nextSpawnRate = context().random().range(spawnRateMin, spawnRateMax);
    Spawn();
  }
  // The flag is tested again before each lane, so a result in one lane keeps the later lanes from
  // moving.
  for (int lane = 0; lane < kLanes && !over; ++lane) Walk(lane, dt);
}

void Joe9::Spawn() {
  engine::Random& random = context().random();
  const int lane = random.range(0, kLanes);
  // Draws from 0.5 up make a zombie, lower ones a person.
  const bool zombie = random.range(0.f, 1.f) >= 0.5f;
  engine::GameObject* from = static_cast<size_t>(lane) < zombiePos.size() ? zombiePos[static_cast<size_t>(lane)].get() : nullptr;
  auto* scenes = context().system<engine::SceneManager>();
  if (!from || !scenes) return;
  const engine::TemplateRef& walker = zombie ? zombiePrefab : humanPrefab;
  engine::GameObject* made = nullptr;
  try {
    made = &scenes->instantiate(walker, &gameObject());
  } catch (const std::exception& e) {
    // A failed template costs just this spawn: Update has already set the next wait, so play goes
    // on.
    engine::logError("{}: no '{}': {}", name(), walker.name, e.what());
    return;
  }
  // Later siblings are drawn on top, so the car goes back to the end after a walker has been
  // added.
  if (engine::GameObject* c = car.get()) c->transform().setAsLastSibling();
  made->transform().setAnchoredPosition(from->transform().anchoredPosition());
  (zombie ? zombies : humans)[static_cast<size_t>(lane)].emplace_back(made);
}

// Walkers in a lane share one step, taken from the line between its start and target. From (0,
// 300) to (0, -500) the direction is (0, -1), so at 250 units a second a 0.02 s frame moves them
// by (0, -5). Both limits are tested as y falling below a value, so lanes must run downwards.
void Joe9::Walk(int lane, float dt) {
  const auto l = static_cast<size_t>(lane);
  engine::GameObject* from = l < zombiePos.size() ? zombiePos[l].get() : nullptr;
  engine::GameObject* to = l < zombieTargetPos.size() ? zombieTargetPos[l].get() : nullptr;
  if (!from || !to) return;
  const engine::Vec2 end = to->transform().anchoredPosition();
  const engine::Vec2 step = (end - from->transform().anchoredPosition()).normalized() * zombieSpeed * dt;
  const bool carHere = lane == curCarPos;
  auto& zs = zombies[l];
  // Last added first.
  for (size_t i = zs.size(); i-- > 0;) {
    engine::GameObject* z = zs[i].get();
    if (!z) {
      // The object is already gone, so only its entry is dropped. Going backwards, an erase shifts
      // just entries that were handled before.
      zs.erase(zs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    engine::Transform& t = z->transform();
    t.setAnchoredPosition(t.anchoredPosition() + step);
    const float y = t.anchoredPosition().y;
    // With carY at -170, a zombie going from -168 to -173 is hit. Those already below the line are
    // hit too when the car changes into their lane. This comes before the end test, so in the
    // car's lane a hit takes precedence over leaving.
    if (carHere && y < carY) {
      StorySound::Play(*this, zombieHitAudio);
      zs.erase(zs.begin() + static_cast<std::ptrdiff_t>(i));
      context().destroy(*z);
      // Equality lets the win be called once, even if more zombies are hit in the same pass.
      if (++count == kZombiesToWin) {
        over = true;
        GameManager::WinGame(transform(), kWinAfter);
      }
    } else if (y < end.y) {
      // A zombie that gets past is removed without changing count, so missing one costs nothing.
      zs.erase(zs.begin() + static_cast<std::ptrdiff_t>(i));
      context().destroy(*z);
    }
  }
  auto& hs = humans[l];
  for (size_t i = hs.size(); i-- > 0;) {
    engine::GameObject* h = hs[i].get();
    if (!h) {
      hs.erase(hs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    engine::Transform& t = h->transform();
    t.setAnchoredPosition(t.anchoredPosition() + step);
    const float y = t.anchoredPosition().y;
    if (carHere && y < carY) {
      // One person hit is enough. The return leaves the rest of the lane unmoved, and over stops
      // the next Update.
      over = true;
      Res();
      return;
    }
    if (y < end.y) {
      // People who reach the end are simply removed.
      hs.erase(hs.begin() + static_cast<std::ptrdiff_t>(i));
      context().destroy(*h);
    }
  }
}

void Joe9::Res() { StoryEnd::Reload(resetted, gameObject()); }

// The lane lists are not registered: they hold spawned objects and Start empties them.
void register_joe9(engine::TypeRegistry& r) {
  r.type<Joe9>("Joe9")
      .field("zombieHitAudio", &Joe9::zombieHitAudio)
      .field("carSwipeAudio", &Joe9::carSwipeAudio)
      .field("count", &Joe9::count)
      .field("carY", &Joe9::carY)
      .field("swiper", &Joe9::swiper)
      .field("curCarPos", &Joe9::curCarPos)
      .field("carPoses", &Joe9::carPoses)
      .field("zombieSpeed", &Joe9::zombieSpeed)
      .field("spawnRateMin", &Joe9::spawnRateMin)
      .field("spawnRateMax", &Joe9::spawnRateMax)
      .field("timer", &Joe9::timer)
      .field("nextSpawnRate", &Joe9::nextSpawnRate)
      .field("zombiePrefab", &Joe9::zombiePrefab)
      .field("humanPrefab", &Joe9::humanPrefab)
      .field("car", &Joe9::car)
      .field("zombiePos", &Joe9::zombiePos)
      .field("zombieTargetPos", &Joe9::zombieTargetPos)
      .field("over", &Joe9::over)
      .field("resetted", &Joe9::resetted);
}
