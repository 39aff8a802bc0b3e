#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// A llama that wants to spit at a boy who dodges. Five taps on the cloud
// make it rain; once the rain has passed the boy he holds up his umbrella,
// and only then does the spit (a tap on the llama) hit him.
class Level225 : public engine::Component {
 public:
  engine::AudioClipRef lamaSpitSound;
  engine::AudioClipRef umbrellaUpSound;
  engine::AudioClipRef cloudSound;
  engine::AudioClipRef angryBoySound;
  engine::Handle<ButtonExtended> cloud;
  engine::Handle<engine::Image> cloudImage;
  std::vector<engine::SpriteRef> cloudSprites;  // the cloud after tap 1 to 5
  engine::Handle<engine::GameObject> rain;      // the scene moves it once shown
  engine::Handle<ButtonExtended> lama;
  engine::Handle<engine::Image> lamaImage;
  engine::SpriteRef lamaHappySprite;
  engine::Handle<engine::GameObject> spit;
  engine::Handle<engine::GameObject> spitTarget1;  // where a spit that misses ends
  engine::Handle<engine::GameObject> spitTarget2;  // where a spit that hits the boy ends
  engine::Handle<engine::Image> boyImage;
  std::vector<engine::SpriteRef> boySprites;  // 0 umbrella raised, 1 hit by the spit
  engine::Handle<engine::GameObject> rainRef;  // the world x the rain must pass

  void Start() override;
  void Update() override;
  void Success();

 private:
  void CloudTapped();
  void LamaTapped();
  bool BoyShows(std::size_t sprite) const;

  int cloudSpriteIndex = 0;
  engine::Vec3 spitStartPos{};
  bool isRainingOnBoy = false;

  static constexpr int kRainAt = 5;
  static constexpr float kSpitSeconds = 0.7f;
  static constexpr float kWinAfter = 1;
};

// Registers Level225 and the fields a scene fills.
void register_level225(engine::TypeRegistry& r);
