#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three apples for three hands, one to stay on the plate: after two are
// handed out by the button, the plate goes to the third hand with its
// apple. A third press hands the last apple out, which is wrong.
class Level113 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> apple1, apple2, apple3;  // the third lies on the plate
  engine::Handle<engine::GameObject> hand1, hand2, hand3;
  engine::Handle<TriggerEmitter> plate;  // its object carries a DraggableItem, off at start
  engine::Handle<engine::GameObject> plateFront;
  engine::Handle<engine::Button> btn;
  engine::AudioClipRef ses;
  int count = 0;
  engine::Vec2 apple1StartPos{}, apple2StartPos{}, apple3StartPos{}, plateStartPos{};

  static constexpr float kGiveSeconds = 1;
  static constexpr float kEndDelay = 0.5f;

  void Start() override;
  // The rim and the button follow the plate.
  void LateUpdate() override;
  void Give();
  void Res();

 private:
  void HandedOver();
  void SetPlateDraggable(bool on);
};

// Registers Level113 and the fields a scene fills.
void register_level113(engine::TypeRegistry& r);
