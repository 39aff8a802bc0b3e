/*
 * Lets the player shoot at whatever a moving reticle covers while three attackers close in on Joe.
 * Trigger events keep the touches list up to date, Shoot turns that list into one Hit, and Arrived
 * acts on it when the arrow lands. Wolves are hidden by a hit, while the zombie is removed by way
 * of the cage and FreeDog. Update walks the attackers each frame and calls the loss when one draws
 * level with Joe; once over is set, it does nothing more.
 */
#include "levels/stories/joe/joe18.h"

#include <algorithm>
#include <cmath>

#include "core/components/canvas_depth_sorter.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// An empty handle counts as not shown, so an attacker the scene does not have cannot hold up the
// win.
bool Shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeSelf(); }

// Turns t so that its x axis points from its own place to the world point to.
void Aim(engine::Transform& t, engine::Vec3 to) {
  // atan2 takes the signs of both parts, so every direction works: an offset of (3, 3) gives 45
  // degrees and (0, -5) gives -90.
  const engine::Vec3 d = to - t.position();
  t.setEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg});
}

}  // namespace

void Joe18::Start() {
  // The figures are drawn by height each frame, after they have moved.
  gameObject().addComponent<CanvasDepthSorter>().items = items;
  if (engine::GameObject* a = SceneRefs::Need(arrow, *this, "arrow")) {
    // Shoot moves the arrow under this object for its flight, so its first parent is noted here
    // for Arrived to restore.
    arrowParent = a->transform().parent() ? &a->transform().parent()->gameObject() : nullptr;
    arrowPos = a->transform().anchoredPosition();
  }
  if (TriggerEmitter* reticle = SceneRefs::Need(target, *this, "target")) {
    reticle->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          // An object is listed once even if its enter event comes again, so one exit is enough to
          // clear it.
          if (!Touching(engine::Handle<engine::GameObject>(&c.gameObject()))) touches.emplace_back(&c.gameObject());
        },
        this);
    reticle->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) { std::erase_if(touches, [&](const auto& h) { return h.get() == &c.gameObject(); }); },
        this);
    // The endless yoyo takes targetSpeed seconds each way, so a larger value makes the reticle
    // slower.
    engine::tween::anchorPosY(reticle->transform(), targetMaxY, targetSpeed)
        .setEase(engine::tween::Ease::InOutSine)
        .setLoops(-1, engine::tween::LoopType::Yoyo);
  }
  if (engine::Button* b = SceneRefs::Need(shootBtn, *this, "shootBtn")) b->onClick().addListener([this] { Shoot(); }, this);
}

void Joe18::Update() {
  engine::GameObject* j = joe.get();
  if (over || !j) return;
  const engine::Vec2 to = j->transform().anchoredPosition();
  const float dt = context().time().deltaTime;
  // Starting one unit to Joe's right means that with no attackers at all the loss test below stays
  // false.
  float nearest = to.x + 1;
  for (auto [h, speed] : {std::pair{&wolf1, wolfSpeed}, std::pair{&wolf2, wolfSpeed}, std::pair{&zombie, zombieSpeed}}) {
    engine::GameObject* g = h->get();
    if (!g) continue;
    engine::Transform& t = g->transform();
    // Each attacker heads straight for Joe on both axes. The normalized direction keeps its pace
    // the same at any distance: at speed 200 and a frame of 0.02 seconds it moves 4 units.
    if (g->activeSelf()) t.setAnchoredPosition(t.anchoredPosition() + (to - t.anchoredPosition()).normalized() * speed * dt);
    // A hidden attacker counts where it was hidden.
    nearest = std::min(nearest, t.anchoredPosition().x);
  }
  // Only x decides. The attackers come from the right, so the smallest x being level with Joe's or
  // left of it is a loss, whatever the height.
  if (nearest > to.x) return;
  over = true;
  Res();
}

// The check on h comes first because a destroyed object leaves an empty entry in touches, which
// would otherwise match an empty handle.
bool Joe18::Touching(const engine::Handle<engine::GameObject>& h) const {
  return h && std::any_of(touches.begin(), touches.end(), [&](const auto& t) { return t.get() == h.get(); });
}

void Joe18::Shoot() {
  engine::Button* b = shootBtn.get();
  engine::GameObject* a = arrow.get();
  TriggerEmitter* reticle = target.get();
  if (!b || !a || !reticle) return;
  // What the reticle holds at the click is what the arrow hits.
  Hit hit = Hit::None;
  // The order settles overlaps: with a wolf and the cage both in the reticle, the wolf takes the
  // arrow and the cage stays shut.
  if (Touching(wolf1))
    hit = Hit::Wolf1;
  else if (Touching(wolf2))
    hit = Hit::Wolf2;
  else if (Touching(zombie))
    hit = Hit::Zombie;
  else if (Touching(cageClosed))
    hit = Hit::Cage;
  // Locked until Arrived, because a second shot would move the same arrow while it is still in the
  // air.
  b->setInteractable(false);
  StorySound::Play(*this, arrowReleaseAudio);
  a->transform().setParent(&transform(), true);
  Aim(a->transform(), reticle->transform().position());
  // The landing point and the hit are both fixed at the click, so the reticle sweeping on during
  // the quarter second of flight changes neither.
  engine::tween::move(a->transform(), reticle->transform().position(), kShotSeconds).setId(a).onComplete([this, hit] {
    Arrived(hit);
  });
}

void Joe18::Arrived(Hit hit) {
  if (engine::GameObject* a = arrow.get()) {
    // The parent goes back first, since arrowPos was measured under it and would mean another
    // place under this object.
    a->transform().setParent(arrowParent ? &arrowParent->transform() : &transform(), false);
    a->transform().setAnchoredPosition(arrowPos);
    a->transform().setLocalEulerAngles({0, 0, 0});
  }
  if (engine::Button* b = shootBtn.get()) b->setInteractable(true);
  switch (hit) {
    case Hit::Wolf1:
    case Hit::Wolf2:
      StorySound::Play(*this, wolfAudio);
      if (engine::GameObject* w = (hit == Hit::Wolf1 ? wolf1 : wolf2).get()) w->setActive(false);
      CheckWin();
      break;
    case Hit::Zombie:
      StorySound::Play(*this, wolfAudio);  // arrows do not hurt it
      break;
    case Hit::Cage:
      FreeDog();
      break;
    case Hit::None:
      break;
  }
}

void Joe18::FreeDog() {
  StorySound::Play(*this, lockAudio);
  // With either cage object missing the swap is skipped, but the dog still runs.
  if (cageClosed && cageOpen) ExtensionMethods::ReplaceWith(*cageClosed, *cageOpen);
  engine::GameObject* d = SceneRefs::Need(dog, *this, "dog");
  engine::GameObject* z = SceneRefs::Need(zombie, *this, "zombie");
  if (!d || !z) return;
  d->setActive(true);
  StorySound::Play(*this, dogAudio, kDogBarkAfter);
  const bool wolvesGone = !Shown(wolf1) && !Shown(wolf2);
  // The dog runs to where the zombie stood at its release. The zombie keeps walking meanwhile,
  // about 75 units in 0.75 seconds at its default speed, so the dead figure is placed where the
  // living one is when the dog arrives.
  engine::tween::move(d->transform(), z->transform().position(), kDogSeconds).onComplete([this, wolvesGone] {
    StorySound::Play(*this, skelAudio);
    engine::GameObject* living = zombie.get();
    engine::GameObject* dead = zombieDead.get();
    if (living && dead) {
      ExtensionMethods::ReplaceWith(*living, *dead);
      dead->transform().setPosition(living->transform().position());
    }
    if (wolvesGone && !over) {
      over = true;
      GameManager::WinGame(transform(), kWinAfter);
    }
  });
}

// Called after a wolf is hit. It wins only with all three attackers gone, so a wolf that falls
// while the zombie is still shown does not end the level.
void Joe18::CheckWin() {
  if (over || Shown(wolf1) || Shown(wolf2) || Shown(zombie)) return;
  over = true;
  GameManager::WinGame(transform(), kWinAfter);
}

void Joe18::Res() { StoryEnd::Reload(resetted, gameObject()); }

// The touches list and the arrow's saved place and parent are not registered; they are filled
// while the scene runs.
void register_joe18(engine::TypeRegistry& r) {
  r.type<Joe18>("Joe18")
      .field("arrowReleaseAudio", &Joe18::arrowReleaseAudio)
      .field("wolfAudio", &Joe18::wolfAudio)
      .field("skelAudio", &Joe18::skelAudio)
      .field("lockAudio", &Joe18::lockAudio)
      .field("dogAudio", &Joe18::dogAudio)
      .field("shootBtn", &Joe18::shootBtn)
      .field("target", &Joe18::target)
      .field("targetMaxY", &Joe18::targetMaxY)
      .field("targetSpeed", &Joe18::targetSpeed)
      .field("wolfSpeed", &Joe18::wolfSpeed)
      .field("zombieSpeed", &Joe18::zombieSpeed)
      .field("wolf1", &Joe18::wolf1)
      .field("wolf2", &Joe18::wolf2)
      .field("zombie", &Joe18::zombie)
      .field("zombieDead", &Joe18::zombieDead)
      .field("cageClosed", &Joe18::cageClosed)
      .field("cageOpen", &Joe18::cageOpen)
      .field("dog", &Joe18::dog)
      .field("joe", &Joe18::joe)
      .field("items", &Joe18::items)
      .field("arrow", &Joe18::arrow)
      .field("arrowSpeed", &Joe18::arrowSpeed)
      .field("over", &Joe18::over)
      .field("resetted", &Joe18::resetted);
}
