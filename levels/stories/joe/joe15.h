#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Arrows bounce off the wrapped mummy. Its bandage's end hooked, the mummy
// spins out of its wrapping, and then an arrow finishes it.
class Joe15 : public engine::Component {
 public:
  engine::AudioClipRef arrowAudio, arrowHitAudio, mummyAudio;
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappy;
  float curveDur = 0.5f;  // seconds a half-turn of the mummy
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::GameObject> arrow;
  engine::Vec2 arrowPos{};
  engine::Handle<engine::GameObject> arrowTarget;
  engine::Handle<TriggerEmitter> trigEmitter;       // the hook
  engine::Handle<engine::GameObject> paper;         // the bandage strip
  engine::Handle<engine::GameObject> paperTarget;   // its end, with a DraggableItem
  engine::Handle<engine::GameObject> mummy, mummy2;  // wrapped and unwrapped
  bool isMummyUnwrapped = false;

  static constexpr float kSpinAfter = 0.2f, kShotSeconds = 0.5f;
  static constexpr int kHalfTurns = 8;

  void Start() override;
  void Update() override;

 private:
  void Hooked();
  void Shoot();
};

// Registers Joe15 and the fields a scene fills.
void register_joe15(engine::TypeRegistry& r);
