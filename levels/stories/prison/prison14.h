#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Six switches open the door, but the guard watches them. The mouse scares
// him off (he drops his paper, which shows the pattern); then the switches
// toggle, and on, off, on, off, on, off opens the door. A switch touched
// while he still watches fails.
class Prison14 : public LevelBase {
 public:
  engine::AudioClipRef doorAudio, btnAudio, scareAudio, mouseAppearAudio;
  engine::Handle<ButtonExtended> mouseBtn;  // the mouse's hiding place
  engine::Handle<engine::GameObject> mouse;
  std::vector<engine::Handle<engine::Image>> btns;  // the switches, each with a ButtonExtended
  engine::SpriteRef spriteOff, spriteOn;
  engine::Handle<engine::GameObject> head, guy, guyFace1, guyFace2;
  float guySpeed = 200;
  engine::Handle<engine::GameObject> door1, door2;
  bool isScared = false;
  engine::SpriteRef paperS2;
  engine::Handle<engine::GameObject> paper, paper2, face1, face2;

  static constexpr float kScareAfter = 0.3f, kJumpY = 50, kJumpSeconds = 0.5f, kPaperScale = 2,
                         kPaperSeconds = 0.75f, kRunToY = -5000, kFailAfter = 1;

  void Start() override;

 private:
  void MouseOut();
  void Scared();
  void SwitchTapped(engine::Image& button);
  bool PatternOpen() const;
  void SwitchesOff();
};

// Registers Prison14 and the fields a scene fills.
void register_prison14(engine::TypeRegistry& r);
