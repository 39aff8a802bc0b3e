#pragma once

#include <map>
#include <string>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class AudioSource;
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// A closed matchbox and a balloon: slide the box open to the left, strike
// the match on the box's striking surface ("Player"), then touch the
// balloon ("Enemy") with the burning match.
class Level81_other : public engine::Component {
 public:
  // The box opens on a drag from its press strictly between these angles
  // (0 up, -90 left) longer than this share of the screen.
  static constexpr float kAngleMin = -132;
  static constexpr float kAngleMax = -45;
  static constexpr float kMinLength = 0.07f;
  static constexpr float kWinDelay = 3;

  engine::AudioClipRef fareSound;
  engine::AudioClipRef kibritCakmaSound;
  engine::AudioClipRef kutuAcmaSound;
  engine::AudioClipRef topPatlamaSound;
  engine::Handle<TriggerEmitter> kibrit;  // hidden until the box opens
  engine::SpriteRef kibritBurning;
  engine::Handle<ButtonExtended> kibirtKutusu;
  engine::Handle<engine::Image> bg;
  engine::SpriteRef kibritKutusuOpen;
  bool kibirtKutusuHolding = false;
  engine::Vec2 kibritKutusuStartVec{};
  bool over = false;
  bool isKibritBurning = false;
  // One source on the level's object per clip name.
  std::map<std::string, engine::AudioSource*> sounds;

  // The pointer now, in viewport units, from where the box was pressed.
  engine::Vec2 kiritKutusuVec() const;

  void Start() override;
  void Update() override;

  // Restarts the clip on its own source; other clips play on.
  void PlayOneShotSound(const engine::AudioClipRef& sound);
  // Called by the pop animation's event.
  void PlayFareDusme();

 private:
  void MatchTouched(engine::Collider2D& other);
};

// Registers Level81_other and the fields a scene fills.
void register_level81_other(engine::TypeRegistry& r);
