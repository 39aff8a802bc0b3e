#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Dad is stuck on the roof and the boy's head in the fence: the phone
// shaken while the house is in view brings dad down, and the head pulled out
// of the fence frees the boy; both win.
class Family17 : public engine::Component {
 public:
  engine::AudioClipRef boyAudio;  // the head comes free
  engine::AudioClipRef fallAudio;
  engine::AudioClipRef roofAudio;
  engine::Handle<engine::GameObject> content;  // scrolled sideways
  engine::Vec2 contentPosNeededToFall{};       // the content's x from .x to .y, both included
  engine::Handle<engine::GameObject> panel1;   // dad on the roof
  engine::Handle<engine::GameObject> panel2;   // dad down
  engine::Handle<TriggerEmitter> head;         // draggable
  bool isHeadOff = false;
  bool isDadFallen = false;
  bool over = false;

  static constexpr float kFalling = 1, kWinAfter = 1;

  void Start() override;

 private:
  void OnShake();
  void Done();  // both freed: win once
};

// Registers Family17 and the fields a scene fills.
void register_family17(engine::TypeRegistry& r);
