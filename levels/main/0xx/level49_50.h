#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Collider2D;
class Label;
class TypeRegistry;
}  // namespace engine

// The level's number, dragged into the sum that Level49_Equation wrote: it
// completes 1000 + n50 = (n + 10)50 and vanishes into it.
class Level49_50 : public engine::Component {
 public:
  engine::AudioClipRef sound;
  engine::Handle<engine::Label> q;
  bool over = false;

  float winDelay = 1.5f;

  // The sum before and after the level's number n joins it, as shown.
  static std::string OpenSum(int n);
  static std::string FilledSum(int n);

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Writes the sum with its gap on the text of its own object.
class Level49_Equation : public engine::Component {
 public:
  void Start() override;
};

// Registers Level49_50, Level49_Equation and the fields a scene fills.
void register_level49_50(engine::TypeRegistry& r);
