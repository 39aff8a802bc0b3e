#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Through the dark cave torch by torch: the burning torch the player carries
// lights the next one on the wall, which is carried on, until the last
// reaches the exit. A torch that touches a hazard fails.
class CaptainMary15 : public LevelBase {
 public:
  // torch1 is carried at the start; each torch's first child is its flame.
  engine::Handle<TriggerEmitter> torch1, torch2, torch3;
  engine::SpriteRef on, off;
  engine::Handle<DraggableItem> draggableItem;  // carries the burning torch
  engine::Handle<engine::GameObject> bg;
  engine::Vec2 bgPos{};

  void Start() override;
  void LateUpdate() override;

 private:
  void Touched(TriggerEmitter& carried, engine::Collider2D& other, const char* hazard, const char* next);
  void Burnt();
  void PassFire(TriggerEmitter& from, engine::Collider2D& to);
  engine::Routine TakeUp(engine::Handle<engine::GameObject> torch);
};

// Registers CaptainMary15 and the fields a scene fills.
void register_captain_mary15(engine::TypeRegistry& r);
