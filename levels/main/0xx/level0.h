#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Pick the right animal: the lion.
class Level0 : public engine::Component {
 public:
  // Plain icon objects, copied for each answer.
  engine::Handle<engine::GameObject> wrongIconPrefab;
  engine::Handle<engine::GameObject> correctIconPrefab;
  engine::Handle<engine::Button> fil;
  engine::Handle<engine::Button> aslan;
  engine::Handle<engine::Button> fare;
  engine::Handle<engine::Button> slot;
  engine::Handle<engine::Button> zebra;  // optional

  void Start() override;

 private:
  void Right(engine::Button& lion);
  void Wrong(engine::Button& animal);
};

// Registers Level0 and the fields a scene fills.
void register_level0(engine::TypeRegistry& r);
