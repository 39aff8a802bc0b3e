#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class RawImage;
}

// Scrolls a raw image's texture at a steady speed.
class RawImageAnimator : public engine::Component {
 public:
  engine::Vec2 speed{};  // texture units per second
  engine::Handle<engine::RawImage> im;  // the object's own when left empty

  void Start() override;
  void Update() override;
};
