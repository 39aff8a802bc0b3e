/*
 * Runs a keypad whose right answer needs a sign that the digit buttons can't type. The pad and
 * MinusStays both write text_, and Ok judges the string the pad hands over. When the minus piece
 * overlaps something while text_ is 999, the text gains its sign and the piece is hidden; the
 * clear button brings the piece back to where it stood at the start.
 */
#include "levels/main/0xx/level76.h"

#include <algorithm>
#include <string>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

namespace {

const LevelMechanisms::Keypad kPad{.clickOnClear = true};

}  // namespace

void Level76::Start() {
  if (TriggerEmitter* m = SceneRefs::Need(minus, *this, "minus")) {
    // Replaces any minusStartPos the scene has filled in. Only x and y are kept, and
    // BringMinusBack returns the piece at z 0.
    engine::Vec3 p = m->transform().position();
    minusStartPos = {p.x, p.y};
    m->OnTriggerStay2d.addListener([this](engine::Collider2D& other) { MinusStays(other); }, this);
  }
  LevelMechanisms::Keypad pad = kPad;
  // A negative maxLength would become a huge size_t, so it is raised to 0 first: -1 gives 0, while
  // 3 stays 3.
  pad.maxLength = static_cast<std::size_t>(std::max(maxLength, 0));
  LevelMechanisms::WireKeypad(*this, pad, text_, inputField, numpadButtons,
                              [](std::size_t i) { return std::to_string(i); }, clearButton, okButton,
                              [this](engine::Button&, const std::string& typed) { Ok(typed); });
  // After the pad has emptied the field.
  if (engine::Button* clear = clearButton.get())
    clear->onClick().addListener([this] { BringMinusBack(); }, this);
}

// Raised every physics step while the piece overlaps anything.
void Level76::MinusStays(engine::Collider2D&) {
  // The event repeats during an overlap, so a piece laid down before the third 9 is typed still
  // snaps once the text reads 999. Changing text_ to -999 then makes this test turn away further
  // events, and the clip plays once.
  if (text_ != "999") return;
  PlayLevelClip(*this, snapSound);
  text_ = "-999";
  if (engine::Label* field = inputField.get()) LevelMechanisms::ShowTyped(kPad, *field, text_);
  if (TriggerEmitter* m = minus.get()) m->gameObject().setActive(false);
}

void Level76::BringMinusBack() {
  TriggerEmitter* m = minus.get();
  // A piece that is still active has not been used up, so clearing the field leaves it where the
  // player put it.
  if (!m || m->gameObject().activeSelf()) return;
  m->gameObject().setActive(true);
  m->transform().setPosition({minusStartPos.x, minusStartPos.y, 0});
  if (auto* drag = m->gameObject().getComponent<DraggableItem>()) drag->HandlePointerUp(nullptr);
}

void Level76::Ok(const std::string& typed) {
  if (over) return;
  PlayButtonClick();
  engine::Label* field = SceneRefs::Need(inputField, *this, "inputField");
  if (!field) return;
  if (typed == "-999") {
    over = true;
    LevelEffects::Win(LevelEffects::correctPrefab(), field->gameObject(), gameObject());
  } else {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), field->gameObject(), gameObject());
  }
}

void register_level76(engine::TypeRegistry& r) {
  r.type<Level76>("Level76")
      .field("snapSound", &Level76::snapSound)
      .field("maxLength", &Level76::maxLength)
      .field("inputField", &Level76::inputField)
      .field("numpadButtons", &Level76::numpadButtons)
      .field("clearButton", &Level76::clearButton)
      .field("okButton", &Level76::okButton)
      .field("minus", &Level76::minus)
      .field("minusStartPos", &Level76::minusStartPos)
      .field("over", &Level76::over);
}
