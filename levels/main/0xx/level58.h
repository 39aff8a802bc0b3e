#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class AudioSource;
class Button;
class TypeRegistry;
}  // namespace engine

// A car drives towards a sign counting down from 3: three taps break the
// sign before it reaches 0, and the car gets through. A sign still whole at
// 0 stops the car and the level starts over.
class Level58 : public engine::Component {
 public:
  engine::SpriteRef sayac3, sayac2, sayac1, sayac0;
  engine::Handle<engine::Button> sayac;  // the sign
  engine::Handle<engine::GameObject> broken, catlak1, catlak2;
  engine::AudioClipRef catlamaAudio1, catlamaAudio2, catlamaAudio3;
  int count = 3;
  engine::Handle<engine::Button> araba;  // the car, with its own audio source
  engine::Vec2 arabaStartPos{};

  static constexpr float kDriveX = 367;
  static constexpr float kDriveSeconds = 4.5f;

  void Start() override;
  void Res();

 private:
  void SignTapped();
  void CarTapped(engine::Button& car);
  void ShowSign(const engine::SpriteRef& sprite);

  engine::Handle<engine::AudioSource> audio_;
};

// Registers Level58 and the fields a scene fills.
void register_level58(engine::TypeRegistry& r);
