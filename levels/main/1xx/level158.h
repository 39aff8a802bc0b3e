#pragma once

#include <cstddef>

#include "levels/main/shared/dot_lines.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// Dots and pictures: a line drawn from a held dot sticks to the first
// picture the finger enters. The first four dots must end on the first four
// pictures, one each, and no other dot may be connected.
class Level158 : public DotLinesLevel {
 public:
  static constexpr float kThickness = 8;

  Level158() : DotLinesLevel(kThickness) {}

 protected:
  // Each dot has a first child whose image covers it: it lets pointer hits
  // through while its dot is held.
  void DotHeld(std::size_t i, bool held) override;
};

// Registers Level158 and the fields a scene fills.
void register_level158(engine::TypeRegistry& r);
