#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Image;
class Transform;
class TypeRegistry;
}  // namespace engine

// On the clock's hour hand: turn it back towards twelve and time goes back,
// the burnt food is good again and the girl smiles.
class Level90_Akrep : public engine::Component {
 public:
  engine::Handle<engine::GameObject> corrParent;
  engine::Handle<engine::GameObject> yanik;  // the burnt food
  engine::Handle<engine::Image> tava;
  engine::SpriteRef tavaNice;
  engine::Handle<engine::Image> girl;
  engine::SpriteRef girlSmile;
  engine::AudioClipRef tamSes;
  engine::AudioClipRef gulSes;
  engine::Handle<engine::AudioSource> _as;  // ticking while held
  engine::Handle<ButtonExtended> btn;
  engine::Vec2 dragStartPos{};  // the hand's pivot in screen pixels
  bool dragging = false;
  bool over = false;

  float goalAngle = -45;
  float smileDelay = 1;
  float winDelay = 1.5f;

  void Start() override;
  void Update() override;

 private:
  void GoalReached();
};

// Registers Level90_Akrep and the fields a scene fills.
void register_level90_akrep(engine::TypeRegistry& r);
