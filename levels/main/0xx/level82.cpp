/*
 * Hands out number labels in the order of the taps and judges the order once every button has one.
 * LabelButton records in sel which label a button got and raises lastNum, the index of the next
 * label. When lastNum reaches the number of buttons, Judge either shows the win or clears
 * everything for another try.
 */
#include "levels/main/0xx/level82.h"

#include <cstddef>

#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level82::Start() {
  // Sized from the buttons, whatever the scene stored, so that sel and buttons share their
  // indices.
  sel.assign(buttons.size(), -1);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    SceneRefs::OnClick(buttons[i], *this, "buttons", [this, i](engine::Button&) { LabelButton(i); });
}

void Level82::LabelButton(std::size_t i) {
  const int count = static_cast<int>(buttons.size());
  // Ignores taps when all labels are out and taps on a button that already has one.
  if (lastNum >= count || i >= sel.size() || sel[i] != -1) return;
  // A scene with fewer labels than buttons could never be judged.
  if (static_cast<std::size_t>(lastNum) >= numbers.size()) {
    engine::logError("{}: no number label {} for the buttons", name(), lastNum);
    return;
  }
  sel[i] = lastNum;
  engine::Button* b = buttons[i].get();
  if (engine::GameObject* label = SceneRefs::Need(numbers[static_cast<std::size_t>(lastNum)], *this, "numbers")) {
    label->setActive(true);
    if (b) label->transform().setPosition(b->transform().position());
  }
  ++lastNum;
  if (lastNum == count) Judge();
}

void Level82::Judge() {
  const int count = static_cast<int>(sel.size());
  bool right = true;
  // With six buttons sel must read 5, 4, 3, 2, 1, 0: button 5 got label 0, so it was tapped first.
  for (int i = 0; i < count; ++i) right = right && sel[static_cast<std::size_t>(i)] == count - 1 - i;
  if (right) {
    LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
    // lastNum stays at the count after a win, so LabelButton refuses further taps.
    return;
  }
  LevelEffects::ShowInside(LevelEffects::wrongPrefab(), gameObject());
  for (auto& n : numbers)
    if (engine::GameObject* label = n.get()) label->setActive(false);
  sel.assign(sel.size(), -1);
  lastNum = 0;
}

void register_level82(engine::TypeRegistry& r) {
  r.type<Level82>("Level82")
      .field("numbers", &Level82::numbers)
      .field("buttons", &Level82::buttons)
      .field("sel", &Level82::sel)
      .field("lastNum", &Level82::lastNum);
}
