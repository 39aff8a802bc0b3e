#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class AudioSource;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The family photo: the lamp on, both children combed, dad given the baby
// bottle, then the camera. A photo taken before all of that is spoilt and
// the level reloads.
class Family19 : public engine::Component {
 public:
  engine::AudioClipRef photoAudio;
  engine::AudioClipRef lampAudio;
  engine::Handle<engine::Image> darkness2;  // the photo developing
  engine::Handle<engine::GameObject> photo;
  engine::Handle<engine::GameObject> darkenss;  // the room with the lamp off
  engine::Handle<ButtonExtended> lampClosed;
  engine::Handle<ButtonExtended> lampOpen;
  engine::Handle<TriggerEmitter> biberon;  // draggable
  engine::Handle<engine::GameObject> dadSad;
  engine::Handle<engine::GameObject> dadHappy;
  engine::Handle<engine::Image> flash;
  engine::Handle<ButtonExtended> cam;
  engine::Handle<engine::GameObject> canvas;  // where the pointer is measured
  engine::Handle<engine::GameObject> kid1;
  engine::Handle<engine::GameObject> kid2;
  engine::Handle<engine::GameObject> kid1_2;  // combed
  engine::Handle<engine::GameObject> kid2_2;
  engine::Handle<DraggableItem> comb;  // with a TriggerEmitter
  float button1Timer = 0;
  float button2Timer = 0;
  float mousePosChange = 0;  // running average of the pointer's move per frame
  float mousePosChangeAmount = 0.2f;
  float mousePosThreshold = 3;
  engine::Vec2 lastMousePos{};
  float timerMax = 2;  // seconds of combing each child needs
  bool isKid1Touching = true;
  bool isKid2Touching = true;
  bool resetted = false;

  static constexpr float kDevelop = 1.5f, kWinAfter = 1.5f;

  void Start() override;
  void Update() override;

 private:
  void Lamp(bool on);
  void Comb(float& timer, engine::Handle<engine::GameObject>& kid, engine::Handle<engine::GameObject>& combed);
  void Shoot();
  void Res();

  engine::Handle<engine::AudioSource> as_;  // the combing sound, on the level's own object
};

// Registers Family19 and the fields a scene fills.
void register_family19(engine::TypeRegistry& r);
