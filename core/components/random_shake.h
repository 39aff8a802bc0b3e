#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

// An endless jitter of its own position: one shake tween after another, all
// with the id `id`. Killing the tweens of that id (completing them or not)
// stops it for good.
class RandomShake : public engine::Component {
 public:
  float duration = 1;
  std::string id;
  float strength = 5;
  int vibrato = 1;
  float randomness = 90;  // degrees
  engine::Handle<engine::GameObject> rt;  // own rectangle

  // Starts one shake; the next follows when it runs out. A shake without a
  // positive duration is refused, since it would restart at once for ever.
  void Shake();

  void Start() override;
};
