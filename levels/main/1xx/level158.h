#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class Camera;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Dots and pictures: a line drawn from a held dot sticks to the first
// picture the finger enters. The first four dots must end on the first four
// pictures, one each, and no other dot may be connected.
class Level158 : public engine::Component {
 public:
  static constexpr float kThickness = 8;
  static constexpr float kVerdictDelay = 1;
  static constexpr std::size_t kRight = 4;  // items and dots 0..3

  engine::Handle<engine::GameObject> canvas;  // its x scale turns world lengths into canvas units
  engine::Handle<engine::Camera> cam;        // taken when the scene starts; none: screen points are world points
  std::vector<engine::Handle<ButtonExtended>> items;
  std::vector<int> lineMatches;
  std::vector<engine::Handle<engine::GameObject>> lines;  // pivot at its dot
  std::vector<engine::Handle<ButtonExtended>> dots;      // each with a first child whose image covers it
  std::vector<bool> isPressed;

  void Start() override;
  void Update() override;
  // Line i drawn towards a world position.
  void MoveLineAt(std::size_t line, engine::Vec2 position);
  void CheckWin();

 private:
  void DotPressed(std::size_t i);
  void DotReleased(std::size_t i);
  void ItemEntered(std::size_t j);
  bool AllRightItemsTaken() const;
  // Lines 0..3 each stuck (to items 0..3, as every item takes one line) and
  // no other line stuck.
  bool LinesRight() const;
  void Wrong();
  void Reset();
  // Set while a verdict waits.
  bool judged_ = false;
};

// Registers Level158 and the fields a scene fills.
void register_level158(engine::TypeRegistry& r);
