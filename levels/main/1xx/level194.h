#pragma once

#include <initializer_list>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A figure built from seven parts. The body's spot ("ballmedpos") is shown
// from the start; the body on it shows the spots of the head and arms, the
// head on its spot those of the eyes and nose. Seven snapped parts win.
class Level194 : public engine::Component {
 public:
  engine::AudioClipRef snapSound;
  // Each with a DraggableItem.
  engine::Handle<TriggerEmitter> body, head, eye1, eye2, arm1, arm2, nose;
  // The spots, hidden at the start.
  engine::Handle<engine::GameObject> headpos, eyepos1, eyepos2, nosepos, arm1pos, arm2pos;
  bool eye1Snapped = false, eye2Snapped = false;
  int count = 0;

  static constexpr int kParts = 7;
  static constexpr float kWinDelay = 1;

  void Start() override;
  void CheckWin();

 private:
  void Touched(TriggerEmitter& part, engine::Collider2D& spot);
  void Snap(TriggerEmitter& part, const engine::GameObject& spot);
  void ShowAll(std::initializer_list<const engine::Handle<engine::GameObject>*> spots);
};

// Registers Level194 and the fields a scene fills.
void register_level194(engine::TypeRegistry& r);
