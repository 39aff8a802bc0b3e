#pragma once

#include "engine/object/component.h"

namespace engine {
class Transform;
}

// The optional base of a story level script.
class LevelBase : public engine::Component {
 public:
  // The level scripts set it when their puzzle has ended; the base never reads it.
  bool over = false;
  // Set by the first Res; later calls do nothing.
  bool resetted = false;

  // The correct effect under t (the level's own transform when null) after
  // delay seconds; the level passes when it has gone. No guard of its own.
  void Win(engine::Transform* t = nullptr, float delay = 1.5f);
  // Once per level object: after delay seconds the wrong effect under the
  // level, then a reload of the active scene when it has gone.
  virtual void Res(float delay = 0);
};
