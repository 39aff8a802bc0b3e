/*
 * Wires two events of the one tissue object: its trigger, which runs the happy ending, and its
 * drag start, which plays a sound the first time. The trigger is wired first because the drag item
 * is looked up from the emitter that OnEnter returns.
 */
#include "levels/main/2xx/level257.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level257::Start() {
  TriggerEmitter* t = LevelDrops::OnEnter(tissue, *this, "tissue", [this](engine::Collider2D&) {
    // Silenced, the tissue can go on being dragged about without effect.
    if (TriggerEmitter* e = tissue.get()) e->setEnabled(false);
    PlayLevelClip(*this, cleanSound);
    // Timed from the touch: the cleaning sound and the new face come at once, the smile sound
    // after 0.4 s and the win after 1.5 s.
    ExtensionMethods::WaitAndDo(this, kSmileAfter, [this] { PlayLevelClip(*this, smileSound); });
    if (engine::Image* w = SceneRefs::Need(woman, *this, "woman")) w->setSprite(womanHappy.name);
    LevelEffects::WinAfter(*this, kWinAfter);
  });
  if (!t) return;
  if (DraggableItem* item = LevelDrops::ItemOf(*t, *this))
    item->DragStartedEvent.addListener(
        [this] {
          // Later pick-ups stay silent, as nothing here clears the flag.
          if (isPlayed) return;
          isPlayed = true;
          PlayLevelClip(*this, mendilSound);
        },
        this);
}

void register_level257(engine::TypeRegistry& r) {
  r.type<Level257>("Level257")
      .field("mendilSound", &Level257::mendilSound)
      .field("cleanSound", &Level257::cleanSound)
      .field("smileSound", &Level257::smileSound)
      .field("tissue", &Level257::tissue)
      .field("woman", &Level257::woman)
      .field("womanHappy", &Level257::womanHappy);
}
