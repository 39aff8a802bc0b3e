#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// One shot before the wolf attacks: through the three hearts it wins; the
// wolf hit, or the time run out, loses.
class Joe14 : public engine::Component {
 public:
  engine::AudioClipRef arrowReleaseAudio, hitAudio;
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappy;
  engine::Handle<engine::Image> heart;  // turns black when the wolf is hit
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::GameObject> arrow;  // with a TriggerEmitter
  engine::Handle<engine::GameObject> wolf;   // with an Image
  engine::Handle<engine::GameObject> joe;
  float arrowSpeed = 500;  // units a second
  float waitTime = 3;      // seconds before the wolf attacks
  float timer = 0;
  int count = 0;  // hearts hit
  bool over = false, resetted = false;

  static constexpr int kHearts = 3;
  static constexpr float kFlyTo = 5000, kAttackSeconds = 0.5f, kFadeSeconds = 0.75f, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Shoot();
  void Hit(engine::Collider2D& c);
  void Res();
};

// Registers Joe14 and the fields a scene fills.
void register_joe14(engine::TypeRegistry& r);
