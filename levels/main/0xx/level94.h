#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Collider2D;
class Rigidbody2D;
class TypeRegistry;
}  // namespace engine

// Steer the cat onto the target with four arrow buttons, held as long as
// the cat should walk; several may be held at once.
class Level94 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<engine::Rigidbody2D> cat;  // its object carries a TriggerEmitter
  float speed = 5;                          // canvas widths per second, in world units once started
  engine::Handle<ButtonExtended> btnL;
  engine::Handle<ButtonExtended> btnR;
  engine::Handle<ButtonExtended> btnD;
  engine::Handle<ButtonExtended> btnU;
  bool over = false;
  engine::Handle<engine::AudioSource> AS;
  bool leftPressing = false;
  bool rightPressing = false;
  bool upPressing = false;
  bool downPressing = false;

  void Start() override;
  void Update() override;

 private:
  void Reached(engine::Collider2D& other);
};

// Registers Level94 and the fields a scene fills.
void register_level94(engine::TypeRegistry& r);
