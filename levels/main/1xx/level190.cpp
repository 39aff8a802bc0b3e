/*
 * Steps a number with two buttons and tests in each frame whether it stands at kAnswer while the
 * phone is held upside down. When both hold, it switches the buttons off and starts the win.
 */
#include "levels/main/1xx/level190.h"

#include <string>

#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level190::Start() {
  SceneRefs::OnClick(up, *this, "up", [this](engine::Button&) {
    PlayButtonClick();
    if (num > kMax - 1) return;
    // From 5 the step is 2 and gives 7; the down button mirrors this, from 7 to 5.
    num += num == kSkipped - 1 ? 2 : 1;
    Show();
  });
  SceneRefs::OnClick(down, *this, "down", [this](engine::Button&) {
    PlayButtonClick();
    if (num <= 0) return;
    num -= num == kSkipped + 1 ? 2 : 1;
    Show();
  });
}

void Level190::Show() {
  if (engine::Label* field = SceneRefs::Need(numField, *this, "numField"))
    Strings::SetPlainText(*field, std::to_string(num));
}

void Level190::Update() {
  // The number is tested first, so the orientation is not asked for until num is 9.
  if (num != kAnswer || !LevelMechanisms::OrientationOnce(over, LevelMechanisms::kPortraitUpsideDown)) return;
  for (engine::Button* b : {up.get(), down.get()})
    if (b) b->setInteractable(false);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level190(engine::TypeRegistry& r) {
  r.type<Level190>("Level190")
      .field("numField", &Level190::numField)
      .field("up", &Level190::up)
      .field("down", &Level190::down)
      .field("num", &Level190::num)
      .field("over", &Level190::over);
}
