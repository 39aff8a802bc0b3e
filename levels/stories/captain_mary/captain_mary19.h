#pragma once

#include <array>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The coloured floor: swipe Mary cell by cell across a 4 by 4 floor to the
// far corner. Paint circles change her colour; a coloured tile explodes
// under her unless she has its colour.
class CaptainMary19 : public LevelBase {
 public:
  enum class col { none = 0, blue = 1, red = 2, brown = 3 };
  enum class Dir { left = 0, right = 1, up = 2, down = 3 };

  engine::AudioClipRef expAudio, winAudio, changeAudio, slideAudio;
  std::vector<engine::Handle<engine::GameObject>> posesArray;  // 16 cells, row by row
  std::array<std::array<engine::Vec2, 4>, 4> poses{};          // [x][y], world positions
  engine::Handle<SwipeableItem> mary;  // options: 0 right, 1 up, 2 left, 3 down
  // Cells are whole numbers: x 0..3 left to right, y 0..3 top to bottom.
  engine::Vec2 maryPos{0, 0};
  col currentColor = col::none;
  engine::SpriteRef blue, red, brown;
  engine::TemplateRef expPrefab, exp2Prefab;  // the puff of a new colour; the blast
  engine::Handle<engine::Image> maryI;        // fetched at start
  std::vector<engine::Vec2> blueCircles, redCircles, brownCircles;
  std::vector<engine::Vec2> blues, reds, browns;
  engine::Handle<engine::GameObject> end;

  static constexpr int kSide = 4;

  static engine::Vec2 ToVec(int index);
  static int ToInt(engine::Vec2 cell);
  static bool IsEqual(engine::Vec2 a, engine::Vec2 b);

  void Start() override;
  void Move(Dir d);

 private:
  void Arrive();
  bool Paint(const std::vector<engine::Vec2>& circles, const engine::SpriteRef& look);
  void Blast(float delay);
  bool Is(const engine::SpriteRef& look) const;
};

// Registers CaptainMary19 and the fields a scene fills.
void register_captain_mary19(engine::TypeRegistry& r);
