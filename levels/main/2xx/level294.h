#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// An angry man glares out of the screen: laying the phone face down calms
// him. Whatever is thrown at him only makes him growl.
class Level294 : public engine::Component {
 public:
  engine::AudioClipRef fallSound, guyAngerSound;
  engine::Handle<TriggerEmitter> guyAngry;
  engine::Handle<engine::GameObject> guyHappy;  // hidden until the swap
  std::vector<engine::Handle<DraggableItem>> items;  // the loose objects
  bool over = false;

  static constexpr float kWinDelay = 1;

  void Start() override;
  void Update() override;
};

// Registers Level294 and the fields a scene fills.
void register_level294(engine::TypeRegistry& r);
