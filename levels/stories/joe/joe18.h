#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Button;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Two wolves and a zombie close in on Joe. The reticle bobs up and down;
// shot, the arrow hits what is in it: the wolves fall, the zombie shrugs it
// off, and the cage's lock frees the dog, which kills the zombie.
class Joe18 : public engine::Component {
 public:
  engine::AudioClipRef arrowReleaseAudio, wolfAudio, skelAudio, lockAudio, dogAudio;
  engine::Handle<engine::Button> shootBtn;
  engine::Handle<TriggerEmitter> target;  // the reticle
  float targetMaxY = 530;
  float targetSpeed = 1;  // seconds a sweep
  float wolfSpeed = 200, zombieSpeed = 100;
  engine::Handle<engine::GameObject> wolf1, wolf2, zombie, zombieDead;
  engine::Handle<engine::GameObject> cageClosed, cageOpen;
  engine::Handle<engine::GameObject> dog, joe;
  std::vector<engine::Handle<engine::GameObject>> items;  // drawn by height
  engine::Handle<engine::GameObject> arrow;
  float arrowSpeed = 750;
  engine::Vec2 arrowPos{};
  engine::Handle<engine::GameObject> arrowParent;
  std::vector<engine::Handle<engine::GameObject>> touches;  // inside the reticle now
  bool over = false, resetted = false;

  static constexpr float kShotSeconds = 0.25f, kDogSeconds = 0.75f, kDogBarkAfter = 0.2f, kWinAfter = 1.5f;

  void Start() override;
  void Update() override;
  void CheckWin();

 private:
  enum class Hit { None, Wolf1, Wolf2, Zombie, Cage };
  void Shoot();
  void Arrived(Hit hit);
  void FreeDog();
  bool Touching(const engine::Handle<engine::GameObject>& h) const;
  void Res();
};

// Registers Joe18 and the fields a scene fills.
void register_joe18(engine::TypeRegistry& r);
