/*
 * Counts presses down to a win and lets a drag shorten the count. Press and CutPresses share
 * clicksLeft, and the press that finds it at 1 shows the win.
 */
#include "levels/main/0xx/level88.h"

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level88::Start() {
  if (DraggableItem* z = SceneRefs::Need(zero, *this, "zero"))
    z->DragStartedEvent.addListener([this] { CutPresses(); }, this);
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button&) { Press(); });
}

// With 70 presses left, the drag leaves 1. A count of 1 or less is kept, so dragging after the win
// cannot bring a second one.
void Level88::CutPresses() {
  if (clicksLeft > 1) clicksLeft = 1;
}

void Level88::Press() {
  PlayButtonClick();
  // Presses after the win count on below zero and do nothing more.
  if (clicksLeft-- == 1) LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
}

void register_level88(engine::TypeRegistry& r) {
  r.type<Level88>("Level88")
      .field("btn", &Level88::btn)
      .field("zero", &Level88::zero)
      .field("clicksLeft", &Level88::clicksLeft);
}
