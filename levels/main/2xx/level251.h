#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// The answer is 0, which no button shows: the 5 dragged onto the -5 (or
// the -5 onto the 5) merges them into a "0" that can then be tapped. The
// digits lie over their answer buttons (0 the 5, 3 the -5), so a short drag
// of one counts as a tap on its button.
class Level251 : public engine::Component {
 public:
  std::string finalValue = "0";
  std::vector<engine::Handle<engine::Button>> btns;
  engine::Handle<DraggableItem> five;       // its object also carries the TriggerEmitter
  engine::Handle<DraggableItem> minusFive;
  bool isFive = false;
  bool isMinusFive = false;
  std::array<engine::Vec2, 2> startPoses{};

  void Start() override;

 private:
  void WireDigit(DraggableItem& digit, std::size_t pose, std::size_t button);
  void Merge();
  void Clicked(std::size_t i, engine::Button& button);

  static constexpr std::size_t kFiveButton = 0;
  static constexpr std::size_t kMinusFiveButton = 3;
  static constexpr float kTapDistance = 20;
};

// Registers Level251 and the fields a scene fills.
void register_level251(engine::TypeRegistry& r);
