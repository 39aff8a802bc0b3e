#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

// Count with plus and minus; the answer may depend on the language. A right
// count fades an explanation in before the win.
class Level3 : public engine::Component {
 public:
  bool multiAnswer = false;
  int correctAnswer = 8;
  int correctAnswer_en = 4;
  int correctAnswer_tr = 4;
  int correctAnswer_es = 4;
  int correctAnswer_pt = 4;
  int correctAnswer_it = 4;
  int correctAnswer_de = 4;
  int correctAnswer_fr = 4;
  int correctAnswer_ru = 4;
  int correctAnswer_vn = 4;
  int correctAnswer_kr = 4;
  int correctAnswer_pl = 6;
  int correctAnswer_hi = 6;
  int correctAnswer_in = 6;
  int correctAnswer_ms = 6;
  int correctAnswer_ar = 6;
  engine::Handle<engine::GameObject> explainStuff;
  engine::Handle<engine::Label> inputField;
  engine::Handle<engine::Button> plusButton;
  engine::Handle<engine::Button> minusButton;
  engine::Handle<engine::Button> submitButton;
  int currentCount = 0;

  float fadeSeconds = 1.0f;

  // The count that wins in the current language.
  int ExpectedAnswer() const;

  void Start() override;

 private:
  void Submit(engine::Button& submit, int count);
  void ShowExplanation();
};

// Registers Level3 and the fields a scene fills.
void register_level3(engine::TypeRegistry& r);
