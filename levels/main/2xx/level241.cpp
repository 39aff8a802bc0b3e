/*
 * Runs a counter with plus, minus and submit buttons that sit on a draggable panel. Wire gives
 * each button the same two listeners: the press is forwarded to the panel, and the release ends
 * the drag and then runs the button's own action. Plus and Minus change the count through
 * setCurrentCount, and Submit compares it with `correctValue`.
 */
#include "levels/main/2xx/level241.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/count_field.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

// Changes to the count go through here because the number and its label are handed over together;
// writing `_currentCount` directly would bypass the label.
void Level241::setCurrentCount(int value) { CountField::Set(_currentCount, inputField, value); }

void Level241::Start() {
  // `_currentCount` is a registered field, but a value filled in by the scene is replaced by 0
  // here.
  setCurrentCount(0);
  Wire(plusButton, "plusButton", &Level241::Plus);
  Wire(minusButton, "minusButton", &Level241::Minus);
  Wire(submitButton, "submitButton", &Level241::Submit);
}

// `action` is a pointer to a member function, which lets one routine serve all three buttons.
void Level241::Wire(const engine::Handle<ButtonExtended>& button, const char* field,
                    void (Level241::*action)(ButtonExtended&)) {
  ButtonExtended* b = SceneRefs::Need(button, *this, field);
  if (!b) return;
  // The press drags the whole panel; the button acts on its release, which
  // leaves the panel where it is.
  b->onPressExtended().addListener(
      [this](const engine::PointerEventData& data) {
        // The listener gets the event as const while OnPointerDown takes a pointer it may write
        // through, hence the local copy.
        engine::PointerEventData copy = data;
        if (DraggableItem* panel = SceneRefs::Need(submitarea, *this, "submitarea")) panel->OnPointerDown(&copy);
      },
      this);
  b->onRelease().addListener(
      [this, b, action] {
        PlayButtonClick();
        // Cleared before the action runs, so the panel is no longer being dragged when the count
        // changes or the answer is judged.
        if (DraggableItem* panel = submitarea.get()) panel->dragging = false;
        (this->*action)(*b);
      },
      this);
}

void Level241::Submit(ButtonExtended& button) {
  engine::Label* field = SceneRefs::Need(inputField, *this, "inputField");
  if (!field) return;
  // With the default of 9, nine presses of plus from 0 pass. A wrong answer keeps the count, so
  // the player goes on from there.
  if (currentCount() != correctValue) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), field->gameObject(), gameObject());
    return;
  }
  // Only a right answer locks the button; after a wrong one it can be pressed again.
  button.interactable = false;
  LevelEffects::Win(LevelEffects::correctPrefab(), field->gameObject(), gameObject());
}

void register_level241(engine::TypeRegistry& r) {
  r.type<Level241>("Level241")
      .field("submitarea", &Level241::submitarea)
      .field("correctValue", &Level241::correctValue)
      .field("inputField", &Level241::inputField)
      .field("plusButton", &Level241::plusButton)
      .field("minusButton", &Level241::minusButton)
      .field("submitButton", &Level241::submitButton)
      .field("_currentCount", &Level241::_currentCount);
}
