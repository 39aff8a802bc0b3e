#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
}  // namespace engine

// Tom and the lion walk over three bridges; a shake while only the lion is
// on one breaks them all and the lion falls. Any other shake, or a walk
// that ends unshaken, fails and the walk starts again.
class Tom22 : public engine::Component {
 public:
  engine::AudioClipRef breakeAudio, fallAudio;
  engine::Handle<TriggerEmitter> tom, lion;  // they walk by themselves
  float targetX = -647;                      // the walk, as a change of anchored x
  std::vector<engine::Handle<engine::GameObject>> bridges;
  float dur = 3;  // seconds of the walk

  static constexpr float kFallTo = -5000, kFallSpeed = 300, kSpinSeconds = 3, kVerdictAfter = 2, kWinAfter = 1;

  void Start() override;

 private:
  void Go();
  void OnShake();
  void Fall(engine::Transform& who);
  // A random sign, zero counting as plus.
  float Sign();

  bool isTomOn = false, isLionOn = false;
  // Tom, the lion and the three bridges as the scene starts.
  std::array<engine::Vec2, 5> startPos{};
  bool canShake = true;
  engine::Transform* tomRT = nullptr;
  engine::Transform* lionRT = nullptr;
};

// Registers Tom22 and the fields a scene fills.
void register_tom22(engine::TypeRegistry& r);
