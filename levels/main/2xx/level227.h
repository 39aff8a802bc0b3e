#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Label;
class Transform;
class TypeRegistry;
}  // namespace engine

// Count the teeth with plus and minus (12); a tapped tooth falls out, and
// still counts.
class Level227 : public engine::Component {
 public:
  engine::AudioClipRef teethFallSound;
  int correctValue = 12;
  engine::Handle<ButtonExtended> plus;
  engine::Handle<ButtonExtended> minus;
  engine::Handle<ButtonExtended> submit;
  engine::Handle<engine::Label> inputField;
  std::vector<engine::Handle<ButtonExtended>> teeth;
  int _currentCount = 0;

  int currentCount() const { return _currentCount; }
  void setCurrentCount(int value);

  void Start() override;
  void TeethAction(engine::Transform& tooth);

 private:
  void Submitted(ButtonExtended& button);

  static constexpr float kFallBy = 200;
  static constexpr float kFallSeconds = 0.7f;
  static constexpr float kGoneAfter = 1;
  static constexpr float kWinDelay = 0.3f;
};

// Registers Level227 and the fields a scene fills.
void register_level227(engine::TypeRegistry& r);
