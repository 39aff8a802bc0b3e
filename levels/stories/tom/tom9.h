#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class TypeRegistry;
}  // namespace engine

// The smell slider pushed to the top wakes Tom; the smell picture fills
// with it.
class Tom9 : public engine::Component {
 public:
  engine::AudioClipRef miyavAudio, smellAudio;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Image> image;  // its fill follows the slider
  engine::Handle<engine::GameObject> tomSleeling, tomAwake;

  static constexpr float kWakeAt = 0.98f, kWinAfter = 1.5f;

  void Update() override;

  // Bound by the scene to the slider's press and release.
  void PlayAudio();
  void StopAudio();

 private:
  bool over = false;
};

// Registers Tom9, the fields a scene fills and the methods it binds.
void register_tom9(engine::TypeRegistry& r);
