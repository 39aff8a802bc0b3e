#pragma once

#include "engine/object/component.h"

namespace engine {
class Collider2D;
class TypeRegistry;
}  // namespace engine

// Sits on the question: whatever is dragged onto it wins, once (its box
// collider is switched off).
class Level55_Question : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level55_Question.
void register_level55_question(engine::TypeRegistry& r);
