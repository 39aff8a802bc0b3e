#pragma once

#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/graphic.h"

namespace engine::tween {

// A context with the tween system, one object and a clock of 1/16 s frames
// (exact in binary, so frame counts land on the sampled times).
class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.0625f;

  TweenTest() { sys.setDefaultEase(Ease::Linear); }

  void play(float seconds) {
    const int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < frames; ++i) ctx.step(kDt);
  }
  float x() const { return t.localPosition().x; }

  Context ctx;
  TweenSystem& sys = TweenSystem::of(ctx);
  GameObject& go = ctx.createObject("Item");
  Transform& t = go.transform();
};

}  // namespace engine::tween
