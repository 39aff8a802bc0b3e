#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class DraggableItem;
class EmilyImage;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// In the dark room: Emily's hair combed for two seconds, then the comb put
// to the light switch turns the light on.
class Emily20 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> darkness1, darkness2;  // the dark room, the lit room
  engine::Handle<engine::GameObject> hair;                  // combed, hidden at start
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<EmilyImage> emily;
  engine::Handle<DraggableItem> comb;  // with a TriggerEmitter
  float buttonTimer = 0;               // seconds of combing
  float mousePosChange = 0;
  float mousePosChangeAmount = 0.2f;
  float mousePosThreshold = 3;  // canvas units per frame
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  bool isShovelTouching = true;  // the comb is on the hair
  engine::Handle<engine::AudioSource> AS;  // the combing sound
  bool over = false;

  static constexpr float kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void OnComb(engine::Collider2D& other);
};

// Registers Emily20 and the fields a scene fills.
void register_emily20(engine::TypeRegistry& r);
