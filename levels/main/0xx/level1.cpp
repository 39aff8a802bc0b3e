/*
 * Start hands the digit, clear and OK buttons to WireNumberPad, which calls Ok with the typed
 * text. Ok compares that text with kAnswer and shows the matching icon at the input field.
 */
#include "levels/main/0xx/level1.h"

#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level1::Start() {
  // Five characters are more than the answer needs, so the length limit does not hint at a
  // two-digit number.
  LevelMechanisms::NumberPad pad{.maxLength = 5, .clickOnClear = false, .clickOnOk = false};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) { Ok(ok, typed); });
}

void Level1::Ok(engine::Button& ok, const std::string& typed) {
  engine::Label* label = SceneRefs::Need(inputField, *this, "inputField");
  // The icon is placed at the field, so without one neither a right nor a wrong answer has any
  // effect.
  if (!label) return;
  engine::GameObject* field = &label->gameObject();
  // Text is compared, not a number: "040" counts as wrong.
  if (typed == kAnswer) {
    ok.setInteractable(false);
    if (auto* icon = SceneRefs::Need(correctIconPrefab, *this, "correctIconPrefab"))
      LevelEffects::ShowIcon(*this, *icon, *field, gameObject(), 1.0f, true);
  } else if (auto* icon = SceneRefs::Need(wrongIconPrefab, *this, "wrongIconPrefab")) {
    // OK stays enabled here, so the player can try again.
    LevelEffects::ShowIcon(*this, *icon, *field, gameObject(), 1.0f, false);
  }
}

void register_level1(engine::TypeRegistry& r) {
  r.type<Level1>("Level1")
      .field("wrongIconPrefab", &Level1::wrongIconPrefab)
      .field("correctIconPrefab", &Level1::correctIconPrefab)
      .field("inputField", &Level1::inputField)
      .field("numpadButtons", &Level1::numpadButtons)
      .field("clearButton", &Level1::clearButton)
      .field("okButton", &Level1::okButton);
}
