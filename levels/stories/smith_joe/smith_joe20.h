#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A panel of buttons, each turning its line between two angles. With the
// first seven lines at their second angle the main button turns green, and
// pressing it wins.
class SmithJoe20 : public LevelBase {
 public:
  engine::AudioClipRef greenAudio;
  float moveSpeed = 50;  // degrees per second
  std::vector<engine::Handle<ButtonExtended>> btns;
  std::vector<engine::Handle<engine::GameObject>> lines;  // one per button
  std::vector<bool> isBtn;     // built at the start: the line is at (or turning to) its second angle
  std::vector<float> angles;   // built at the start: each line's first angle
  std::vector<float> angles2;  // each line's second angle
  engine::Handle<ButtonExtended> mainBtn;
  engine::SpriteRef btnRed, btnGreen;

  // Only these first lines count.
  static constexpr std::size_t kCounted = 7;

  void Start() override;
  void CheckWin();

 private:
  void Pressed(std::size_t i);
  void Turned(std::size_t i);
};

// Registers SmithJoe20 and the fields a scene fills.
void register_smith_joe20(engine::TypeRegistry& r);
