/*
 * Fits a root canvas to the screen. refresh() works out its size, scale, rotation and position
 * from the screen, scaleFactor() and, in camera mode, the event camera. The setters that accept
 * their value, Awake(), OnEnable() and LateUpdate() all end in it, so transform values set by hand
 * on such a canvas are overwritten. Nested and world-space canvases keep their own transform.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"

namespace engine {

void Canvas::setRenderMode(RenderMode m) {
  renderMode_ = m;
  refresh();
}

void Canvas::setWorldCamera(Camera* c) {
  worldCamera_ = c;
  refresh();
}

void Canvas::setPlaneDistance(float d) {
  if (!isFinite(d)) {
    logWarning("refused a plane distance of {} on '{}'", d, name());
    return;
  }
  planeDistance_ = d;
  refresh();
}

void Canvas::setScaleWithScreenSize(bool on) {
  scaleWithScreenSize_ = on;
  refresh();
}

void Canvas::setReferenceResolution(Vec2 r) {
  // scaleFactor() divides by both sides and takes a logarithm, so each must be above zero.
  if (!isFinite(r) || r.x <= 0 || r.y <= 0) {
    logWarning("refused a reference resolution of {} x {} on '{}'", r.x, r.y, name());
    return;
  }
  referenceResolution_ = r;
  refresh();
}

void Canvas::setMatchWidthOrHeight(float m) {
  if (!isFinite(m)) {
    logWarning("refused a width/height match of {} on '{}'", m, name());
    return;
  }
  match_ = clamp01(m);
  refresh();
}

float Canvas::scaleFactor() const {
  if (!scaleWithScreenSize_) return 1;
  Vec2 s = Screen::size();
  // Blend on a log scale so that halving one side and doubling the other
  // meet in the middle at 1.
  float lw = std::log2(s.x / referenceResolution_.x);
  float lh = std::log2(s.y / referenceResolution_.y);
  // On a 1920 x 540 screen with a 960 x 1080 reference the logs are 1 and -1: match 0 gives 2,
  // match 1 gives 0.5 and match 0.5 gives 1.
  return std::exp2(lerp(lw, lh, match_));
}

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return false;
  return true;
}

// Does not stop at the nearest canvas above, but climbs on to the outermost one.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (Canvas* c = p->getComponent<Canvas>()) root = c;
  return root;
}

Camera* Canvas::eventCamera() const {
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = worldCamera_.get()) return c;
  return Camera::main();
}

void Canvas::refresh() {
  // Setters may run while the object is inactive; OnEnable() then applies what they stored.
  if (!gameObject().activeInHierarchy() || !isRootCanvas()) return;
  if (renderMode_ == RenderMode::WorldSpace) return;
  Camera* cam = nullptr;
  if (renderMode_ == RenderMode::ScreenSpaceCamera) {
    cam = eventCamera();
    // Without a camera it behaves as an overlay, as a phone shows it.
  }
  Transform& t = transform();
  Vec2 screen = Screen::size();
  float k = scaleFactor();
  t.setAnchorMin({0, 0});
  t.setAnchorMax({0, 0});
  t.setPivot({0.5f, 0.5f});
  // Dividing by k offsets the scale set below: 1920 pixels at k = 2 give 960 canvas units, which
  // still fill the screen.
  t.setSizeDelta(screen / k);
  if (!cam) {
    t.setRotation(Quat::identity());
    t.setLocalScale({k, k, k});
    t.setPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    return;
  }
  Transform& ct = cam->transform();
  // World units per canvas unit. With size 5, a screen 1000 high and k = 2 this is 0.02, and the
  // canvas height of 500 units spans the full 10 units of the view.
  float s = 2 * cam->orthographicSize() * k / screen.y;
  t.setRotation(ct.rotation());
  t.setLocalScale({s, s, s});
  t.setPosition(ct.position() + ct.transformDirection({0, 0, 1}) * planeDistance_);
}

// The screen-space form only moves the origin to the screen's centre and leaves the scale out: on
// 800 x 600, (500, 300) becomes (100, 0). The other form undoes canvasToScreenPoint(), and returns
// zero for a zero scale rather than dividing by it.
Vec2 Canvas::screenToCanvasPoint(Vec2 screen, bool isScreenSpace) const {
  if (isScreenSpace) return screen - Screen::size() * 0.5f;
  const Transform& t = transform();
  float sx = t.localScale().x;
  if (sx == 0) return {};
  return (screen - t.anchoredPosition()) / sx;
}

// Applies the x scale to both axes: at scale 2 and anchored position (400, 300), the point (50, 0)
// lands on (500, 300).
Vec2 Canvas::canvasToScreenPoint(Vec2 p) const {
  const Transform& t = transform();
  return p * t.localScale().x + t.anchoredPosition();
}

void Canvas::Awake() {
  transform().setIsRect(true);
  refresh();
}

void Canvas::OnEnable() { refresh(); }
// Repeated each frame because the screen size or the camera can change without a call to any
// setter here.
void Canvas::LateUpdate() { refresh(); }

}  // namespace engine
