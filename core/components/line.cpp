/*
 * Each LateUpdate refreshes the end points from their targets, then places, sizes and turns the
 * rectangle. Position and angle use world points, while the width needs the canvas scale.
 */
#include "core/components/line.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/camera.h"

Line& Line::Init(engine::GameObject& canvasRect) {
  canvas = canvasRect;
  rt = gameObject();
  return *this;
}

void Line::SetEndPosToMouse() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    engine::logWarning("Line '{}': no main camera to place the end under the mouse", name());
    return;
  }
  // This lasts only while endTarget is empty, since LateUpdate overwrites endPos from it.
  endPos = cam->screenToWorldPoint(engine::Vec3(engine::Input::get().mousePosition())).xy();
}

engine::Vec2 Line::WorldToCanvasPos(engine::Vec2 p) const {
  float s = canvas ? canvas->transform().localScale().x : 0;
  return s != 0 ? p / s : engine::Vec2{};
}

void Line::LateUpdate() {
  if (startTarget) startPos = startTarget->transform().position().xy();
  if (endTarget) endPos = endTarget->transform().position().xy();
  engine::GameObject* self = rt ? rt.get() : &gameObject();
  engine::Transform& t = self->transform();
  t.setPosition({startPos.x, startPos.y, 0});

  if (!canvas || canvas->transform().localScale().x == 0) {
    // Logged once per line, not every frame.
    if (!warned_)
      engine::logError("Line '{}': {}; its length is not set", name(),
                       canvas ? "the canvas has a zero scale" : "Init was not called with a canvas");
    warned_ = true;
  } else {
    // With a canvas scale of 0.5, points (0, 0) and (3, 4) become (0, 0) and (6, 8), so the width
    // is 10.
    float width = (WorldToCanvasPos(endPos) - WorldToCanvasPos(startPos)).length();
    t.setSizeWithCurrentAnchors(true, width);
  }

  engine::Vec2 dir = endPos - startPos;
  // Coinciding ends have no direction, so the last rotation is kept.
  if (dir.x != 0 || dir.y != 0) {
    float deg = std::atan2(dir.y, dir.x) * engine::kRad2Deg;
    t.setRotation(engine::Quat::angleAxis(deg, {0, 0, 1}));
  }
}
