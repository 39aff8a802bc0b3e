/*
 * Runs a shooting level where three enemies walk towards joe while a target bobs up and down. The
 * target's trigger events keep the touches list current, and Shoot reads that list to choose a
 * victim before the arrow leaves. ArrowArrived applies the hit and asks WinCheck whether anyone is
 * left, while Update moves the enemies and tests for the loss. Both endings set over, so whichever
 * comes first shuts out the other.
 */
#include "levels/stories/smith_joe2/smith_joe22.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe22::Start() {
  if (TriggerEmitter* k = SceneRefs::Need(kova, *this, "kova"))
    k->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Bucket(c); }, this);
  if (engine::GameObject* a = SceneRefs::Need(arrow, *this, "arrow")) {
    // The parent and position at rest are kept for ArrowArrived, which puts the arrow back there.
    // The position found here replaces any value the scene gave arrowPos.
    if (engine::GameObject* parent = a->parent()) arrowParent = parent;
    arrowPos = a->transform().anchoredPosition();
  }
  if (TriggerEmitter* t = SceneRefs::Need(target, *this, "target")) {
    t->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          // An object is listed once however many enter events it raises, and one exit event takes
          // it out.
          if (!Touching(&c.gameObject())) touches.emplace_back(&c.gameObject());
        },
        this);
    t->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          std::erase_if(touches, [&c](const engine::Handle<engine::GameObject>& h) { return h.get() == &c.gameObject(); });
        },
        this);
    // There is no speed-based setting here, so targetSpeed is the duration of one leg: a value of
    // 2 means 2 seconds up and 2 back, and a larger value makes the target slower.
    engine::tween::anchorPosY(t->transform(), targetMaxY, targetSpeed)
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setEase(engine::tween::Ease::InOutSine);
  }
  SceneRefs::OnClick(shootBtn, *this, "shootBtn", [this](engine::Button&) { Shoot(); });
}

// Null gives false, so Shoot can pass unset enemies straight in.
bool SmithJoe22::Touching(const engine::GameObject* enemy) const {
  return enemy && std::any_of(touches.begin(), touches.end(),
                              [enemy](const engine::Handle<engine::GameObject>& h) { return h.get() == enemy; });
}

void SmithJoe22::Update() {
  engine::GameObject* j = joe.get();
  if (over || !j) return;
  const engine::Vec2 goal = j->transform().anchoredPosition();
  const float dt = context().time().deltaTime;
  float smallest = goal.x + 1;
  bool any = false;
  const std::pair<engine::GameObject*, float> walkers[] = {
      {wolf1.get(), wolfSpeed}, {wolf2.get(), wolfSpeed}, {zombie.get(), zombieSpeed}};
  for (auto [enemy, speed] : walkers) {
    if (!enemy) continue;
    engine::Transform& t = enemy->transform();
    if (enemy->activeSelf()) {
      engine::Vec2 p = t.anchoredPosition();
      // The step is scaled by frame time: a speed of 50 over a frame of 0.02 seconds moves the
      // enemy 1 unit along the straight line to joe.
      t.setAnchoredPosition(p + (goal - p).normalized() * speed * dt);
    }
    // A hidden enemy keeps its last x in the test.
    smallest = any ? std::min(smallest, t.anchoredPosition().x) : t.anchoredPosition().x;
    any = true;
  }
  // The loss is judged on x alone, so enemies must start to the right of joe. With joe at 100, an
  // enemy at 101 plays on and one at 100 ends the level, whatever its height.
  if (any && smallest <= goal.x) {
    over = true;
    Res(0);
  }
}

void SmithJoe22::Shoot() {
  engine::Button* b = shootBtn.get();
  engine::GameObject* a = arrow.get();
  TriggerEmitter* t = target.get();
  if (!b || !a || !t) return;
  // The button stays off until the reload timer ends. reloadDur has to be longer than the 0.25
  // flight, because ArrowArrived hides the arrow and the timer shows it again.
  b->setInteractable(false);
  StorySound::Play(*this, arrowReleaseAudio);
  a->transform().setParent(&transform(), true);
  // The aim is fixed at the moment of the shot; the target moves on, but the arrow flies to where
  // it was.
  const engine::Vec3 to = t->transform().position();
  const engine::Vec3 from = a->transform().position();
  // An angle of 0 points along positive x: an offset of (100, 100) turns the arrow to 45 degrees.
  a->transform().setEulerAngles({0, 0, std::atan2(to.y - from.y, to.x - from.x) * engine::kRad2Deg});
  engine::GameObject* victim = nullptr;
  // The victim is also settled now, not on arrival. When several enemies touch the target the
  // first in this order takes the arrow, so wolf1 shields the other two.
  for (engine::GameObject* enemy : {wolf1.get(), wolf2.get(), zombie.get()})
    if (Touching(enemy)) {
      victim = enemy;
      break;
    }
  // A handle is carried through the flight, so a victim that is gone by then can be treated as a
  // miss.
  engine::Handle<engine::GameObject> hit(victim);
  engine::tween::move(a->transform(), to, 0.25f).setId(a).onComplete([this, hit] { ArrowArrived(hit.get()); });
  ExtensionMethods::WaitAndDo(this, reloadDur, [this] {
    if (engine::GameObject* shown = arrow.get()) shown->setActive(true);
    if (engine::Button* again = shootBtn.get()) again->setInteractable(true);
  });
}

void SmithJoe22::ArrowArrived(engine::GameObject* victim) {
  if (engine::GameObject* a = arrow.get()) {
    a->setActive(false);
    // The parent is restored before the anchored position, since that position is measured
    // relative to the parent.
    a->transform().setParent(arrowParent ? &arrowParent->transform() : &transform(), true);
    a->transform().setAnchoredPosition(arrowPos);
    a->transform().setEulerAngles({0, 0, 0});
  }
  if (!victim) return;
  StorySound::Play(*this, wolfAudio);
  if (victim != zombie.get()) {
    victim->setActive(false);
    WinCheck();
    return;
  }
  // The count before this hit picks the result: 0 and 1 strip the armour at that index, and 2
  // brings the zombie down on the third arrow. Missing armour entries still use up their hit. The
  // count starts from the scene's value, so 1 would leave two arrows to go.
  const int before = hits++;
  if (before < 2) {
    if (before < static_cast<int>(zombieArmors.size()))
      if (engine::GameObject* armour = zombieArmors[before].get()) armour->setActive(false);
    return;
  }
  victim->setActive(false);
  WinCheck();
}

// An enemy that is hidden or not set counts as beaten. Setting over also stops Update, so no loss
// can follow the win.
void SmithJoe22::WinCheck() {
  if (over) return;
  for (engine::GameObject* enemy : {wolf1.get(), wolf2.get(), zombie.get()})
    if (enemy && enemy->activeSelf()) return;
  over = true;
  GameManager::WinGame(transform(), 1.5f);
}

void SmithJoe22::Bucket(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "zombie")) return;
  StorySound::Play(*this, waterAudio);
  if (TriggerEmitter* k = kova.get()) k->gameObject().setActive(false);
  if (engine::GameObject* on = kovaOnZombie.get()) on->setActive(true);
  // The zombie keeps his old pace for the half second that the bucket is on him. Update reads
  // zombieSpeed each frame, so changing the field is enough to slow him.
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    if (engine::GameObject* on = kovaOnZombie.get()) on->setActive(false);
    if (engine::GameObject* drops = zombieDamlaFx.get()) drops->setActive(true);
    zombieSpeed = zombieSpeedSlow;
  });
}

void register_smith_joe22(engine::TypeRegistry& r) {
  r.type<SmithJoe22>("SmithJoe22")
      .base<LevelBase>()
      .field("waterAudio", &SmithJoe22::waterAudio)
      .field("arrowReleaseAudio", &SmithJoe22::arrowReleaseAudio)
      .field("wolfAudio", &SmithJoe22::wolfAudio)
      .field("skelAudio", &SmithJoe22::skelAudio)
      .field("shootBtn", &SmithJoe22::shootBtn)
      .field("target", &SmithJoe22::target)
      .field("targetMaxY", &SmithJoe22::targetMaxY)
      .field("targetSpeed", &SmithJoe22::targetSpeed)
      .field("wolfSpeed", &SmithJoe22::wolfSpeed)
      .field("zombieSpeed", &SmithJoe22::zombieSpeed)
      .field("zombieSpeedSlow", &SmithJoe22::zombieSpeedSlow)
      .field("wolf1", &SmithJoe22::wolf1)
      .field("wolf2", &SmithJoe22::wolf2)
      .field("zombie", &SmithJoe22::zombie)
      .field("zombieArmors", &SmithJoe22::zombieArmors)
      .field("joe", &SmithJoe22::joe)
      .field("arrow", &SmithJoe22::arrow)
      .field("arrowSpeed", &SmithJoe22::arrowSpeed)
      .field("arrowPos", &SmithJoe22::arrowPos)
      .field("arrowParent", &SmithJoe22::arrowParent)
      .field("reloadDur", &SmithJoe22::reloadDur)
      .field("hits", &SmithJoe22::hits)
      .field("kova", &SmithJoe22::kova)
      .field("kovaOnZombie", &SmithJoe22::kovaOnZombie)
      .field("zombieDamlaFx", &SmithJoe22::zombieDamlaFx);
}
