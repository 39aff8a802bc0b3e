/*
 * Converts points between screen, viewport and world space for an orthographic camera, with
 * viewport space as the step between the other two. It also keeps a list of enabled cameras per
 * context, filled by OnEnable() and OnDisable(), which main() searches.
 */
#include "engine/ui/camera.h"

#include <algorithm>
#include <vector>

#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/ui/screen.h"

namespace engine {

namespace {
// Enabled cameras in the order they were switched on.
const ContextStatic<std::vector<Camera*>> enabledCameras;
}  // namespace

// With several tagged cameras the one switched on first wins. Disabling and enabling a camera
// moves it to the back of the list.
Camera* Camera::main() {
  for (Camera* c : enabledCameras.get())
    if (c->isActiveAndEnabled() && !c->destroyPending() && c->gameObject().compareTag("MainCamera")) return c;
  return nullptr;
}

void Camera::OnEnable() {
  auto& list = enabledCameras.get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { std::erase(enabledCameras.get(), this); }

void Camera::setOrthographicSize(float s) {
  // A size of 0 would make worldToViewportPoint() divide by zero. NaN needs the isFinite test
  // because it passes s <= 0 as false.
  if (!isFinite(s) || s <= 0) {
    logWarning("refused an orthographic size of {} on '{}'", s, name());
    return;
  }
  orthographicSize_ = s;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
  return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

// With size 5 and aspect 2 the view is 20 by 10 units, so viewport (0.75, 0.5, 3) lies 5 units
// right of the camera's axis and 3 in front.
Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
  float h = orthographicSize_ * 2;
  float w = h * aspect();
  Transform& t = transform();
  return t.position() + t.right() * ((v.x - 0.5f) * w) + t.up() * ((v.y - 0.5f) * h) +
         t.transformDirection({0, 0, 1}) * v.z;
}

// Undoes viewportToWorldPoint() by projecting the offset on the camera's axes. A point behind the
// camera gets a negative z.
Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  float h = orthographicSize_ * 2;
  float w = h * aspect();
  Transform& t = transform();
  Vec3 d = world - t.position();
  return {Vec3::dot(d, t.right()) / w + 0.5f, Vec3::dot(d, t.up()) / h + 0.5f,
          Vec3::dot(d, t.transformDirection({0, 0, 1}))};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }
Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

}  // namespace engine
