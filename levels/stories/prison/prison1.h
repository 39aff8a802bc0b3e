#pragma once

#include <functional>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class SwipeableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Andy's two prison photos: the camera must catch the first pose, then,
// after a swipe, the second. The pose shown at the press counts; a photo of
// the wrong pose fails once its flash has faded.
class Prison1 : public LevelBase {
 public:
  engine::AudioClipRef swoshAudio, photoAudio;
  engine::Handle<engine::Image> darkness2;
  engine::Handle<engine::GameObject> photo, photo2;
  engine::Handle<engine::Image> flash;
  engine::Handle<ButtonExtended> cam;
  bool camPressed = false;
  engine::Handle<SwipeableItem> guy1, guy2;

  static constexpr float kFlashSeconds = 0.75f, kDarkenSeconds = 0.5f, kPhotoSeconds = 1, kPhoto2Delay = 0.2f,
                         kWinAfter = 1.5f;

  void Start() override;

 private:
  void CamPressed();
  void Flash(std::function<void()> done);
  void ShowPhotos();
};

// Registers Prison1 and the fields a scene fills.
void register_prison1(engine::TypeRegistry& r);
