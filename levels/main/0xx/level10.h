#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Drag the OK button away to the left; to the right it is replaced.
class Level10 : public engine::Component {
 public:
  engine::AudioClipRef slideSound;
  // The draggable OK button.
  engine::Handle<engine::GameObject> ok;
  engine::TemplateRef correctPrefab;
  bool gameOver = false;
  engine::Vec2 startPos{};

  // Anchored x beyond which the OK wins (left) or is replaced (right).
  float winX = -450;
  float replaceX = 310;

  void Start() override;
  void Update() override;
};

// Marks the OK button.
class Level10_Ok : public engine::Component {};

// Registers Level10 and its companions and the fields a scene fills.
void register_level10(engine::TypeRegistry& r);
