/*
 * Turns an elapsed fraction into an eased one with a closed formula for each enumerator, and
 * converts enumerators to and from their names. The formulas keep no state, so a result depends on
 * the arguments alone. Both name lookups use the enumerator's numeric value as an index into one
 * table.
 */
#include "engine/tween/ease.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace engine::tween {
namespace {

// Four pieces of the same parabola, each shifted sideways and raised. Since d * d equals n, the
// first piece reaches n / (d * d) = 1 at t = 1 / d; the second starts there at 0.25 + 0.75 = 1, so
// the pieces meet without a jump.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The order must match the declaration order of Ease, because positions are cast to enumerators
// and back. A new ease needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 32> kNames = {
    "Default",   "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo",  "InCirc",
    "OutCirc",   "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic",  "OutElastic",
    "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};

}  // namespace

// t is not clamped here. Back and elastic eases return values outside [0, 1] even for t inside it,
// so callers that need a bounded result must clamp it themselves.
float evaluateEase(Ease e, float t, float s) {
  using std::pow;
  using std::sin;
  using std::cos;
  using std::sqrt;
  constexpr float c4 = 2 * kPi / 3;
  constexpr float c5 = 2 * kPi / 4.5f;
  switch (e) {
    case Ease::Default:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - cos(t * kPi / 2);
    case Ease::OutSine: return sin(t * kPi / 2);
    case Ease::InOutSine: return -(cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The in-out forms join a half-height ease-in to its mirror image at t = 0.5. Here 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return pow(t, 4.0f);
    case Ease::OutQuart: return 1 - pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * pow(t, 4.0f) : 1 - pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return pow(t, 5.0f);
    case Ease::OutQuint: return 1 - pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * pow(t, 5.0f) : 1 - pow(-2 * t + 2, 5.0f) / 2;
    // Without the test, t = 0 would give 2^-10, about 0.001, and the motion would not begin
    // exactly at its start value.
    case Ease::InExpo: return t <= 0 ? 0 : pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? pow(2.0f, 20 * t - 10) / 2 : (2 - pow(2.0f, -20 * t + 10)) / 2;
    // The max keeps the square root real when t lies slightly outside [0, 1].
    case Ease::InCirc: return 1 - sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: return sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                      : (sqrt(std::max(0.0f, 1 - pow(-2 * t + 2, 2.0f))) + 1) / 2;
    // The subtracted square dominates for small t, which makes the curve dip below 0 first: with s
    // = 1.70158, t = 0.5 gives about -0.088.
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      return t < 0.5f ? (pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                      : (pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    case Ease::InElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return -pow(2.0f, 10 * t - 10) * sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return pow(2.0f, -10 * t) * sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? -(pow(2.0f, 20 * t - 10) * sin((20 * t - 11.125f) * c5)) / 2
                      : (pow(2.0f, -20 * t + 10) * sin((20 * t - 11.125f) * c5)) / 2 + 1;
    // An ease-in is the ease-out run backwards and flipped, so one bounce function serves all
    // three cases.
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is no enumerator; it then behaves as Linear.
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view easeName(Ease e) {
  const auto i = static_cast<std::size_t>(e);
  // The unsigned cast turns a negative value into a huge index, so this one comparison covers both
  // ends.
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace engine::tween
