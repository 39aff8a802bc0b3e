#pragma once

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

// Three questions in a row, each on its own stage with its own buttons; a
// wrong button at any stage goes back to the first question.
class Level79 : public engine::Component {
 public:
  static constexpr std::size_t kButtons = 9;
  static constexpr std::size_t kStages = 3;
  // The right answer of each question, by button index.
  static constexpr std::size_t kFirst = 0, kSecond = 5, kThird = 6;
  static constexpr float kWrongSeconds = 0.5f;

  engine::Handle<engine::Label> questionField;
  std::vector<engine::Handle<engine::Button>> buttons;
  std::vector<engine::Handle<engine::GameObject>> stages;

  void Start() override;
  // The wrong answer at sender, back to the first question.
  void Wrong(engine::GameObject& sender);

 private:
  void ShowStage(std::size_t stage, const char* questionPrefix);
  void Win(engine::Button& last);
};

// Marks the quiz's pieces in the scene; it has no behaviour.
class Level79_Items : public engine::Component {};

// Registers Level79, Level79_Items and the fields a scene fills.
void register_level79(engine::TypeRegistry& r);
