#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "levels/main/shared/grid_cell.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// An invisible ghost walked with four arrow buttons over a 5 x 6 grid from
// its top-left cell to the exit beside the bottom-right one. Every move
// hides it; a hidden trap shows it again with the wrong effect and sends it
// back, the exit shows it and wins.
class Level280 : public engine::Component {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 6;
  static constexpr GridCell kExit{5, 0};
  static constexpr GridCell kTraps[] = {{0, 0}, {0, 2}, {0, 3}, {1, 3}, {2, 1}, {2, 3},
                                        {2, 5}, {3, 1}, {4, 1}, {4, 2}, {4, 3}};

  std::vector<engine::Handle<engine::Button>> buttons;  // left, up, down, right
  GridCell offsets{145, 135};  // anchored units per column and per row
  engine::Handle<engine::GameObject> ghost;
  engine::Handle<engine::Image> ghostImage;  // the ghost's own, taken at start
  GridCell ghostPos{0, 5};
  std::vector<std::vector<bool>> traps;  // [x][y], built at start
  engine::Vec2 ghostStartPos{};

  void Start() override;
  void MoveAt(GridCell cell);

 private:
  void SetButtons(bool on);
  // The ghost one step further, to cell.
  void StepTo(GridCell cell);
  void BackToStart();
  bool IsTrap(GridCell cell) const;

  GridCell startCell_{};
};

// Registers Level280 and the fields a scene fills.
void register_level280(engine::TypeRegistry& r);
