/*
 * Runs a chain in which each link starts the next. Start keeps handles to the bee's and honey's
 * objects and subscribes Stung to the bee's trigger. Update chases the honey with the bee frame by
 * frame, and the player steers the bee by where the honey is dragged. A sting on the raised finger
 * swaps in the swollen one, whose growth tween calls CarComes, and the car's arrival ends the
 * level with Win.
 */
#include "levels/stories/betty/betty11.h"

#include <cmath>

#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;

void Betty11::Start() {
  TriggerEmitter* b = SceneRefs::Need(bee, *this, "bee");
  DraggableItem* h = SceneRefs::Need(honey, *this, "honey");
  if (b) beeRT = &b->gameObject();
  if (h) honeyRT = &h->gameObject();
  if (b) b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Stung(c); }, this);
}

void Betty11::Update() {
  engine::GameObject* b = beeRT.get();
  engine::GameObject* h = honeyRT.get();
  // Handles are looked up afresh each frame, so a bee or honey missing since Start simply leaves
  // the chase idle.
  if (!b || !h) return;
  engine::Transform& t = b->transform();
  const engine::Vec2 to = h->transform().anchoredPosition() - t.anchoredPosition();
  const float d = std::hypot(to.x, to.y);
  if (b->activeSelf()) {
    const float goal = d > beeDistToComeOut ? beeMaxSpeed : 0;
    // Speed closes a fixed share of the gap each frame. With the defaults it climbs 0, 30, 54,
    // 73.2 towards 150, and once within 60 of the honey it decays the same way, so the bee glides
    // to a halt.
    beeCurSpeed += (goal - beeCurSpeed) * acc;
    // Dividing by d turns the offset into a direction. At d of 0 there is none, and the guard
    // avoids dividing by zero.
    const engine::Vec2 step =
        d > 0 ? to * (context().time().deltaTime * beeCurSpeed / d) : engine::Vec2{0, 0};
    t.setAnchoredPosition(t.anchoredPosition() + step);
    t.setLocalScale({step.x < 0 ? 1.f : -1.f, 1, 1});  // faces the way it flies
  } else if (d > beeDistToComeOut) {
    // The bee wakes in place and starts to move on the next frame. Nothing here hides it again, so
    // its sound plays on this one change.
    b->setActive(true);
    StorySound::Play(*this, beeAudio);
  }
}

void Betty11::Stung(engine::Collider2D& other) {
  RotateableItem* a = arm.get();
  // An angle equal to kRaised passes: -10 counts as raised, -11 does not.
  if (!a || !StoryNames::Is(other, "finger") || ExtensionMethods::ClampAngle_180(a->angle) < kRaised) return;
  // Looked up before the sound and the swap, so without a swollen finger the scene stays as it
  // was.
  engine::GameObject* swollen = SceneRefs::Need(finger2, *this, "finger2");
  if (!swollen) return;
  StorySound::Play(*this, biteAudio);
  ExtensionMethods::ReplaceWith(other.gameObject(), *swollen);
  engine::Transform& t = swollen->transform();
  // Starts at half size so that the tween has something to grow; OutBack overshoots full size
  // before settling, and the car waits for that to finish.
  t.setLocalScale({0.5f, 0.5f, 1});
  engine::tween::scale(t, 1, 0.5f).setEase(Ease::OutBack, 2.5f).onComplete([this] { CarComes(); });
}

void Betty11::CarComes() {
  engine::GameObject* c = SceneRefs::Need(car, *this, "car");
  engine::GameObject* stop = SceneRefs::Need(carTarget, *this, "carTarget");
  if (!c || !stop) return;
  StorySound::Play(*this, arabaAudio);
  engine::tween::scale(c->transform(), 1, 1.5f);
  // The stop's position is read once, at launch. Both tweens last 1.5 seconds, so the car reaches
  // full size as it arrives.
  engine::tween::anchorPos(c->transform(), stop->transform().anchoredPosition(), 1.5f).onComplete([this] {
    // Betty's bobbing is optional; the win follows without her.
    if (engine::GameObject* her = betty.get())
      engine::tween::anchorPosY(her->transform(), 30, 0.5f).setRelative().setLoops(-1, engine::tween::LoopType::Yoyo);
    Win();
  });
}

void register_betty11(engine::TypeRegistry& r) {
  r.type<Betty11>("Betty11")
      .base<LevelBase>()
      .field("biteAudio", &Betty11::biteAudio)
      .field("arabaAudio", &Betty11::arabaAudio)
      .field("beeAudio", &Betty11::beeAudio)
      .field("bee", &Betty11::bee)
      .field("honey", &Betty11::honey)
      .field("beeMaxSpeed", &Betty11::beeMaxSpeed)
      .field("beeCurSpeed", &Betty11::beeCurSpeed)
      .field("beeDistToComeOut", &Betty11::beeDistToComeOut)
      .field("acc", &Betty11::acc)
      .field("honeyRT", &Betty11::honeyRT)
      .field("beeRT", &Betty11::beeRT)
      .field("arm", &Betty11::arm)
      .field("finger2", &Betty11::finger2)
      .field("car", &Betty11::car)
      .field("carTarget", &Betty11::carTarget)
      .field("betty", &Betty11::betty);
}
