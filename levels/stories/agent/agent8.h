#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The villain's disguise: the spinning fan blows the wig, then the hair,
// away from itself; with the hair gone far enough the glasses come loose,
// and the glasses taken off win.
class Agent8 : public LevelBase {
 public:
  bool isPerukRemoved = false, isHairRemoved = false;  // touched once: the sound has played
  engine::AudioClipRef perukAudio;
  engine::Handle<engine::GameObject> fanInner;  // the blades
  engine::Handle<TriggerEmitter> fan;           // draggable
  engine::Handle<engine::GameObject> fanRT;     // taken when the scene starts
  engine::Handle<engine::GameObject> peruk;
  bool isPerukTouching = false, isHairTouching = false;
  engine::Handle<engine::GameObject> hair, hairBack;  // the back part follows the hair
  engine::Vec2 hairStartPos{};
  engine::Handle<DraggableItem> glasses;  // off at the start
  engine::Handle<engine::GameObject> glassesRT;
  engine::Vec2 glassesStartPos{};
  float hairMinDistReq = 50, glassesMinDistReq = 50;
  float ivme = 0.2f;  // how fast a push speeds up or dies away, per frame
  float power = 50;   // the push, canvas units per second
  engine::Vec2 perukMoveVec{}, hairMoveVec{};
  bool isGlassesEnabled = false;

  static constexpr float kSpinSeconds = 0.25f;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FanEnter(engine::Collider2D& other);
  void FanExit(engine::Collider2D& other);
  // Blends piece's speed towards the push (while touched) or rest, and moves it.
  void Drift(engine::GameObject* piece, bool touched, engine::Vec2& speed);
};

// Registers Agent8 and the fields a scene fills.
void register_agent8(engine::TypeRegistry& r);
