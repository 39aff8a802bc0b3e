#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
}  // namespace engine

// The hat turned upside down by circling a finger on it locks at 180 degrees
// and can be dragged; shaken about for two seconds, it drops the cheese to
// the mouse.
class Tom6 : public engine::Component {
 public:
  engine::AudioClipRef cheeseFallAudio;
  engine::Handle<engine::GameObject> canvas;  // the pointer is measured in its units
  float shakeDurMax = 2;
  float speed = 0;
  float speedInc = 0.1f;
  float shakeDur = 0;
  engine::Handle<ButtonExtended> hat;  // with a DraggableItem, off until the hat is upside down
  engine::Handle<engine::GameObject> cheese, cheeseFallPos;
  engine::Handle<engine::GameObject> mouseSad, mouseHappy;

  static constexpr float kLockMin = 170, kLockMax = 190, kFallSeconds = 1, kWinAfter = 1;

  void Start() override;
  void Update() override;

  engine::Vec2 mousePosCanvas() const;
  engine::Vec2 ScreenToCanvasPoint(engine::Vec2 screen) const;

 private:
  void Turn(engine::Transform& hatRT);
  void Shake(engine::Transform& hatRT);
  void Drop();

  engine::Handle<DraggableItem> hatDrag;
  bool hatPressing = false;
  engine::Vec2 dragStartVec{};
  engine::Vec2 hatLastPos{};
  bool isDragging = false;
  bool over = false;
};

// Registers Tom6 and the fields a scene fills.
void register_tom6(engine::TypeRegistry& r);
