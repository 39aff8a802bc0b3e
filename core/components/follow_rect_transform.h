#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

// Keeps one UI item at a fixed offset from another; the offset is taken
// afresh each time the component is switched on.
class FollowRectTransform : public engine::Component {
 public:
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> followTarget;
  engine::Vec2 offset{};  // followTarget - target, anchored positions

  void OnEnable() override;
  void LateUpdate() override;
};
