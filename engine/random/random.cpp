/*
 * Turns the output of one seeded 64-bit generator into ranged integers, unit floats and
 * unit-circle points; each draw advances shared state, so call order decides the results.
 */
#include "engine/random/random.h"

#include <cmath>

namespace engine {

Random::Random(std::uint64_t s) : gen_(s) {}

void Random::seed(std::uint64_t s) { gen_.seed(s); }

int Random::range(int min, int maxExclusive) {
  // Returns before drawing, so an empty range leaves the sequence where it was.
  if (maxExclusive <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection sampling keeps the distribution uniform.
  std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t r;
  do {
    r = gen_();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 24 bits over 2^24 - 1 makes both 0 and 1 reachable.
  auto bits = static_cast<std::uint32_t>(gen_() >> 40);
  return static_cast<float>(bits) / 16777215.0f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

Vec2 Random::insideUnitCircle() {
  float angle = value() * 2.0f * kPi;
  // The square root spreads points evenly by area; a plain radius would crowd the centre.
  float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vec2 Random::onUnitCircle() {
  float angle = value() * 2.0f * kPi;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace engine
