#pragma once

#include <cstdint>
#include <random>

#include "engine/math/math.h"

namespace engine {

// Seedable random source. The same seed gives the same sequence on every run.
class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u);

  void seed(std::uint64_t s);
  // Integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);
  // Float in [a, b], both ends reachable.
  float range(float a, float b);
  // Float in [0, 1], both ends reachable.
  float value();
  Vec2 insideUnitCircle();
  Vec2 onUnitCircle();

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
