/*
 * Runs a lane game from three sides: the frame update moves people and bats, a coroutine fires the
 * arrow on its own clock, and swipe callbacks move the car. They meet in curCarPos, the car's lane
 * index, and in over, which stops them all. The lists are indexed by lane, so the same index in
 * each means the same lane. Start checks the scene once, and later code uses the car and the lane
 * places without testing them again.
 */
#include "levels/stories/smith_joe2/smith_joe25.h"

#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Lane indexes run from 0 to 2. Ready lets longer lists through, but only their first three
// entries serve as lanes.
constexpr int kLanes = 3;
}  // namespace

// The arrow, the bow and the swiper are left out on purpose of this test: the level can run
// without them, and they are checked where they are used.
bool SmithJoe25::Ready() const {
  auto full = [](const std::vector<engine::Handle<engine::GameObject>>& v) {
    if (v.size() < kLanes) return false;
    for (int i = 0; i < kLanes; ++i)
      if (!v[i]) return false;
    return true;
  };
  return car && humanPrefab && full(carPoses) && full(zombiePos) && full(zombieTargetPos) && full(bats);
}

void SmithJoe25::Start() {
  if (!Ready()) {
    engine::logError("{}: the car, the person, and three lane places, tops, bottoms and bats are needed", name());
    // Keeps Update from running, as it would reach through the empty handles.
    over = true;
    return;
  }
  if (TriggerEmitter* a = SceneRefs::Need(arrow, *this, "arrow")) {
    arrowRT = &a->gameObject();
    a->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (!StoryNames::Has(c, "bat")) return;
          StorySound::Play(*this, killAudio);
          // Inactive is how a bat counts as shot: Bats skips it, and nothing in this class wakes
          // it again.
          c.gameObject().setActive(false);
        },
        this);
  }
  for (auto& lane : humans) lane.clear();
  // Spawn and People index this by lane, so it needs one list for each, all empty at the start.
  humans.resize(kLanes);
  nextSpawnRate = context().random().range(spawnRateMin, spawnRateMax);
  engine::tween::scaleY(car->transform(), 0.95f, 0.5f).setLoops(-1, engine::tween::LoopType::Yoyo);
  if (SwipeableItem* s = SceneRefs::Need(swiper, *this, "swiper")) {
    if (s->swipeOptions.size() < 2) {
      engine::logError("{}: the swiper needs two options", name());
    } else {
      s->swipeOptions[0].onSwiped.addListener([this] { Swiped(1); }, this);
      s->swipeOptions[1].onSwiped.addListener([this] { Swiped(-1); }, this);
    }
  }
  context().scheduler().start(this, Bow());
}

void SmithJoe25::Swiped(int step) {
  const int to = curCarPos + step;
  // A swipe past the edge is dropped without a sound: from lane 2 a step of 1 gives 3, and the car
  // stays.
  if (over || to < 0 || to >= kLanes) return;
  StorySound::Play(*this, carSwipeAudio);
  curCarPos = to;
  // Set in one go, not tweened, so the car is never between lanes when People tests for a hit.
  car->transform().setAnchoredPosition(carPoses[curCarPos]->transform().anchoredPosition());
}

engine::Routine SmithJoe25::Bow() {
  for (;;) {
    // Waiting comes first, so the first shot is at 2 s, and the continue below still waits instead
    // of spinning when the arrow or bow is missing.
    co_await engine::WaitSeconds{2};
    if (over) co_return;
    engine::GameObject* a = arrowRT.get();
    engine::GameObject* bow = arrowParent.get();
    if (!a || !bow) continue;
    StorySound::Play(*this, shootAudio);
    a->setActive(true);
    // World position, since an anchored one would be relative to the bow's own parent.
    a->transform().setPosition(bow->transform().position());
    // Down the lane the car is in as it shoots.
    engine::tween::anchorPos(a->transform(), zombieTargetPos[curCarPos]->transform().anchoredPosition(), 0.5f)
        .setEase(engine::tween::Ease::Linear)
        .onComplete([a] { a->setActive(false); });
  }
}

void SmithJoe25::Spawn() {
  auto* scenes = context().system<engine::SceneManager>();
  if (!scenes) return;
  // Back to zero, so what the frame ran over the interval is not carried into the next one.
  timer = 0;
  engine::Random& random = context().random();
  nextSpawnRate = random.range(spawnRateMin, spawnRateMax);
  // Indexes zombiePos and humans, so it has to be 0, 1 or 2.
  const int lane = random.range(0, kLanes);
  engine::GameObject& person = scenes->instantiate(*humanPrefab, &gameObject());
  person.setActive(true);
  // The last sibling is drawn on top, so the order of these calls is the layering: person, car,
  // bats, arrow.
  car->transform().setAsLastSibling();
  person.transform().setAnchoredPosition(zombiePos[lane]->transform().anchoredPosition());
  humans[lane].emplace_back(&person);
  // Bats and the arrow stay drawn over the people.
  for (const auto& b : bats)
    if (engine::GameObject* bat = b.get()) bat->transform().setAsLastSibling();
  if (engine::GameObject* a = arrowRT.get()) a->transform().setAsLastSibling();
}

// Moves everyone one step. False means the game has just ended, and it stops Update from running
// Bats in that frame, which could lose a game already won.
bool SmithJoe25::People(float dt) {
  for (int i = 0; i < kLanes; ++i) {
    const engine::Vec2 top = zombiePos[i]->transform().anchoredPosition();
    const engine::Vec2 bottom = zombieTargetPos[i]->transform().anchoredPosition();
    const engine::Vec2 step = (bottom - top).normalized() * zombieSpeed * dt;
    auto& lane = humans[i];
    // Backwards, so an erase skips no one: removing entry 1 of 3 moves entry 2 into its place, and
    // that one is already done.
    for (int k = static_cast<int>(lane.size()) - 1; k >= 0; --k) {
      engine::GameObject* person = lane[k].get();
      if (!person) {
        lane.erase(lane.begin() + k);
        continue;
      }
      engine::Transform& t = person->transform();
      t.setAnchoredPosition(t.anchoredPosition() + step);
      const float y = t.anchoredPosition().y;
      // With carY at -170 the car covers y from -270 to -170. Straight down at 250 a second a
      // person needs 0.4 s to cross that, so swiping into the lane beside one is a hit too.
      if (i == curCarPos && y > carY - 100 && y < carY) {
        over = true;
        StorySound::Play(*this, crashAudio);
        Res(0);
        return false;
      }
      if (y < bottom.y) {
        ++count;
        // Off the list before it is destroyed, so no handle to a dead person stays behind. Its
        // transform must not be used after this.
        lane.erase(lane.begin() + k);
        context().destroy(*person);
        if (count >= countMax) {
          over = true;
          Win();
          return false;
        }
      }
    }
  }
  return true;
}

void SmithJoe25::Bats(float dt) {
  for (int j = 0; j < kLanes; ++j) {
    engine::GameObject* bat = bats[j].get();
    if (!bat || !bat->activeSelf()) continue;
    // Top minus bottom, the reverse of the people's direction, so bats climb.
    const engine::Vec2 up =
        (zombiePos[j]->transform().anchoredPosition() - zombieTargetPos[j]->transform().anchoredPosition()).normalized();
    engine::Transform& t = bat->transform();
    t.setAnchoredPosition(t.anchoredPosition() + up * batSpeed * dt);
    // A bat in any lane reaching the car's line gets it.
    if (t.anchoredPosition().y >= carY) {
      over = true;
      engine::tween::anchorPos(t, car->transform().anchoredPosition(), 0.5f);
      Res(1);
      // One bat is enough; going on could call Res a second time.
      return;
    }
  }
}

void SmithJoe25::Update() {
  if (over) return;
  const float dt = context().time().deltaTime;
  timer += dt;
  if (timer >= nextSpawnRate) Spawn();
  if (People(dt)) Bats(dt);
}

// nextSpawnRate, humans and arrowRT are not registered, as they are worked out while the level
// runs.
void register_smith_joe25(engine::TypeRegistry& r) {
  r.type<SmithJoe25>("SmithJoe25")
      .base<LevelBase>()
      .field("crashAudio", &SmithJoe25::crashAudio)
      .field("killAudio", &SmithJoe25::killAudio)
      .field("shootAudio", &SmithJoe25::shootAudio)
      .field("carSwipeAudio", &SmithJoe25::carSwipeAudio)
      .field("count", &SmithJoe25::count)
      .field("countMax", &SmithJoe25::countMax)
      .field("carY", &SmithJoe25::carY)
      .field("swiper", &SmithJoe25::swiper)
      .field("curCarPos", &SmithJoe25::curCarPos)
      .field("carPoses", &SmithJoe25::carPoses)
      .field("zombieSpeed", &SmithJoe25::zombieSpeed)
      .field("spawnRateMin", &SmithJoe25::spawnRateMin)
      .field("spawnRateMax", &SmithJoe25::spawnRateMax)
      .field("timer", &SmithJoe25::timer)
      .field("humanPrefab", &SmithJoe25::humanPrefab)
      .field("car", &SmithJoe25::car)
      .field("zombiePos", &SmithJoe25::zombiePos)
      .field("zombieTargetPos", &SmithJoe25::zombieTargetPos)
      .field("batSpeed", &SmithJoe25::batSpeed)
      .field("bats", &SmithJoe25::bats)
      .field("arrow", &SmithJoe25::arrow)
      .field("arrowParent", &SmithJoe25::arrowParent);
}
