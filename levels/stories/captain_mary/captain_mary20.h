#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The haunted chest: dress Mary as a pirate (eye patch, hat, neckerchief;
// the hat and the neckerchief must be shot down first), then shoot the chest
// with her swinging gun. The ghost flees from a true pirate and attacks
// anyone else.
class CaptainMary20 : public LevelBase {
 public:
  engine::AudioClipRef ghostAudio, openAudio, fallAudio, bulletAudio;
  engine::TemplateRef bulletPrefab;  // named with "Bullet", with a collider
  float bulletSpeed = 250;
  engine::Handle<engine::GameObject> arm;  // with the gun; it swings
  float armZMax = 62;
  float floorY = -303;  // where a shot-down piece lands
  engine::Handle<TriggerEmitter> hat, eyePatch, neck;  // the hat and the neckerchief carry a DraggableItem
  engine::Handle<TriggerEmitter> chestClosed;
  engine::Handle<engine::GameObject> chestOpen;  // hidden
  engine::Handle<engine::GameObject> ghost;      // hidden
  engine::Handle<engine::GameObject> maryBody;
  float armMoveDur = 1;  // one swing
  engine::Handle<ButtonExtended> button;  // fires
  engine::Handle<engine::GameObject> face1, face2, face3;  // normal, frightened, glad
  engine::Handle<engine::GameObject> bulletPos;            // the muzzle; it turns with the arm

  static constexpr float kRange = 5000, kReload = 1;

  void Start() override;

 private:
  void Fire();
  void Dress(TriggerEmitter& piece, engine::Collider2D& other, const char* slot, bool shootable);
  void ShotDown(TriggerEmitter& piece);
  void Opened(engine::Collider2D& other);
};

// Registers CaptainMary20 and the fields a scene fills.
void register_captain_mary20(engine::TypeRegistry& r);
