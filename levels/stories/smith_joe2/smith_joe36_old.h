#pragma once

#include <map>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class TypeRegistry;
struct Collision2D;
}  // namespace engine

// The earlier form of the building level: Joe and up to three enemies are
// gravity bodies that walk while they stand on a floor line and turn at the
// walls (the enemies also at each other). A tapped line goes, and whoever
// stood on it drops. Joe reaching Smith wins; Joe meeting an enemy loses.
class SmithJoe36OLD : public LevelBase {
 public:
  float speed = 100;  // world units per second
  std::vector<engine::Handle<engine::Rigidbody2D>> enemies;  // at most three; each carries a TriggerEmitter
  engine::Handle<engine::Rigidbody2D> joe;                   // carries a TriggerEmitter
  std::map<const engine::Rigidbody2D*, int> floorTouches;    // floor lines each walker touches now
  std::vector<bool> isEnemyRight;
  bool isJoeRight = true;

  void Start() override;
  void FixedUpdate() override;

 private:
  static constexpr int kMaxEnemies = 3;  // the direction table's size
  void Step(engine::Rigidbody2D& walker, bool right, bool picturesFaceLeft);
  void JoeMeets(const engine::Collision2D& c, bool enter);
  void EnemyMeets(int i, const engine::Collision2D& c, bool enter);
};

// A floor line that goes at a tap: its collider off at once, the line
// shrinking sideways to nothing.
class SmithJoe216Line : public engine::Component {
 public:
  engine::Handle<engine::Collider2D> coll;  // its own, taken at start

  void Start() override;

 private:
  void Pressed();
};

// Registers SmithJoe36OLD, SmithJoe216Line and the fields a scene fills.
void register_smith_joe36_old(engine::TypeRegistry& r);
