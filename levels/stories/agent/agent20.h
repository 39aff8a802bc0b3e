#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class RotateableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
struct Collision2D;
class GameObject;
class Image;
class Rigidbody2D;
class TypeRegistry;
}  // namespace engine

// Eddie fires at the agent each time his bullet has left the screen. Bent
// back the agent lets it pass; boxes stacked into a shield send it back to
// Eddie, which wins; a bullet in the agent's body fails.
class Agent20 : public LevelBase {
 public:
  engine::AudioClipRef dieAudio, agentDownAudio, agentUpAudio, bulletHitMetalAudio, bulletAudio;
  bool isUp = true;  // the agent stands upright
  std::vector<engine::Handle<engine::Rigidbody2D>> boxes;  // kinematic until first dragged
  std::vector<engine::Handle<DraggableItem>> boxesDI;       // taken when the scene starts
  std::vector<engine::Handle<engine::Collider2D>> boxesC;   // taken when the scene starts
  engine::Handle<TriggerEmitter> bullet;
  engine::Handle<engine::GameObject> bulletRT;  // taken when the scene starts
  engine::Handle<engine::GameObject> bulletPos;  // the muzzle
  float bulletSpeed = 150;                       // canvas units per second
  engine::Handle<RotateableItem> agentBody;      // its object carries a ButtonExtended
  std::vector<engine::Handle<engine::GameObject>> agentsad;
  engine::Handle<engine::GameObject> agentHappy;
  engine::Handle<engine::GameObject> eddie;  // with an image
  engine::SpriteRef eddieDead;
  int count = 0;  // box contacts now, once from each box of a pair

  static constexpr float kFirstShot = 2, kReach = 5000, kBentAngle = -50, kUpAngle = -20;
  static constexpr float kOnTop = 75, kAbove = 100, kShieldContacts = 3;
  static constexpr float kEddieJump = 150, kEddieJumpSeconds = 0.5f, kEddieTurn = 90, kEddieTurnSeconds = 1;
  static constexpr float kWinAfter = 2.5f;

  void Start() override;
  void Update() override;
  void Shoot();

 private:
  void Fly(float toX);
  void OnBoxHit(engine::Rigidbody2D& box, const engine::Collision2D& c);
  void OnBullet(engine::Collider2D& other);
  void EddieFalls();
};

// Registers Agent20 and the fields a scene fills.
void register_agent20(engine::TypeRegistry& r);
