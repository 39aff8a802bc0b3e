#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Four fruits numbered 1 to 4 in the order they are tapped; Submit wants
// apple, cherry, banana, grape.
class Level132 : public engine::Component {
 public:
  // The labels 1 to 4, in that order, hidden until given to a fruit.
  std::vector<engine::Handle<engine::GameObject>> numbers;
  engine::Handle<engine::Button> elma;   // apple
  engine::Handle<engine::Button> kiraz;  // cherry
  engine::Handle<engine::Button> muz;    // banana
  engine::Handle<engine::Button> uzum;   // grape
  engine::Handle<engine::Button> submit;
  // The 0-based number each fruit was given, -1 for none.
  int elmaSel = -1;
  int kirazSel = -1;
  int muzSel = -1;
  int uzumSel = -1;
  int lastNum = 0;  // the next number to give

  void Start() override;

 private:
  void Number(engine::Button& fruit, int& sel);
  void Submit(engine::Button& button);
};

// Registers Level132 and the fields a scene fills.
void register_level132(engine::TypeRegistry& r);
