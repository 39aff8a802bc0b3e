#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class SwipeableItem;

namespace engine {
class AudioSource;
class Camera;
class Image;
class TypeRegistry;
}  // namespace engine

// A sad man at a tear-off calendar, two days before his birthday: two pages
// torn off by swipes, in any order, make him happy. The clock's minute hand
// turns under the finger (ticking while held) and changes nothing.
class Level273 : public engine::Component {
 public:
  static constexpr int kPagesToTear = 2;
  static constexpr float kFlySeconds = 1;
  static constexpr float kWinDelay = 1;

  engine::AudioClipRef ses2;                  // a tearing page
  engine::Handle<engine::GameObject> canvas;  // the scene's; nothing reads it
  std::vector<engine::Handle<SwipeableItem>> pages;
  engine::Handle<engine::Image> pageRipped;  // resting as the scene places it
  engine::Handle<engine::GameObject> guySad;
  engine::Handle<engine::GameObject> guyHappy;
  engine::Handle<engine::AudioSource> ses;        // the clock's ticking
  engine::Handle<engine::GameObject> yelkovan;  // the minute hand, with a ButtonExtended
  engine::Camera* cam = nullptr;
  bool over = false;
  bool pressing = false;
  int count = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Torn(SwipeableItem& page);

  engine::Vec3 ripPos_{};
  engine::Color ripColor_{};
};

// Registers Level273 and the fields a scene fills.
void register_level273(engine::TypeRegistry& r);
