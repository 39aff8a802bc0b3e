/*
 * Static helpers for timed actions and sounds, canvas points, value mapping and angles. Delayed
 * sounds go through WaitAndDo, with the audio manager as the timer's owner. The mapping functions
 * share fraction, and the clamped ones pass the result through clampPlain. Both angle wrappers
 * reject non-finite input through unwrappable before they loop.
 */
#include "core/extension_methods/extension_methods.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/screen.h"

engine::TimerHandle ExtensionMethods::WaitAndDo(const engine::Component* mono, float waitTime,
                                                std::function<void()> action) {
  if (!mono || !mono->alive()) {
    engine::logWarning("WaitAndDo without a live owner; the action is dropped");
    return {};
  }
  return mono->context().scheduler().after(mono, waitTime, std::move(action));
}

void ExtensionMethods::Play(const std::shared_ptr<engine::AudioClip>& audioClip, bool stopOnSceneChange) {
  AudioManager* am = AudioManager::instance();
  if (!am) {
    engine::logWarning("Play without an audio manager; the sound is dropped");
    return;
  }
  am->Play(audioClip, stopOnSceneChange);
}

// An int converts equally well to bool and to float, so Play(clip, 1) is ambiguous and does not
// compile; one second is written 1.0f.
engine::TimerHandle ExtensionMethods::Play(const std::shared_ptr<engine::AudioClip>& audioClip, float delay) {
  AudioManager* am = AudioManager::instance();
  if (!am) {
    engine::logWarning("delayed Play without an audio manager; the sound is dropped");
    return {};
  }
  // The lambda's copy of the shared pointer keeps the clip alive until the timer is done. The
  // manager is asked for again at that moment instead of being captured.
  return WaitAndDo(am, delay, [audioClip] {
    if (AudioManager* now = AudioManager::instance()) now->Play(audioClip, false);
  });
}

engine::Vec2 ExtensionMethods::ScreenToCanvasPoint(const engine::Transform& canvas, engine::Vec2 screenPoint,
                                                   bool isScreenSpace) {
  if (isScreenSpace) {
    return {screenPoint.x - static_cast<float>(engine::Screen::width()) * 0.5f,
            screenPoint.y - static_cast<float>(engine::Screen::height()) * 0.5f};
  }
  // With the canvas anchored at (960, 540) and a scale of 2, the screen point (1160, 540) becomes
  // (100, 0).
  engine::Vec2 d = screenPoint - canvas.anchoredPosition();
  // The x scale divides both axes, so the result is right only for a canvas scaled evenly.
  float scale = canvas.localScale().x;
  if (scale == 0 || !std::isfinite(scale)) {
    engine::logWarning("canvas x scale {} cannot divide; the point is left unscaled", scale);
    return d;
  }
  return {d.x / scale, d.y / scale};
}

engine::tween::Tweener<float>& ExtensionMethods::DOAnchorPosPath(engine::Transform& target,
                                                                 std::vector<engine::Vec3> path, float duration,
                                                                 engine::tween::PathType pathType, int resolution) {
  return engine::tween::anchorPosPath(target, std::move(path), duration, pathType, std::max(1, resolution));
}

void ExtensionMethods::ReplaceWith(engine::GameObject& go, engine::GameObject& other) {
  go.setActive(false);
  other.setActive(true);
}

namespace {

// The clamp the game uses: below the minimum gives the minimum, else above
// the maximum gives the maximum. With min > max this is not a plain clamp.
float clampPlain(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// The result is not limited to 0..1: 15 between 0 and 10 gives 1.5, so Map and MapInverse
// extrapolate outside the base range. Only exactly equal bounds count as degenerate; nearly equal
// ones still divide and can give huge values.
float fraction(float current, float lo, float hi, bool& degenerate) {
  degenerate = hi == lo;
  return degenerate ? 0.0f : (current - lo) / (hi - lo);
}

// Step-wise wrapping is exact for ordinary angles; beyond this size a step
// of 360 no longer changes a float, so fmod takes over.
constexpr float kStepLimit = 1e5f;

// An infinity would never leave the wrapping loops, since adding or subtracting 360 does not
// change it.
bool unwrappable(float angle) {
  if (std::isfinite(angle)) return false;
  engine::logWarning("angle {} cannot be wrapped; returned as it is", angle);
  return true;
}

}  // namespace

float ExtensionMethods::Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
  bool degenerate;
  float t = fraction(baseCurrent, baseMin, baseMax, degenerate);
  if (degenerate) return targetMin;
  return t * (targetMax - targetMin) + targetMin;
}

// The target bounds have to ascend. Mapping 0.6 from 0..1 onto 10..0 gives 4, which is below the
// "minimum" 10 and comes back as 10. For a falling result use MapClampedInverse with 0..10, which
// gives 4.
float ExtensionMethods::MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax) {
  return clampPlain(Map(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin, targetMax);
}

// Base and target run in opposite directions: 2 in 0..10 onto 0..100 has the fraction 0.2 and
// gives 80. At baseMin the result is targetMax, yet equal base bounds give targetMin.
float ExtensionMethods::MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax) {
  bool degenerate;
  float t = fraction(baseCurrent, baseMin, baseMax, degenerate);
  if (degenerate) return targetMin;
  return (1 - t) * (targetMax - targetMin) + targetMin;
}

float ExtensionMethods::MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                          float targetMax) {
  return clampPlain(MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin, targetMax);
}

// An empty optional keeps the channel, which leaves 0 usable as a real value: Set(c, {}, {}, {},
// 0.0f) changes only alpha.
engine::Color ExtensionMethods::Set(engine::Color c, std::optional<float> r, std::optional<float> g,
                                    std::optional<float> b, std::optional<float> a) {
  return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

engine::Vec2 ExtensionMethods::Set(engine::Vec2 c, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(c.x), y.value_or(c.y)};
}

engine::Vec3 ExtensionMethods::Set(engine::Vec3 c, std::optional<float> x, std::optional<float> y,
                                   std::optional<float> z) {
  return {x.value_or(c.x), y.value_or(c.y), z.value_or(c.z)};
}

engine::Vec3 ExtensionMethods::SetNoDepth(engine::Vec3 c, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(c.x), y.value_or(c.y), 0};
}

// The length is kept: (1, 0) turned by 90 gives (0, 1) up to rounding.
engine::Vec2 ExtensionMethods::Rotate(engine::Vec2 v, float degrees) {
  float r = degrees * kDegToRad;
  float cs = std::cos(r), sn = std::sin(r);
  return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

engine::Vec2 ExtensionMethods::RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

engine::Vec2 ExtensionMethods::DegreeToVector2(float degree) { return RadianToVector2(degree * kDegToRad); }

// Whole turns end at 360 when they come from above and at 0 when they come from below: 720 gives
// 360, -360 gives 0, and -30 gives 330.
float ExtensionMethods::ClampAngle0360(float angle) {
  if (unwrappable(angle)) return angle;
  if (std::fabs(angle) > kStepLimit) {
    float r = std::fmod(angle, 360.0f);  // in (-360, 360), sign of angle
    // A remainder of zero becomes 360 here and 0 for negative angles, matching where the loops
    // stop.
    if (angle > 0) return r == 0 ? 360.0f : r;
    return r < 0 ? r + 360.0f : 0.0f;
  }
  while (angle < 0) angle += 360;
  while (angle > 360) angle -= 360;
  return angle;
}

// Both ends stay as they are reached: 540 gives 180, -540 gives -180, and 270 gives -90.
float ExtensionMethods::ClampAngle_180(float angle) {
  if (unwrappable(angle)) return angle;
  // The remainder lies strictly between -360 and 360, so one step of the loops at most is left.
  if (std::fabs(angle) > kStepLimit) angle = std::fmod(angle, 360.0f);
  while (angle < -180) angle += 360;
  while (angle > 180) angle -= 360;
  return angle;
}

float Mathf2::MapValue(float baseValue, float baseMin, float baseMax, float targetMin, float targetMax) {
  return ExtensionMethods::Map(baseValue, baseMin, baseMax, targetMin, targetMax);
}
