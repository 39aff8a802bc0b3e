#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/tween.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Button;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A mouse, a goal and a maze of gates. A tapped gate turns open or shut; Go
// sends the mouse along a fixed route that branches on four of the gates.
// It must reach the goal without touching anything else; a touch sends it
// back to the start with the gates as they are.
class Level135 : public engine::Component {
 public:
  engine::AudioClipRef blockSes;  // a gate turning
  engine::Handle<engine::GameObject> canvas;
  float speed = 10;  // canvas widths per second; world units per second once started
  engine::Handle<engine::Button> goBtn;
  engine::Handle<TriggerEmitter> mouse;
  std::vector<engine::Handle<engine::GameObject>> points;  // indices 1 to 14 are the route
  std::vector<bool> blockOpen;                             // per gate, shut at start
  std::vector<engine::Handle<ButtonExtended>> blocks;      // 0, 1, 3 and 8 steer the route
  engine::tween::TweenRef t;                               // the running move
  engine::Vec2 mouseStartPos;

  void Start() override;

 private:
  void GatePressed(int i);
  void Go();
  void Move(int p);
  void Next(int p);
  bool IsOpen(int gate) const;
  void Touched(engine::Collider2D& other);
  void Fail();

  engine::Handle<engine::AudioSource> audio_;
  bool running_ = false;  // a trip is on its way
  bool over_ = false;
};

// Registers Level135 and the fields a scene fills.
void register_level135(engine::TypeRegistry& r);
