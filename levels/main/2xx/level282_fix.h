#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A sad car puffing smoke: dragged into the garage it stops smoking and
// smiles. The level's own object plays the sputtering and shows the car's
// cough.
class Level282_fix : public engine::Component {
 public:
  engine::Handle<TriggerEmitter> car;  // with a DraggableItem
  engine::Handle<engine::GameObject> smoke;
  engine::Handle<engine::GameObject> carSad, carHappy;

  static constexpr float kWinAfter = 1;

  void Start() override;
};

// Registers Level282_fix and the fields a scene fills.
void register_level282_fix(engine::TypeRegistry& r);
