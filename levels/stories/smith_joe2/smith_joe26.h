#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class ExplosionFX;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Bats hang above a car. The key opens the car, then the boot lid, which
// throws a gas can lying on it up among the bats; it blows them down.
class SmithJoe26 : public engine::Component {
 public:
  engine::AudioClipRef expAudio, yarasaAudio, doorAudio, jumpAudio;
  float jumpHeight = 1;
  engine::Handle<TriggerEmitter> gas;
  engine::Handle<engine::GameObject> gasTargetPos;
  engine::Handle<ButtonExtended> btn;
  engine::Handle<engine::Image> car;
  engine::SpriteRef carOpen;
  engine::Handle<engine::GameObject> lid;
  bool isLidOpen = false;
  bool isGasOnLid = false;
  engine::Handle<ExplosionFX> explosionFX;
  std::vector<engine::Handle<engine::GameObject>> bats;
  float floorY = 0;

  void Start() override;

 private:
  void Pressed();
  void Launch(TriggerEmitter& can);
  void Landed();
  std::vector<engine::GameObject*> Bats() const;
};

// Registers SmithJoe26 and the fields a scene fills.
void register_smith_joe26(engine::TypeRegistry& r);
