#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Label;
class TypeRegistry;
}  // namespace engine

// Ten numbered buttons tapped in order within five seconds; after the sixth
// tap the seventh and eighth buttons swap places.
class Level215 : public engine::Component {
 public:
  engine::AudioClipRef timerSound;
  engine::Handle<engine::Label> timerText;
  std::vector<engine::Handle<ButtonExtended>> btns;  // in press order
  float timerMax = 5;
  float timer = 0;
  int lastClickedButton = -1;
  bool over = false;
  engine::Vec2 pos7{};
  engine::Vec2 pos8{};

  void Start() override;
  void Update() override;
  void Res();

 private:
  void Pressed(int i, ButtonExtended& button);
  void Place(std::size_t button, engine::Vec2 at);

  static constexpr int kSwapAfter = 5;
  static constexpr float kWinDelay = 1;
};

// Registers Level215 and the fields a scene fills.
void register_level215(engine::TypeRegistry& r);
