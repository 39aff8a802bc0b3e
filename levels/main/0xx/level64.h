#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// A race of three cars: the blue one wins only with the nitro dragged onto
// it before GO. Without it, it comes in last and the race is set up again.
class Level64 : public engine::Component {
 public:
  engine::Handle<engine::Button> goButton;
  engine::Handle<engine::GameObject> yellow, red, blue;  // blue carries a box collider and an audio source
  engine::Handle<TriggerEmitter> nitro;                  // its object also carries a DraggableItem
  bool nitroed = false;

  static constexpr float kOthersStartX = -319, kOthersEndX = 358, kOthersSeconds = 2;
  static constexpr float kBlueStartX = -302, kBlueEndX = 317;
  static constexpr float kBlueSeconds = 3, kBlueNitroSeconds = 1.5f;

  void Start() override;
  void StartRace();
  void Res();

 private:
  void ApplyNitro();
};

// Registers Level64 and the fields a scene fills.
void register_level64(engine::TypeRegistry& r);
