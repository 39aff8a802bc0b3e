#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Four skydivers falling together: divers 1, 2 and 4 are dragged until
// their hands meet (each snaps into place), then the parachute is pressed.
// All linked float down together; otherwise the unlinked ones fall away
// and the level resets.
class Level179 : public engine::Component {
 public:
  engine::AudioClipRef winSound, fallSound, snapSound;
  float fallSpeed = 300;  // canvas units a second
  engine::Handle<ButtonExtended> parashuthe;  // "parashuthè" in scenes
  engine::Handle<engine::GameObject> solo;    // the middle diver alone under the parachute
  engine::Handle<engine::GameObject> all;     // all four under the parachute
  engine::Handle<TriggerEmitter> guy1R, guy2R, guy4L;
  engine::Handle<DraggableItem> guy1, guy2;
  engine::Handle<engine::GameObject> guy3;  // the middle diver, not draggable
  engine::Handle<engine::GameObject> guy2Phase2;
  engine::Handle<DraggableItem> guy4;
  bool guy1Snapped = false, guy2Snapped = false, guy4Snapped = false;
  std::vector<engine::Vec2> pos{{}, {}, {}, {}};  // world start positions of divers 1 to 4

  static constexpr float kFall = -3000, kResetDelay = 2, kWinDelay = 1.5f;

  void Start() override;
  void LateUpdate() override {}

  void Res();

 private:
  // Snaps diver so that hand lands on other, once under flag.
  void Snap(bool& flag, DraggableItem* diver, const TriggerEmitter& hand, const engine::Collider2D& other);
  void Parachute(ButtonExtended& chute);
  void Fall(engine::GameObject& diver);
};

// Registers Level179 and the fields a scene fills.
void register_level179(engine::TypeRegistry& r);
