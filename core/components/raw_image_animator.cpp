/*
 * Shifts the image's uv rectangle by speed times the frame's delta time, leaving its size alone.
 */
#include "core/components/raw_image_animator.h"

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/ui/raw_image.h"

void RawImageAnimator::Start() {
  if (!im) im = getComponent<engine::RawImage>();
  if (!im) engine::logWarning("RawImageAnimator '{}': no raw image to scroll", name());
}

void RawImageAnimator::Update() {
  engine::RawImage* r = im.get();
  if (!r) return;
  float dt = context().time().deltaTime;
  engine::Rect uv = r->uvRect();
  // A speed of 0.5 over 0.02 seconds adds 0.01.
  uv.x += speed.x * dt;
  uv.y += speed.y * dt;
  r->setUvRect(uv);
}
