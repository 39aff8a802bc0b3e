#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class Label;
class TypeRegistry;
}  // namespace engine

// Seven buttons numbered by tapping them in order; OK judges the order.
// One of them carries the level's number, which is the smallest.
class Level42 : public engine::Component {
 public:
  // Where each button must stand in the tap order (0 for the first tap).
  static constexpr std::array<int, 7> kOrder = {1, 2, 5, 4, 0, 3, 6};

  engine::Handle<engine::Label> question;
  // Marker k marks the tap at position k.
  std::vector<engine::Handle<engine::GameObject>> numbers;
  std::vector<engine::Handle<engine::Button>> buttons;
  engine::Handle<engine::Button> submit;
  // Each button's place in the tap order; -1 while untapped.
  std::vector<int> sel;
  int lastNum = 0;

  void Start() override;
  void Mark(std::size_t i);
  void Check();
};

// Shows the level's number on the text of its own object.
class Level42_LevelNum : public engine::Component {
 public:
  void Start() override;
};

// Registers Level42, Level42_LevelNum and the fields a scene fills.
void register_level42(engine::TypeRegistry& r);
