#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// The trap pricks Joe's hand and a drop of blood wells up; the drop
// dragged to the vampire's mouth lures him.
class Joe2 : public engine::Component {
 public:
  engine::AudioClipRef igneAudio, vampireAudio;
  engine::Handle<TriggerEmitter> trap;   // with a DraggableItem
  engine::Handle<TriggerEmitter> blood;  // with a DraggableItem, hidden at the start
  engine::Handle<engine::GameObject> mouth;

  static constexpr float kWinAfter = 1.5f, kGrowSeconds = 0.5f;

  void Start() override;

 private:
  void Pricked();
  void Fed();
};

// Registers Joe2 and the fields a scene fills.
void register_joe2(engine::TypeRegistry& r);
