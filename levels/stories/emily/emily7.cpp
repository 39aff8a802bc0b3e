/*
 * Steers a bee after the honey jar every frame and turns what it flies over into progress. Start
 * resolves both objects, caches their handles for Update and subscribes OnTouch to the bee's
 * trigger; if either reference is missing it does none of this, and Update then returns at once.
 * Update moves the bee, and the contacts that follow reach OnTouch. There isBeeHoneyed is the
 * gate: a flower sets it, and buds count towards the win only after that.
 */
#include "levels/stories/emily/emily7.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// Two yoyo loops make one pulse: up to 1.2 in 0.25 s, then back to the starting scale in another
// 0.25 s.
void Pulse(engine::Transform& t) {
  engine::tween::scale(t, Emily7::kPulseScale, Emily7::kPulseSeconds).setLoops(2, engine::tween::LoopType::Yoyo);
}

}  // namespace

void Emily7::Start() {
  TriggerEmitter* b = SceneRefs::Need(bee, *this, "bee");
  DraggableItem* jar = SceneRefs::Need(honey, *this, "honey");
  if (!b || !jar) return;
  beeRT = &b->gameObject();
  honeyRT = &jar->gameObject();
  b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnTouch(other); }, this);
}

void Emily7::Update() {
  engine::GameObject* b = beeRT.get();
  const engine::GameObject* jar = honeyRT.get();
  if (!b || !jar) return;
  engine::Transform& t = b->transform();
  // Anchored positions are subtracted directly, so the bee and the jar need the same parent space
  // and anchors for the distance to mean anything.
  const engine::Vec2 toJar = jar->transform().anchoredPosition() - t.anchoredPosition();
  const float d = toJar.length();
  // While hidden the bee does not move; the frame that shows it only plays the sound, and the
  // flight begins on the next one.
  if (!b->activeSelf()) {
    if (d > beeDistToComeOut) {
      b->setActive(true);
      StorySound::Play(*this, beeAudio);
    }
    return;
  }
  const float target = d > beeDistToComeOut ? beeMaxSpeed : 0;
  // The speed closes a fixed share of the gap per call. With acc 0.2 and a target of 150 it goes
  // 0, 30, 54, 73.2; within beeDistToComeOut the target is 0, so the bee glides to rest instead of
  // stopping dead.
  beeCurSpeed += (target - beeCurSpeed) * acc;
  // At zero distance there is no direction, and 1 / d below would divide by zero.
  if (d <= 0) return;
  const engine::Vec2 step = toJar * (1 / d) * context().time().deltaTime * beeCurSpeed;
  t.setAnchoredPosition(t.anchoredPosition() + step);
  // It faces the way it flies.
  t.setLocalScale(step.x >= 0 ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
}

void Emily7::OnTouch(engine::Collider2D& other) {
  TriggerEmitter* b = bee.get();
  if (!b) return;
  if (StoryNames::Is(other, "flower")) {
    other.setEnabled(false);
    if (auto* image = b->gameObject().getComponent<engine::Image>()) image->setSprite(beeHoneyed.name);
    StorySound::Play(*this, polenAudio);
    Pulse(b->transform());
    isBeeHoneyed = true;
    return;
  }
  // A bud before the pollen keeps waiting for it.
  if (!StoryNames::Is(other, "bud") || !isBeeHoneyed) return;
  // A bloomed bud loses its collider, so the same bud cannot be counted twice towards kBuds.
  other.setEnabled(false);
  if (auto* image = other.gameObject().getComponent<engine::Image>()) image->setSprite(flowerSprite.name);
  StorySound::Play(*this, flowerAudio);
  Pulse(other.transform());
  if (++count == kBuds) {
    GameManager::WinGame(transform(), kWinAfter);
    EmilyPieces::Face(*this, emilyFace, emilyHappySprite);
  }
}

void register_emily7(engine::TypeRegistry& r) {
  r.type<Emily7>("Emily7")
      .field("beeAudio", &Emily7::beeAudio)
      .field("flowerAudio", &Emily7::flowerAudio)
      .field("polenAudio", &Emily7::polenAudio)
      .field("bee", &Emily7::bee)
      .field("honey", &Emily7::honey)
      .field("beeHoneyed", &Emily7::beeHoneyed)
      .field("flowerSprite", &Emily7::flowerSprite)
      .field("emilyFace", &Emily7::emilyFace)
      .field("emilyHappySprite", &Emily7::emilyHappySprite)
      .field("beeMaxSpeed", &Emily7::beeMaxSpeed)
      .field("beeDistToComeOut", &Emily7::beeDistToComeOut)
      .field("acc", &Emily7::acc);
}
