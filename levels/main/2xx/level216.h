#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// Nine light switches, the middle one (4) on at the start; the pattern
// 000 110 111 wins.
class Level216 : public engine::Component {
 public:
  std::vector<engine::Handle<ButtonExtended>> btns;  // the switches in index order
  engine::SpriteRef off;
  engine::SpriteRef on;
  std::vector<bool> states;
  engine::AudioClipRef turnOnSound;
  engine::AudioClipRef turnOffSound;
  std::vector<bool> correctAnswer;

  Level216();
  void Start() override;
  void CheckWin();

 private:
  static constexpr std::size_t kStartsOn = 4;
  static constexpr float kWinDelay = 1;
};

// Registers Level216 and the fields a scene fills.
void register_level216(engine::TypeRegistry& r);
