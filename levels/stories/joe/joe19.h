#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Skeletons walk at Joe. The phone turned to landscape right starts the car,
// which drives off and knocks them away; a skeleton that reaches Joe first
// loses.
class Joe19 : public engine::Component {
 public:
  engine::AudioClipRef skeletonAudio;
  bool audioPlayed = false;
  std::vector<engine::Handle<engine::GameObject>> skeletons;  // each with an Image and a collider
  engine::Handle<engine::GameObject> joe;
  engine::SpriteRef skelDead;
  float skelSpeed = 100;  // units a second
  engine::Handle<TriggerEmitter> car;  // its collider off until it drives
  float carSpeed = 400;
  float skelThrowDist = 200;
  bool over = false, carMoved = false, resetted = false;

  static constexpr int kLandscapeRight = 4;
  static constexpr float kDriveTo = 5000, kWinAfter = 3, kThrowSeconds = 0.5f;

  void Start() override;
  void Update() override;

 private:
  void KnockedAway(engine::Collider2D& skeleton);
  void Res();
};

// Registers Joe19 and the fields a scene fills.
void register_joe19(engine::TypeRegistry& r);
