#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "levels/main/shared/grid_cell.h"

class SwipeableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A man swiped through a 4 x 5 maze to its exit in the top-right cell. A
// zombie copies every sideways step and mirrors every vertical one; walls
// and borders can hold it back while the man goes on. Meeting it loses and
// puts both back.
class Level255 : public engine::Component {
 public:
  enum class Dir { Left = 0, Right = 1, up = 2, Down = 3 };
  static constexpr int kColumns = 4;
  static constexpr int kRows = 5;
  static constexpr GridCell kExit{3, 4};

  engine::SpriteRef manHappySprite;
  engine::Handle<engine::GameObject> man;  // with an Image
  engine::Handle<engine::GameObject> zombie;
  float horMoveLength = 191;  // anchored units per column
  float verMoveLength = 175;  // anchored units per row
  engine::Handle<SwipeableItem> item;  // options: up, right, down, down, left
  GridCell manPos{2, 0};
  GridCell zombiePos{2, 4};
  GridCell manStartPos{2, 0};
  GridCell zombieStartPos{2, 4};
  engine::Vec2 manStartPosReal{};
  engine::Vec2 zombieStartPosReal{};

  void Start() override;
  void Swipe(Dir dir);
  // Whether a figure on cell may move that way: the borders and the walls.
  static bool CanMove(GridCell cell, Dir dir);
  void CheckWinOrLose();
  void Res();

 private:
  void SetSwipes(bool on);
};

// Registers Level255 and the fields a scene fills.
void register_level255(engine::TypeRegistry& r);
