#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Joe led into the vampires' area makes them follow him for good and frees
// Smith; Smith at the door wins while both vampires are out of their area.
// A vampire on Joe, or Joe back in the area, fails.
class SmithJoe16 : public LevelBase {
 public:
  engine::Handle<TriggerEmitter> vamp1, vamp2;
  bool isVamp1Far = false, isVamp2Far = false;  // out of "vampireAreaTrig"
  bool isFollowing = false;
  float vampSpeed = 200;
  engine::Handle<TriggerEmitter> joe;    // also carries a draggable
  engine::Handle<TriggerEmitter> smith;  // also carries a draggable, off at the start
  engine::Handle<engine::GameObject> vamp1RT, vamp2RT, joeRT;
  engine::Handle<engine::GameObject> smithTarget;

  bool isVampFar() const { return isVamp1Far && isVamp2Far; }

  void Start() override;
  void Update() override;

 private:
  void JoeIn(engine::Collider2D& other);
  void SmithIn(engine::Collider2D& other);
  void StopDrags();
};

// Registers SmithJoe16 and the fields a scene fills.
void register_smith_joe16(engine::TypeRegistry& r);
