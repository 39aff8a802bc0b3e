/*
 * Keeps one lit flag per button and, on submit, compares the row and column sums with fixed
 * targets. Start sizes buttonStates before wiring the taps, and SetButtonState changes a flag
 * together with its sound and sprite. CheckGameOver reads the flags alone, not the sprites. A
 * wrong submit leaves the pattern in place to be corrected.
 */
#include "levels/main/0xx/level53.h"

#include <array>

#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level53::Start() {
  // A wrong size is logged and play goes on: the states follow buttons.size(), and the check reads
  // at most 25 of them.
  if (buttons.size() != kSize * kSize)
    engine::logError("{}: the grid has {} cells instead of {}", name(), buttons.size(), kSize * kSize);
  buttonStates.assign(buttons.size(), false);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    int cell = static_cast<int>(i);
    SceneRefs::OnClick(buttons[i], *this, "buttons",
                       [this, cell](engine::Button&) { SetButtonState(cell, !buttonStates[cell]); });
  }
  SceneRefs::OnClick(submit, *this, "submit", [this](engine::Button& b) {
    if (CheckGameOver()) {
      b.setInteractable(false);
      LevelEffects::Win(LevelEffects::correctPrefab(), b.gameObject(), gameObject());
    } else {
      LevelEffects::Wrong(LevelEffects::wrongPrefab(), b.gameObject(), gameObject());
    }
  });
}

void Level53::SetButtonState(int button, bool state) {
  // The bound is the size of buttonStates, which is empty until Start, so an earlier call is
  // logged and dropped.
  if (button < 0 || button >= static_cast<int>(buttonStates.size())) {
    engine::logError("{}: no cell {}", name(), button);
    return;
  }
  PlayLevelClip(*this, state ? turnOnSound : turnOffSound);
  buttonStates[button] = state;
  if (engine::Button* b = buttons[button].get())
    if (auto* image = b->gameObject().getComponent<engine::Image>()) image->setSprite((state ? yellow : white).name);
}

bool Level53::CheckGameOver() const {
  // Both lists add up to 14, as they must, since a lit cell counts once in its row and once in its
  // column. Any pattern with these sums is accepted.
  static constexpr std::array<int, kSize> kRows{2, 4, 2, 3, 3};
  static constexpr std::array<int, kSize> kColumns{3, 4, 4, 1, 2};
  // A cell the scene lacks counts as unlit.
  bool grid[kSize][kSize] = {};
  // For example, cell 7 lands in row 7 / 5 = 1 and column 7 % 5 = 2.
  for (std::size_t i = 0; i < buttonStates.size() && i < kSize * kSize; ++i) grid[i / kSize][i % kSize] = buttonStates[i];
  for (int r = 0; r < kSize; ++r) {
    int lit = 0;
    for (int c = 0; c < kSize; ++c) lit += grid[r][c];
    if (lit != kRows[r]) return false;
  }
  for (int c = 0; c < kSize; ++c) {
    int lit = 0;
    for (int r = 0; r < kSize; ++r) lit += grid[r][c];
    if (lit != kColumns[c]) return false;
  }
  return true;
}

void register_level53(engine::TypeRegistry& r) {
  r.type<Level53>("Level53")
      .field("turnOnSound", &Level53::turnOnSound)
      .field("turnOffSound", &Level53::turnOffSound)
      .field("submit", &Level53::submit)
      .field("white", &Level53::white)
      .field("yellow", &Level53::yellow)
      .field("buttons", &Level53::buttons);
  r.type<Level53_button>("Level53_button");
}
