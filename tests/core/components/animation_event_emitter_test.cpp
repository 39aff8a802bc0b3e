/*
 * Plays short animation clips on test objects and checks what their timed events reach. A clip
 * event holds a time, a handler name and an optional string; the Animator fires it as the clip
 * plays, and a component on the same object passes it on to listeners.
 */
#include "core/components/animation_event_emitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/interaction_test_support.h"
#include "core/components/explosion_fx.h"
#include "engine/animation/animator.h"

namespace core_test {
namespace {

class AnimationRelayTest : public ComponentTest {
 public:
  static engine::AnimationClip clip(std::vector<engine::AnimationEvent> events) {
    engine::AnimationClip c{"clip", 0.5, false};
    c.events = std::move(events);
    return c;
  }
};

TEST_F(AnimationRelayTest, ClipEventsReachTheEmitterByTheirNames) {
  engine::GameObject& g = thing("Door", {0, 0, 0});
  auto& emitter = g.addComponent<AnimationEventEmitter>();
  std::vector<std::string> heard;
  emitter.OnAnimationEvent.addListener([&](const std::string& n) { heard.push_back(n); });
  emitter.OnAnimationEnd.addListener([&] { heard.push_back("end"); });
  auto& anim = g.addComponent<engine::Animator>();
  // The second event has no string and is heard as an empty one; the third sits exactly on the
  // clip's 0.5 s end and must still fire.
  anim.addState("open", clip({{0.1, "_AnimationEvent", std::string("creak")},
                              {0.2, "_AnimationEvent", {}},
                              {0.5, "_AnimationEnded", {}}}));
  // A second emitter in the scene registers nothing twice.
  thing("Other", {0, 0, 0}).addComponent<AnimationEventEmitter>();
  // One second is twice the clip's length, so a clip that started over would add entries.
  input.advance(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"creak", "", "end"}));
}

TEST_F(AnimationRelayTest, TheExplosionTellsAndRemovesItselfListenedToOrNot) {
  engine::GameObject& a = thing("Boom", {0, 0, 0});
  auto& fx = a.addComponent<ExplosionFX>();
  int exploded = 0;
  bool aliveInListener = false;
  engine::Handle<engine::GameObject> ha(a);
  // The handle turns false once its object is gone, so reading it here shows that listeners run
  // before the removal.
  fx.OnExploded.addListener([&] {
    ++exploded;
    aliveInListener = static_cast<bool>(ha);
  });
  a.addComponent<engine::Animator>().addState("boom", clip({{0.3, "_InternalExploded", {}}}));

  engine::GameObject& b = thing("Quiet", {0, 0, 0});
  b.addComponent<ExplosionFX>();
  b.addComponent<engine::Animator>().addState("boom", clip({{0.3, "_InternalExploded", {}}}));
  engine::Handle<engine::GameObject> hb(b);

  input.advance(1);
  EXPECT_EQ(exploded, 1);
  EXPECT_TRUE(aliveInListener);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hb);
}

}  // namespace
}  // namespace core_test
