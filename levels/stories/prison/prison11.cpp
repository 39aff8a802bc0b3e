/*
 * Plays a puzzle driven by two trigger listeners: the bone must meet the mouth, then the screw,
 * and the loosened screw must reach its place to win. The eaten flag orders the bone's two
 * contacts, so touching the screw too early does nothing. Progress is shown by swapping prepared
 * objects through ReplaceWith. PlayHit stands apart from this chain and is registered for calls by
 * name.
 */
#include "levels/stories/prison/prison11.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison11::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(bone, *this, "bone"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { BoneTouches(other); }, this);
  if (TriggerEmitter* s = SceneRefs::Need(screw, *this, "screw"))
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { ScrewTouches(other); }, this);
}

// Sounds on every other call: with i at 0 the call is silent, at 1 it plays, at 2 it is silent
// again.
void Prison11::PlayHit() {
  if (i % 2 == 1) StorySound::Play(*this, hitAudio);
  ++i;
}

void Prison11::BoneTouches(const engine::Collider2D& other) {
  if (StoryNames::Is(other, "mouth") && !eaten) {
    StorySound::Play(*this, eatAudio);
    // Set at the touch, not after the tween, so a second touch of the mouth cannot start the meal
    // again. It also stands when there is no meat to animate, so the level can go on.
    eaten = true;
    engine::GameObject* m = meat.get();
    if (!m) return;
    // Freed from its old parent first, so the meat goes to the mouth on its own instead of
    // following what it hung on.
    m->transform().setParent(&transform(), true);
    tw::move(m->transform(), other.transform().position(), kEatSeconds);
    // The face changes only when the meat has shrunk away, and only if both faces are set.
    tw::scale(m->transform(), 0, kEatSeconds).onComplete([this] {
      if (guyFace1 && guyFace2) ExtensionMethods::ReplaceWith(*guyFace1, *guyFace2);
    });
    return;
  }
  if (!StoryNames::Is(other, "screw") || !eaten) return;
  AudioManager::PlaySnap();
  if (TriggerEmitter* b = bone.get(); b && boneSnapped) ExtensionMethods::ReplaceWith(b->gameObject(), *boneSnapped);
  TriggerEmitter* s = screw.get();
  if (!s) return;
  // Within 40 of its anchor, wherever it stood.
  tw::anchorPos(s->transform(), context().random().insideUnitCircle() * kLoosen, kLoosenSeconds).onComplete([this] {
    // Dragging is enabled only when the loosening ends, so the hand and the tween do not both move
    // the screw.
    if (TriggerEmitter* loose = screw.get())
      if (auto* drag = loose->gameObject().getComponent<DraggableItem>()) drag->Enable();
  });
}

void Prison11::ScrewTouches(const engine::Collider2D& other) {
  if (!StoryNames::Is(other, "screwTrig")) return;
  AudioManager::PlaySnap();
  // Each swap is skipped if one of its objects is missing; the win below does not depend on them.
  if (TriggerEmitter* s = screw.get(); s && screwSnapped) ExtensionMethods::ReplaceWith(s->gameObject(), *screwSnapped);
  if (engine::GameObject* f = fingers.get()) f->setActive(true);
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  Win();
}

// PlayHit is registered as a method, so its string is the name callers use and must change
// together with them. i is not registered, so a scene cannot set it here.
void register_prison11(engine::TypeRegistry& r) {
  r.type<Prison11>("Prison11")
      .base<LevelBase>()
      .field("eatAudio", &Prison11::eatAudio)
      .field("hitAudio", &Prison11::hitAudio)
      .field("eaten", &Prison11::eaten)
      .field("bone", &Prison11::bone)
      .field("meat", &Prison11::meat)
      .field("guyFace1", &Prison11::guyFace1)
      .field("guyFace2", &Prison11::guyFace2)
      .field("screw", &Prison11::screw)
      .field("face1", &Prison11::face1)
      .field("face2", &Prison11::face2)
      .field("screwSnapped", &Prison11::screwSnapped)
      .field("fingers", &Prison11::fingers)
      .field("boneSnapped", &Prison11::boneSnapped)
      .method("PlayHit", &Prison11::PlayHit);
}
