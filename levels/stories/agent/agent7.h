#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class ParticleEmitter;
class TypeRegistry;
}  // namespace engine

// Fingerprint powder: the brush dipped in the powder and scrubbed over an
// object for 2 s shows what it hides; one dip shows one object, and the
// phone shown wins.
class Agent7 : public LevelBase {
 public:
  engine::AudioClipRef fircaAudio;
  engine::Handle<engine::ParticleEmitter> part;  // the dust, off at the start
  engine::Handle<engine::GameObject> canvas;
  std::vector<engine::Handle<engine::GameObject>> kids;   // the objects to scrub
  std::vector<engine::Handle<engine::GameObject>> kids2;  // the same shown, hidden
  engine::Handle<DraggableItem> comb;  // the brush, with a TriggerEmitter and an Image
  engine::SpriteRef comb1, comb2;      // clean and powdered
  bool isPowdered = false;
  std::vector<float> timers;  // seconds scrubbed, per object
  float mousePosChange = 0, mousePosChangeAmount = 0.2f, mousePosThreshold = 3;
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  std::vector<bool> isTouching;  // per object
  engine::Handle<engine::AudioSource> AS;  // the scrubbing sound, taken when the scene starts
  int count = 0;  // not read

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void BrushEnter(engine::Collider2D& other);
  void BrushExit(engine::Collider2D& other);
  void Powdered(bool on);
  void Scrubbing(bool on);
};

// Registers Agent7 and the fields a scene fills.
void register_agent7(engine::TypeRegistry& r);
