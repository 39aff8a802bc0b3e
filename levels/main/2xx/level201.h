#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// Sixteen tiles light up and go out; the pattern 0000 0010 0110 1111 wins.
class Level201 : public engine::Component {
 public:
  engine::AudioClipRef enableSound;
  engine::AudioClipRef disableSound;
  std::vector<engine::Handle<engine::Image>> btns;  // each also a ButtonExtended; index = place in the pattern
  std::vector<bool> states;
  std::vector<bool> corr;

  Level201();
  void Start() override;
  void CheckWin();

 private:
  static constexpr float kWinDelay = 1;
};

// Registers Level201 and the fields a scene fills.
void register_level201(engine::TypeRegistry& r);
