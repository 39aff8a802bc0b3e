/*
 * Polls the phone's orientation in Update for the solution, while the triggers and drags wired in
 * Start only give feedback. Once the face-down check succeeds, the angry man is swapped for the
 * happy one and the win is scheduled.
 */
#include "levels/main/2xx/level294.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level294::Start() {
  // Whatever enters the man's trigger plays the growl; this touches neither the over flag nor the
  // win.
  LevelDrops::OnEnter(guyAngry, *this, "guyAngry", [this](engine::Collider2D&) { PlayLevelClip(*this, guyAngerSound); });
  for (DraggableItem* item : SceneRefs::NeedAll(items, *this, "items"))
    if (item) item->DragStartedEvent.addListener([item] { item->transform().setAsLastSibling(); }, this);
}

void Level294::Update() {
  // Runs each frame and leaves early until the check returns true. The sound, the swap and the win
  // below must happen once, which is why over is passed along.
  if (!LevelMechanisms::OrientationOnce(over, LevelMechanisms::kFaceDown)) return;
  PlayLevelClip(*this, fallSound);
  TriggerEmitter* angry = SceneRefs::Need(guyAngry, *this, "guyAngry");
  engine::GameObject* happy = SceneRefs::Need(guyHappy, *this, "guyHappy");
  if (angry && happy) ExtensionMethods::ReplaceWith(angry->gameObject(), *happy);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level294(engine::TypeRegistry& r) {
  r.type<Level294>("Level294")
      .field("fallSound", &Level294::fallSound)
      .field("guyAngerSound", &Level294::guyAngerSound)
      .field("guyAngry", &Level294::guyAngry)
      .field("guyHappy", &Level294::guyHappy)
      .field("items", &Level294::items)
      .field("over", &Level294::over);
}
