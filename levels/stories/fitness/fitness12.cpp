/*
 * Starts the girl walking and then races two outcomes: Update fails the level when she reaches the
 * limit, Hit wins it when a rock strikes the target. Whichever comes first sets over, which blocks
 * the other. Unlocked comes before Hit in play, because it activates the target after a short
 * delay.
 */
#include "levels/stories/fitness/fitness12.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Fitness12::Start() {
  if (SceneRefs::Need(girl, *this, "girl")) Walk(girlSpeed, kBob, kBobSeconds);
  if (TriggerEmitter* l = SceneRefs::Need(lck, *this, "lck"))
    l->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Unlocked(c); }, this);
  if (TriggerEmitter* t = SceneRefs::Need(trig, *this, "trig"))
    t->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Hit(c); }, this);
}

// One tween per axis lets the walk and the bob run side by side; both carry girl as id, so one
// kill stops the pair.
void Fitness12::Walk(float speed, float bob, float bobSeconds) {
  using engine::tween::Ease;
  engine::Image* g = girl.get();
  if (!g) return;
  // Being speed-based, the tween takes speed as units per second: 5000 units at 100 last 50
  // seconds.
  engine::tween::anchorPosX(g->transform(), kWalk, speed).setRelative().setSpeedBased().setEase(Ease::Linear).setId(girl);
  engine::tween::anchorPosY(g->transform(), bob, bobSeconds)
      .setRelative()
      .setEase(Ease::OutQuad)
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setId(girl);
}

void Fitness12::Update() {
  engine::Image* g = girl.get();
  // A hit sets over, so she may then run past 550 without failing.
  if (over || !g || g->transform().anchoredPosition().x < kLimitX) return;
  over = true;
  Res();
}

void Fitness12::Unlocked(engine::Collider2D& other) {
  if (over || !StoryNames::Is(other, "key")) return;
  StorySound::Play(*this, openLockAudio);
  TriggerEmitter* l = lck.get();
  if (!l) return;
  l->setEnabled(false);
  if (auto* a = l->getComponent<engine::Animator>()) a->setEnabled(true);
  // The target is looked up again when the delay ends.
  ExtensionMethods::WaitAndDo(this, kTargetAfter, [this] {
    if (TriggerEmitter* t = trig.get()) t->gameObject().setActive(true);
  });
}

void Fitness12::Hit(engine::Collider2D& other) {
  if (over || !StoryNames::Has(other, "rock")) return;
  if (TriggerEmitter* t = trig.get()) t->setEnabled(false);
  over = true;
  if (engine::Image* d = door.get()) d->setSprite(door2.name);
  // Delayed by 0.2 s, so it sounds after the rock even though it is requested first.
  StorySound::Play(*this, javAudio, kJavAfter);
  StorySound::Play(*this, rockAudio);
  // The old walk has to end before the new one starts, or two moves would drive her x at once.
  engine::tween::TweenSystem::of(context()).kill(girl);
  if (engine::Image* g = girl.get()) {
    g->setSprite(girl2.name);
    g->setNativeSize();
  }
  // At the default speed this is 300, so 5000 units take about 17 seconds.
  Walk(girlSpeed * 3, kRunBob, kRunBobSeconds);
  Win();
}

void register_fitness12(engine::TypeRegistry& r) {
  r.type<Fitness12>("Fitness12")
      .base<LevelBase>()
      .field("rockAudio", &Fitness12::rockAudio)
      .field("javAudio", &Fitness12::javAudio)
      .field("openLockAudio", &Fitness12::openLockAudio)
      .field("door", &Fitness12::door)
      .field("door2", &Fitness12::door2)
      .field("girlSpeed", &Fitness12::girlSpeed)
      .field("girl", &Fitness12::girl)
      .field("girl2", &Fitness12::girl2)
      .field("lck", &Fitness12::lck)
      .field("trig", &Fitness12::trig);
}
