#pragma once

#include "levels/main/shared/dot_lines.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

// A line from each of the first four dots to one of the first four targets:
// a line drawn from a held dot sticks to the first target the finger
// enters, and any line from a fifth dot spoils the set.
class Level265 : public DotLinesLevel {
 public:
  static constexpr float kThickness = 20;

  Level265() : DotLinesLevel(kThickness) {}
};

// Registers Level265 and the fields a scene fills.
void register_level265(engine::TypeRegistry& r);
