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
}  // namespace engine

// Colour memory: the watch button flashes yellow, blue, red, red, green;
// the pads pressed in that order after watching ("30221") win.
class Level230 : public engine::Component {
 public:
  std::vector<engine::AudioClipRef> sesler;  // 0 blue, 1 green, 2 red, 3 yellow
  engine::Handle<ButtonExtended> blue;
  engine::Handle<ButtonExtended> green;
  engine::Handle<ButtonExtended> red;
  engine::Handle<ButtonExtended> yellow;
  std::vector<engine::SpriteRef> blueSprites;  // 0 unlit, 1 lit
  std::vector<engine::SpriteRef> greenSprites;
  std::vector<engine::SpriteRef> redSprites;
  std::vector<engine::SpriteRef> yellowSprites;
  engine::Handle<ButtonExtended> watchBtn;
  engine::Handle<engine::Image> blueImage;
  engine::Handle<engine::Image> greenImage;
  engine::Handle<engine::Image> redImage;
  engine::Handle<engine::Image> yellowImage;
  bool startCounting = false;
  int buttonPressCount = 0;
  std::string code;
  bool isWatching = false;

  void Start() override;
  // A pad pressed: it flashes, and counts once the sequence was watched.
  void ButtonAction(engine::Image* image, const std::vector<engine::SpriteRef>& sprites, int digit);
  // Lights image after delay seconds with its sound, for 0.6 s.
  void _Action(engine::Image* image, const std::vector<engine::SpriteRef>& sprites, float delay);
  void Res();

 private:
  void Watch();
  void SetPads(bool on);
  int SoundOf(const engine::Image* image) const;

  static constexpr const char* kCode = "30221";
  static constexpr int kCodeLength = 5;
  static constexpr float kLitSeconds = 0.6f;
  static constexpr float kShowSeconds = 4.2f;
  static constexpr float kWinDelay = 1;
  static constexpr float kWrongDelay = 0.3f;
};

// Registers Level230 and the fields a scene fills.
void register_level230(engine::TypeRegistry& r);
