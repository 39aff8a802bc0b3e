#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class Rigidbody2D;
class TypeRegistry;
}  // namespace engine

// One arrow for four zombie heads: dragged into a line in its path, all four
// are hit by the one shot and the level is won; anything else loses.
class Joe8 : public engine::Component {
 public:
  engine::AudioClipRef arrowReleaseAudio, hitAudio;
  engine::Handle<ButtonExtended> btn;
  engine::Handle<TriggerEmitter> arrow;
  engine::Handle<engine::GameObject> arrowTarget;
  std::vector<engine::Handle<DraggableItem>> heads;  // each with a rigid body
  int count = 0;                                     // heads hit
  bool resetted = false;

  static constexpr int kHeads = 4;
  static constexpr float kFlightSeconds = 1.5f, kWinAfter = 0.5f;

  void Start() override;

 private:
  void Held(engine::Rigidbody2D* held);
  void Shoot();
  void Landed();
  void Res();
  std::vector<engine::Handle<engine::Rigidbody2D>> bodies_;  // in the order of heads
};

// Registers Joe8 and the fields a scene fills.
void register_joe8(engine::TypeRegistry& r);
