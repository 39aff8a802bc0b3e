#pragma once

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Digging for the treasure: drag the digger somewhere and let go, and he
// digs where he stands. Over the treasure spot the hole is good and wins;
// anywhere else he spins down his bad hole and the level fails.
class CaptainMary10 : public LevelBase {
 public:
  engine::Handle<DraggableItem> guy;        // his object also carries a TriggerEmitter
  engine::Handle<engine::GameObject> arm;   // the digging arm
  engine::TemplateRef holePrefab;           // an image
  engine::Handle<engine::GameObject> holePos;  // at his feet
  bool isTouching = false;                  // he stands on the treasure spot
  engine::SpriteRef holeGood, holeBad;
  float minDist = 20;  // the least drag that starts digging
  engine::Vec2 startPos{};

  static constexpr float kDigSwing = 0.5f, kFadeIn = 4;
  static constexpr int kSwings = 8;

  void Start() override;

 private:
  void Dropped();
  void Dig(engine::GameObject& hole, bool good);
};

// Registers CaptainMary10 and the fields a scene fills.
void register_captain_mary10(engine::TypeRegistry& r);
