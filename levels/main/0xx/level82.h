#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Six buttons in a row; each tap puts the next number label on the tapped
// button, and the labels must end up in reverse order: the last button is
// tapped first. Any other order shows the wrong effect and clears them.
class Level82 : public engine::Component {
 public:
  // The labels in number order, hidden at start.
  std::vector<engine::Handle<engine::GameObject>> numbers;
  std::vector<engine::Handle<engine::Button>> buttons;
  // Per button, the index of the label it got; -1 for none.
  std::vector<int> sel;
  int lastNum = 0;

  void Start() override;

 private:
  void LabelButton(std::size_t i);
  void Judge();
};

// Registers Level82 and the fields a scene fills.
void register_level82(engine::TypeRegistry& r);
