#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
class Label;
class TypeRegistry;
}  // namespace engine

// Writes the level's number into the scene, where the player can take it.
class Level41 : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Label>> levelNumber;

  void Start() override;
};

// The answer's place: the first thing dragged into it wins. Its own text
// vanishes and the question says why.
class Level41_L : public engine::Component {
 public:
  engine::Handle<engine::Label> q;
  bool over = false;

  float winDelay = 1.5f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Registers Level41, Level41_L and the fields a scene fills.
void register_level41(engine::TypeRegistry& r);
