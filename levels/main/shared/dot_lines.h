#pragma once

#include <cstddef>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/camera.h"

namespace engine {
class GameObject;
}  // namespace engine

// Lines drawn from held dots: each line follows its held dot's finger and
// sticks to the first target the finger enters. Once the first four targets
// all hold a line, it is judged a second later: lines 0..3 must each be
// stuck (so they hold targets 0..3, one each) and no later line may be.
// A wrong set shows the wrong effect, then frees every line and target.
// A level names its fields as below and registers them with
// registerDotLineFields.
class DotLinesLevel : public engine::Component {
 public:
  static constexpr float kVerdictDelay = 1;
  static constexpr std::size_t kRight = 4;  // targets and dots 0..3

  engine::Handle<engine::GameObject> canvas;  // its x scale turns world lengths into canvas units
  engine::Handle<engine::Camera> cam;        // taken when the scene starts; none: screen points are world points
  std::vector<engine::Handle<ButtonExtended>> items;  // the targets
  std::vector<int> lineMatches;                       // per line: its target, -1 while unconnected
  std::vector<engine::Handle<engine::GameObject>> lines;  // pivot at its dot
  std::vector<engine::Handle<ButtonExtended>> dots;
  std::vector<bool> isPressed;

  void Start() override;
  void Update() override;
  // Line i drawn towards a world position.
  void MoveLineAt(std::size_t line, engine::Vec2 position);
  void CheckWin();

 protected:
  explicit DotLinesLevel(float thickness) : thickness_(thickness) {}
  // Dot i taken (held) or let go while unconnected (free again).
  virtual void DotHeld(std::size_t /*i*/, bool /*held*/) {}

 private:
  void DotPressed(std::size_t i);
  void DotReleased(std::size_t i);
  void ItemEntered(std::size_t j);
  bool AllRightItemsTaken() const;
  bool LinesRight() const;
  void Reset();

  float thickness_;
  // Set while a verdict waits, so entering targets meanwhile adds none.
  bool judged_ = false;
};

// The fields of a DotLinesLevel and its CheckWin, on the level's own type.
template <class Builder>
Builder& registerDotLineFields(Builder& b) {
  return b.field("canvas", &DotLinesLevel::canvas)
      .field("cam", &DotLinesLevel::cam)
      .field("items", &DotLinesLevel::items)
      .field("lineMatches", &DotLinesLevel::lineMatches)
      .field("lines", &DotLinesLevel::lines)
      .field("dots", &DotLinesLevel::dots)
      .field("isPressed", &DotLinesLevel::isPressed)
      .method("CheckWin", &DotLinesLevel::CheckWin);
}
