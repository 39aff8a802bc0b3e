// Fingerprint powder: a dipped brush scrubbed fast over an object for 2 s dusts it; one dip dusts one object, and
// the dusted phone wins once.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/particle_emitter.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent7.h"

namespace agent7_test {

using level_test::DragTest;

constexpr size_t kCup = 0, kBook = 1, kPhone = 2;

class Agent7Test : public DragTest {
 public:
  Agent7Test() { open("Agent7"); }
  Agent7& level() { return component<Agent7>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  std::string brushSprite() { return component<engine::Image>("Canvas/Level/Brush").sprite(); }
  bool dusting() { return component<engine::ParticleEmitter>("Canvas/Level/Dust").enabled(); }
  void dip() { drag("Canvas/Level/Brush", "Canvas/Level/powder"); }
  // The brush taken onto the object and held there until the rub measure
  // has settled; the finger stays down.
  void bring(const std::string& on) {
    lastPoint_ = at("Canvas/Level/Brush");
    press("Canvas/Level/Brush");
    moveTo(at(on), 0.2f);
    game.advance(0.5f);
  }
  // To and fro by `step` screen pixels every 0.1 s for about `seconds`.
  void scrubOn(const std::string& on, float seconds, float step = 70) {
    const engine::Vec2 centre = at(on);
    for (float t = 0, side = 1; t < seconds; t += 0.1f, side = -side)
      moveTo({centre.x + side * step / 2, centre.y}, 0.1f);
  }
  void scrub(const std::string& on, float seconds, float step = 70) {
    bring(on);
    scrubOn(on, seconds, step);
  }
};

TEST_F(Agent7Test, TheDustedPhoneShowsThePrintAndWinsOnce) {
  dip();
  EXPECT_TRUE(level().isPowdered);
  EXPECT_EQ(brushSprite(), "emoji:🪄");
  scrub("Canvas/Level/phone", 1);
  EXPECT_TRUE(dusting()) << "the dust flies while the brush scrubs";
  scrubOn("Canvas/Level/phone", 1.3f);
  release();
  EXPECT_FALSE(shown("Canvas/Level/phone"));
  EXPECT_TRUE(shown("Canvas/Level/PhoneDusted"));
  EXPECT_FALSE(level().isPowdered);
  EXPECT_EQ(brushSprite(), "emoji:🖌️");
  EXPECT_FALSE(dusting());
  dip();  // a fresh dip after the win dusts nothing more
  scrub("Canvas/Level/Book", 2.5f);
  release();
  EXPECT_TRUE(shown("Canvas/Level/Book"));
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Agent7Test, OneDipDustsOneObjectAndTheTimeScrubbedIsKept) {
  dip();
  scrub("Canvas/Level/Cup", 2.5f);
  release();
  EXPECT_TRUE(shown("Canvas/Level/CupDusted"));
  EXPECT_FALSE(level().isPowdered);
  scrub("Canvas/Level/Book", 1.2f);  // the powder is used up
  release();
  EXPECT_FLOAT_EQ(level().timers[kBook], 0);
  dip();
  scrub("Canvas/Level/Book", 1.2f);
  release();
  const float scrubbed = level().timers[kBook];
  EXPECT_GT(scrubbed, 0.5f);
  dip();  // another dip: the book starts from the time it already had
  scrub("Canvas/Level/Book", 0.6f);
  release();
  EXPECT_GT(level().timers[kBook], scrubbed);
  game.advance(5);
  EXPECT_EQ(passes(), 0) << "the cup and the book hold no print";
}

TEST_F(Agent7Test, OnlyAFastScrubWithPowderCounts) {
  struct Case {
    const char* name;
    bool powder;
    float step;
    bool counts;
  };
  const Case kCases[] = {{"FastWithPowder", true, 70, true},
                         {"SlowWithPowder", true, 4, false},
                         {"FastWithoutPowder", false, 70, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Agent7");
    game.frames(1);
    if (c.powder) dip();
    bring("Canvas/Level/phone");
    const float before = level().timers[kPhone];
    scrubOn("Canvas/Level/phone", 1, c.step);
    EXPECT_EQ(level().timers[kPhone] > before, c.counts);
    EXPECT_EQ(dusting(), c.counts);
    release();
    EXPECT_FLOAT_EQ(level().timers[kCup], 0);
    EXPECT_TRUE(shown("Canvas/Level/phone"));
  }
}

}  // namespace agent7_test
