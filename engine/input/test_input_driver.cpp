/*
 * Acts as an input source driven by calls: touch calls and setters change stored state, and poll()
 * hands that state to Input. Gestures such as tap(), drag() and pinch() alternate such changes
 * with step(), so that each stage gets a frame of its own. Bad calls, such as moving a finger that
 * is not down, throw instead of being ignored.
 */
#include "engine/input/test_input_driver.h"

#include <cmath>
#include <stdexcept>

#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_utility.h"

namespace engine {

TestInputDriver::TestInputDriver(Context& ctx) : ctx_(&ctx) {
  EventSystem::of(ctx);
  Input::of(ctx).setSource(this);
}

TestInputDriver::~TestInputDriver() {
  // Another source set in the meantime is left in place. The context must still exist here, as it
  // is used to find the Input.
  Input& in = Input::of(*ctx_);
  if (in.source() == this) in.setSource(nullptr);
}

Vec2 TestInputDriver::screenPointOf(const GameObject& g) {
  const Transform& t = g.transform();
  if (t.isRect()) {
    Canvas* root = nullptr;
    // The walk goes on to the top and keeps the last canvas found, so nested canvases resolve to
    // the outermost one.
    for (const GameObject* p = &g; p; p = p->parent())
      if (Canvas* c = p->getComponent<Canvas>()) root = c;
    if (root) {
      root->refresh();
      return rect_utility::screenCenter(t, root->eventCamera());
    }
  }
  // A rect without a canvas also gets here. With no main camera, world x and y are taken as
  // pixels.
  if (Camera* cam = Camera::main()) return cam->worldToScreenPoint(t.position()).xy();
  return t.position().xy();
}

Vec2 TestInputDriver::screenPoint(const Target& t) const {
  if (t.hasPoint) return t.point;
  if (t.object) return screenPointOf(*t.object);
  const GameObject* g = ctx_->find(t.name);
  if (!g)
    for (auto& s : ctx_->scenes())
      if ((g = s->findDeep(t.name, false))) break;
  if (!g) throw std::invalid_argument("no active object named '" + t.name + "' to touch");
  return screenPointOf(*g);
}

bool TestInputDriver::fingerDown(int id) const { return fingers_.isDown(id); }

void TestInputDriver::touchDown(int id, const Target& at) {
  if (id < 0) throw std::invalid_argument("finger ids start at 0");
  // Uses find() and not isDown(), because a lifted finger still waiting to report its end would
  // share the id with the new one.
  if (fingers_.find(id)) throw std::logic_error("finger " + std::to_string(id) + " is still down (or its release awaits a frame)");
  fingers_.add(id, screenPoint(at));
}

void TestInputDriver::touchMove(int id, const Target& to) {
  FingerSet::Finger* f = fingers_.find(id);
  if (!f || f->lifted) throw std::logic_error("finger " + std::to_string(id) + " is not down");
  f->position = screenPoint(to);
}

void TestInputDriver::touchUp(int id) {
  FingerSet::Finger* f = fingers_.find(id);
  if (!f || f->lifted) throw std::logic_error("finger " + std::to_string(id) + " is not down");
  f->lifted = true;
}

void TestInputDriver::poll(InputFrame& frame) {
  fingers_.report(frame.touches);
  frame.acceleration = acceleration_;
  frame.gyro = gyro_;
  frame.orientation = orientation_;
  frame.systemLanguage = language_;
  frame.backKeyDown = back_;
  // Cleared once reported, so one press shows in a single frame.
  back_ = false;
}

void TestInputDriver::step(int frames) {
  for (int i = 0; i < frames; ++i) ctx_->step(frameSeconds);
}

int TestInputDriver::framesFor(float seconds) const {
  // At 1/60 s per frame, 0.5 s gives 30 frames; very short times still give one.
  return std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
}

void TestInputDriver::advance(float seconds) { step(framesFor(seconds)); }

void TestInputDriver::tap(const Target& at, int id) {
  touchDown(id, at);
  step();
  touchUp(id);
  step();
}

void TestInputDriver::hold(const Target& at, float seconds, int id) {
  touchDown(id, at);
  step(framesFor(seconds));
  touchUp(id);
  step();
}

void TestInputDriver::drag(const std::vector<Target>& path, float seconds, int id) {
  if (path.empty()) throw std::invalid_argument("a drag needs at least one point");
  std::vector<Vec2> pts;
  // All targets are resolved before the first step, so objects that move during the drag do not
  // bend the path.
  for (auto& t : path) pts.push_back(screenPoint(t));
  std::vector<float> at{0};
  for (size_t i = 1; i < pts.size(); ++i) at.push_back(at.back() + Vec2::distance(pts[i - 1], pts[i]));
  float total = at.back();

  touchDown(id, pts.front());
  step();
  int n = framesFor(seconds);
  size_t seg = 1;
  for (int k = 1; k <= n; ++k) {
    float d = total * static_cast<float>(k) / static_cast<float>(n);
    while (seg + 1 < pts.size() && at[seg] < d) ++seg;
    Vec2 p = pts.back();
    if (pts.size() > 1) {
      float len = at[seg] - at[seg - 1];
      // at holds path lengths, so u is the share of the current segment covered: with at = 0, 100,
      // 400 and d = 200, u is 100 / 300. A segment of length 0 counts as finished.
      float u = len > 0 ? (d - at[seg - 1]) / len : 1;
      p = Vec2::lerp(pts[seg - 1], pts[seg], clamp01(u));
    }
    touchMove(id, p);
    step();
  }
  touchUp(id);
  step();
}

void TestInputDriver::twoFingers(const Target& a, const Target& b, float seconds) {
  // Fingers 0 and 1 are fixed here, so both must be free or touchDown() throws.
  touchDown(0, a);
  touchDown(1, b);
  step(framesFor(seconds));
  touchUp(0);
  touchUp(1);
  step();
}

void TestInputDriver::pinch(const Target& centre, float fromPixels, float toPixels, float seconds) {
  Vec2 c = screenPoint(centre);
  auto place = [&](float d) {
    return std::pair<Vec2, Vec2>{c - Vec2{d * 0.5f, 0}, c + Vec2{d * 0.5f, 0}};
  };
  auto [a0, b0] = place(fromPixels);
  touchDown(0, a0);
  touchDown(1, b0);
  step();
  int n = framesFor(seconds);
  for (int k = 1; k <= n; ++k) {
    // k runs up to n, so the last move lands exactly on toPixels, one frame before the release.
    auto [a, b] = place(lerp(fromPixels, toPixels, static_cast<float>(k) / static_cast<float>(n)));
    touchMove(0, a);
    touchMove(1, b);
    step();
  }
  touchUp(0);
  touchUp(1);
  step();
}

void TestInputDriver::shake(float seconds, float strength) {
  // The swing is added to the current acceleration, so a tilt set earlier survives the shake.
  Vec3 rest = acceleration_;
  int n = framesFor(seconds);
  for (int k = 0; k < n; ++k) {
    acceleration_ = rest + Vec3{k % 2 == 0 ? strength : -strength, 0, 0};
    step();
  }
  acceleration_ = rest;
  step();
}

void TestInputDriver::tilt(Vec3 g, float seconds) {
  // Unlike a shake, this stays in force after the call returns.
  acceleration_ = g;
  step(framesFor(seconds));
}

void TestInputDriver::orientation(DeviceOrientation o) {
  orientation_ = o;
  step();
}

void TestInputDriver::backKey() {
  pressBack();
  step();
}

}  // namespace engine
