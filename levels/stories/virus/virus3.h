#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Hand washing: both hands under the tap, the tap on, the soap onto the
// hands; the hands are washed and the level is won.
class Virus3 : public engine::Component {
 public:
  engine::AudioClipRef muslukOpenAudio, sabunAudio;
  engine::Handle<TriggerEmitter> hand1, hand2;  // draggable
  engine::Handle<engine::GameObject> handsTogether;
  engine::Handle<TriggerEmitter> soap;  // its DraggableItem off at the start
  engine::Vec2 soapStartPos{};
  engine::Handle<engine::GameObject> handsTogether2, handsTogether3;
  engine::Handle<ButtonExtended> musluk;  // not interactable at the start
  std::vector<engine::Handle<engine::GameObject>> water;
  bool isHand1Tocuhing = false, isHand2Tocuhing = false;

  static constexpr float kWaterAfter = 0.3f, kSoapAgain = 0.5f, kRinseAfter = 1, kDoneAfter = 2, kWinAfter = 1;

  void Start() override;

 private:
  void Hand(bool first, bool touching);
  void TapPressed();
  void Soaped();
  void SetSoapDrag(bool on);

  bool washing_ = false;  // the soap has reached the hands
};

// Registers Virus3 and the fields a scene fills.
void register_virus3(engine::TypeRegistry& r);
