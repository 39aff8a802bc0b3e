#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A plane crosses the sky: pressed, it drops the jumper; the jumper pressed
// opens his parachute. Only an open parachute inside the landing limits
// lands him safely.
class SmithJoe4 : public LevelBase {
 public:
  engine::AudioClipRef parashuteAudio, hitAudio, fallAudio;
  float planeSpeed = 200;
  engine::Handle<ButtonExtended> plane;
  engine::Handle<engine::GameObject> planeRT;
  engine::Handle<engine::GameObject> planeTarget;
  engine::Handle<engine::GameObject> simit;  // the jumper, hidden at the start
  float fallSpeed = 250, fallSpeed2 = 100, sideSpeed = 50;
  engine::Handle<engine::GameObject> parashute;  // hidden at the start
  float xMin = -354, xMax = 400;

  // Nobody jumped once the plane is this far.
  static constexpr float kMissedX = -510;

  void Start() override;
  void LateUpdate() override;

 private:
  void PlanePressed();
  void JumperPressed();
  void Landed(engine::Collider2D& other);
};

// Registers SmithJoe4 and the fields a scene fills.
void register_smith_joe4(engine::TypeRegistry& r);
