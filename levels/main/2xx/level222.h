#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A catapult throws stones at a castle: a plain stone only smokes and the
// next one is loaded; touched by the torch first, the next stone flies
// aflame and brings the castle down.
class Level222 : public engine::Component {
 public:
  engine::AudioClipRef throwSound;
  engine::AudioClipRef hitSound;
  engine::AudioClipRef collapseSound;
  float shootSpeed = 0.75f;  // seconds of a stone's flight
  float reloadTime = 0.5f;  // seconds from a plain throw to the next stone
  engine::Handle<ButtonExtended> btn;  // fire
  engine::Handle<engine::GameObject> stoneStartPos;  // released here; its sibling index layers the stones
  engine::Handle<engine::GameObject> stoneStartPosLow;  // a loaded stone waits here
  engine::Handle<engine::GameObject> fire;  // at the catapult, once the torch touched
  engine::Handle<engine::GameObject> stoneTargetPos;  // the impact at the castle
  engine::TemplateRef stonePrefab;  // its first child is the flame
  engine::TemplateRef expPrefab;  // a flaming hit
  engine::TemplateRef expSmokePrefab;  // a plain hit
  engine::Handle<engine::Image> catapult;
  std::vector<engine::SpriteRef> catapultSprites;  // [0] loaded, [1] thrown
  engine::Handle<TriggerEmitter> torch;
  engine::Handle<engine::GameObject> castle;
  engine::Handle<engine::GameObject> castleDestroyed;
  bool isFlamed = false;
  bool canShoot = true;
  engine::Handle<engine::GameObject> curStone;

  void Start() override;
  // A new stone in the catapult.
  void Reload();
  void Shoot();

 private:
  void ShowCatapult(std::size_t sprite);
  void Impact(engine::GameObject* stone, bool flaming);
  engine::GameObject* Make(const engine::TemplateRef& what, const engine::Handle<engine::GameObject>& at,
                           const char* field);

  static constexpr float kCollapseDelay = 0.5f;
  static constexpr float kWinDelay = 1.5f;
};

// Registers Level222 and the fields a scene fills.
void register_level222(engine::TypeRegistry& r);
