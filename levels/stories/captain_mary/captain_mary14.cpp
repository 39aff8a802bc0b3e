/*
 * The lock has two stages, with t2's active state as the gate between them. Slotted swaps the hole
 * for t2 when the loose piece arrives, and until then Update measures nothing. After that Update
 * adds up frame time while neighbouring rings agree, and calls Open once the sum passes kHold.
 */
#include "levels/stories/captain_mary/captain_mary14.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_trigger.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// The unsigned angle between two rings' right directions, in the plane.
float Between(const engine::GameObject& a, const engine::GameObject& b) {
  // Comparing directions instead of rotation values avoids the jump at 360: rings at 355 and 3
  // degrees come out 8 apart, not 352.
  const engine::Vec3 x = a.transform().right(), y = b.transform().right();
  return engine::Vec2::angle({x.x, x.y}, {y.x, y.y});
}

}  // namespace

void CaptainMary14::Start() {
  if (TriggerEmitter* h = SceneRefs::Need(hole, *this, "hole"))
    h->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Slotted(c); }, this);
  // A missing ring, or one without a ButtonTrigger, only loses its sound here, but Update needs
  // all three rings to exist.
  for (engine::GameObject* ring : {ring1.get(), ring2.get(), ring3.get()})
    if (auto* b = ring ? ring->getComponent<ButtonTrigger>() : nullptr)
      b->onPress().addListener([this] { StorySound::Play(*this, rotateAudio); }, this);
}

void CaptainMary14::Slotted(engine::Collider2D& other) {
  TriggerEmitter* h = hole.get();
  engine::GameObject* placed = SceneRefs::Need(t2, *this, "t2");
  if (!StoryNames::Is(other, "t") || !h || !placed) return;
  other.gameObject().setActive(false);
  ExtensionMethods::ReplaceWith(h->gameObject(), *placed);
  AudioManager::PlaySnap();
}

void CaptainMary14::Update() {
  engine::GameObject* placed = t2.get();
  engine::GameObject* r1 = ring1.get();
  engine::GameObject* r2 = ring2.get();
  engine::GameObject* r3 = ring3.get();
  if (over || !placed || !placed->activeSelf() || !r1 || !r2 || !r3) return;
  // Only neighbours are compared, and strictly: with a threshold of 10, rings at 0, 9 and 18
  // degrees count as aligned, while a gap of exactly 10 does not.
  if (Between(*r1, *r2) < threshold && Between(*r2, *r3) < threshold) {
    timer += context().time().deltaTime;
    if (timer > kHold) Open();
  } else {
    // One frame out of line discards the whole count, which is what makes the hold unbroken: after
    // 0.9 seconds and a slip it starts again from 0.
    timer = 0;
  }
}

void CaptainMary14::Open() {
  Win(nullptr, 1.5f);
  for (engine::GameObject* ring : {ring1.get(), ring2.get(), ring3.get()})
    if (auto* r = ring ? ring->getComponent<RotateableItem>() : nullptr) r->setEnabled(false);
  // timer stays above kHold, so without this flag Update would call Open again on each further
  // aligned frame.
  over = true;
  CaptainMaryPieces::ShowAll(face1, false);
  CaptainMaryPieces::ShowAll(face2, true);
  StorySound::Play(*this, openAudio);
}

void register_captain_mary14(engine::TypeRegistry& r) {
  r.type<CaptainMary14>("CaptainMary14")
      .base<LevelBase>()
      .field("openAudio", &CaptainMary14::openAudio)
      .field("rotateAudio", &CaptainMary14::rotateAudio)
      .field("hole", &CaptainMary14::hole)
      .field("t2", &CaptainMary14::t2)
      .field("ring1", &CaptainMary14::ring1)
      .field("ring2", &CaptainMary14::ring2)
      .field("ring3", &CaptainMary14::ring3)
      .field("threshold", &CaptainMary14::threshold)
      .field("face1", &CaptainMary14::face1)
      .field("face2", &CaptainMary14::face2)
      .field("timer", &CaptainMary14::timer);
}
