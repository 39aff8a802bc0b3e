#include "levels/main/level24.h"

#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"
#include "levels/main/shared/scene_refs.h"

void Level24::Start() {
  LevelMechanisms::NumberPad pad{.maxLength = 5, .clickOnClear = false, .clickOnOk = false};
  LevelMechanisms::WireNumberPad(*this, pad, inputField, numpadButtons, clearButton, okButton,
                                 [this](engine::Button& ok, const std::string& typed) { Ok(ok, typed); });
}

void Level24::Ok(engine::Button& ok, const std::string& typed) {
  engine::Label* label = SceneRefs::Need(inputField, *this, "inputField");
  if (!label) return;
  engine::GameObject& field = label->gameObject();
  if (typed == kAnswer) {
    ok.setInteractable(false);
    LevelEffects::Win(correctIconPrefab, field, gameObject());
  } else {
    LevelEffects::Wrong(wrongIconPrefab, field, gameObject());
  }
}
