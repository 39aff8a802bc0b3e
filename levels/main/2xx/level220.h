#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Image;
class TypeRegistry;
}

// Tap the three apples: each falls on the lion cub, and after the third the
// mother lion comes.
class Level220 : public engine::Component {
 public:
  engine::AudioClipRef appleFallSound;
  engine::AudioClipRef appleCrashSound;
  engine::AudioClipRef motherLionSound;
  engine::Handle<ButtonExtended> apple1;
  engine::Handle<ButtonExtended> apple2;
  engine::Handle<ButtonExtended> apple3;
  engine::Handle<engine::GameObject> appleTarget;  // where an apple lands, on the cub
  engine::Handle<engine::Image> lionImage;          // the cub
  engine::Handle<engine::GameObject> lionHit;       // the hit mark, hidden at the start
  std::vector<engine::SpriteRef> lionSprites;       // the cub after one, two and three apples
  engine::Handle<engine::GameObject> motherLion;
  engine::Handle<engine::GameObject> motherLionTarget;  // where the mother stops
  int appleCnt = 0;                                     // apples landed

  void Start() override;
  void AppleTapped(ButtonExtended& apple);
  void Success();

 private:
  void Landed();

  static constexpr float kDestroyAfter = 1.1f;
  static constexpr float kFallSeconds = 1;
  static constexpr float kHitSeconds = 0.3f;
  static constexpr float kMotherSeconds = 1.5f;
  static constexpr float kWinDelay = 2.3f;
  static constexpr int kApples = 3;
  static constexpr const char* kSeq = "seq";
};

// Registers Level220 and the fields a scene fills.
void register_level220(engine::TypeRegistry& r);
