#include "core/components/random_shake.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/tween/shortcuts.h"

void RandomShake::Start() {
  rt = gameObject();
  Shake();
}

void RandomShake::Shake() {
  engine::GameObject* g = rt ? rt.get() : &gameObject();
  if (!(duration > 0) || !std::isfinite(duration)) {
    engine::logWarning("RandomShake '{}': duration {} is not positive; no shaking", name(), duration);
    return;
  }
  engine::tween::ShakeOptions o;
  o.vibrato = vibrato;
  o.randomness = randomness;
  o.snapping = false;
  o.fadeOut = false;
  // The next shake follows a pass that ran out (a step completion), never a
  // kill with completion, which fires the tween's completion only.
  engine::tween::shakePosition(g->transform(), duration, strength, o)
      .setId(id)
      .onStepComplete([self = engine::Handle<RandomShake>(this)] {
        if (self) self->Shake();
      });
}
