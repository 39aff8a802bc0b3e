#pragma once

#include <string>
#include <vector>

#include "core/localization/language_dicts.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

// Type the number: 40. Plain icon objects answer it.
class Level1 : public engine::Component {
 public:
  static constexpr const char* kAnswer = "40";
  engine::Handle<engine::GameObject> wrongIconPrefab;
  engine::Handle<engine::GameObject> correctIconPrefab;
  engine::Handle<engine::Label> inputField;
  // The button at index i types the digit i.
  std::vector<engine::Handle<engine::Button>> numpadButtons;
  engine::Handle<engine::Button> clearButton;
  engine::Handle<engine::Button> okButton;

  void Start() override;

 private:
  void Ok(engine::Button& ok, const std::string& typed);
};

// Registers Level1 and the fields a scene fills.
void register_level1(engine::TypeRegistry& r);
