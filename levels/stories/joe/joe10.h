#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The cloud sprayed pink and tapped three times rains on the zombies, and
// each turns back into the human it was.
class Joe10 : public engine::Component {
 public:
  engine::AudioClipRef sprayAudio, bounceAudio, rainAudio;
  engine::Handle<TriggerEmitter> sprey;  // the can, with a DraggableItem
  engine::Handle<engine::Image> cloud;
  engine::Color cloudPink{1, 0.6f, 0.8f, 1};
  engine::Handle<ButtonExtended> cloudBtn;  // not interactable until the cloud is pink
  engine::Handle<engine::Image> rain;       // shown by its fill amount
  std::vector<engine::Handle<engine::GameObject>> zombies, humans;  // human i stands for zombie i
  engine::Handle<engine::Image> joeFace;
  engine::SpriteRef joeHappy;
  engine::Handle<engine::Image> sprayFX;
  int pressCount = 0;

  static constexpr int kPressesToRain = 3;
  static constexpr float kSpraySeconds = 1.5f, kWinAfter = 1;

  void Start() override;

 private:
  void Sprayed();
  void Pressed();
  void Rained();
  int turning_ = 0;  // humans still to appear
};

// Registers Joe10 and the fields a scene fills.
void register_joe10(engine::TypeRegistry& r);
