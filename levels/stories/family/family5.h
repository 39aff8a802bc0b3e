#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class RotateableItem;
class TriggerEmitter;

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The music box's handle: jammed while the sock sits in it; once freed,
// turned without a pause for two seconds it plays and wins.
class Family5 : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> audioShort;  // the jammed clunk
  engine::Handle<engine::AudioSource> audioLong;   // the tune
  float speed = 0;          // running average of the turn per frame, degrees
  float speedChange = 0.1f;  // its averaging factor
  float timer = 0;          // seconds of turning without a pause
  float timerMax = 2;
  engine::Handle<RotateableItem> item;  // the handle, with a ButtonExtended
  engine::Handle<TriggerEmitter> block;  // follows block2
  engine::Handle<engine::GameObject> block2;
  bool isBlocked = false;  // block inside "blockTrig"
  float lastAngle = 0;
  bool over = false;

  static constexpr float kTurning = 0.1f, kWinAfter = 0.5f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void SetBlocked(bool blocked);
};

// Registers Family5 and the fields a scene fills.
void register_family5(engine::TypeRegistry& r);
