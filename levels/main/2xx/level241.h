#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;
class DraggableItem;

namespace engine {
class Label;
class TypeRegistry;
}  // namespace engine

// Count with plus and minus (9); pressing a button of the answer panel also
// drags the whole panel, which can be moved off what it covers.
class Level241 : public engine::Component {
 public:
  engine::Handle<DraggableItem> submitarea;
  int correctValue = 9;
  engine::Handle<engine::Label> inputField;
  engine::Handle<ButtonExtended> plusButton;
  engine::Handle<ButtonExtended> minusButton;
  engine::Handle<ButtonExtended> submitButton;
  int _currentCount = 0;

  int currentCount() const { return _currentCount; }
  void setCurrentCount(int value);

  void Start() override;

 private:
  void Wire(const engine::Handle<ButtonExtended>& button, const char* field, void (Level241::*action)(ButtonExtended&));
  void Plus(ButtonExtended&) { setCurrentCount(currentCount() + 1); }
  void Minus(ButtonExtended&) { setCurrentCount(currentCount() - 1); }
  void Submit(ButtonExtended& button);
};

// Registers Level241 and the fields a scene fills.
void register_level241(engine::TypeRegistry& r);
