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

// The lighter from the drawer brought to this object (the candle) lights it
// (its first child shows) and wins. The television is only a distraction.
// No fail.
class Fitness6 : public LevelBase {
 public:
  engine::AudioClipRef openDrawerAudio, openTVAudio;
  engine::Handle<ButtonExtended> drawer1;     // closed
  engine::Handle<engine::GameObject> drawer2;  // open, with the lighter
  engine::Handle<engine::GameObject> face1, face2;
  engine::Handle<ButtonExtended> tv;  // its image turns white when it is on

  void Start() override;

 private:
  void Lit(engine::Collider2D& other);
};

// Registers Fitness6 and the fields a scene fills.
void register_fitness6(engine::TypeRegistry& r);
