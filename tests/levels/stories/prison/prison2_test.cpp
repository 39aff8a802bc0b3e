// The bad guy walks up to Andy: with the gang's bandana on Andy's head at his arrival he walks on past, else the level
// fails then. The gang's laugh greets the first start of a run and every third after it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/image.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison2_test {

using prison_test::PrisonTest;

class Prison2Test : public PrisonTest {
 public:
  void SetUp() override {
    laugh = sound("prison2_laugh", 0.2);
    open("Prison2");
  }
  bool wearsBandana() { return component<engine::Image>("Canvas/Level/Andy/Bandana").enabled(); }
  void giveHat() { drag("Canvas/Level/Hat", "Canvas/Level/GangMember/hatTrig"); }
  void bandanaOn() {
    game.advance(0.6);  // it pops out first
    drag("Canvas/Level/Bandana", "Canvas/Level/Andy/bandanaOnHead");
  }
  // The bad guy stops beside Andy after about six seconds.
  void waitForTheBadGuy() {
    engine::Vec2 stop = anchored("Canvas/Level/BadGuyStop");
    ASSERT_TRUE(runUntil([&] { return !shown("Canvas/Level/BadGuy") || anchored("Canvas/Level/BadGuy") == stop; }, 10));
    game.frames(2);
  }
  std::shared_ptr<engine::AudioClip> laugh;
};

TEST_F(Prison2Test, TheBandanaOnAndyBeforeTheBadGuyArrivesSendsHimOnPast) {
  EXPECT_FALSE(dragEnabled("Canvas/Level/Bandana"));
  giveHat();
  EXPECT_FALSE(shown("Canvas/Level/Hat"));
  EXPECT_EQ(sprite("Canvas/Level/GangMember"), "emoji:🤠");
  EXPECT_TRUE(shown("Canvas/Level/Bandana"));
  game.advance(0.6);
  EXPECT_TRUE(dragEnabled("Canvas/Level/Bandana")) << "draggable once it has popped out";
  drag("Canvas/Level/Bandana", "Canvas/Level/Andy/bandanaOnHead");
  EXPECT_TRUE(wearsBandana());
  EXPECT_TRUE(shown("Canvas/Level/Andy/Cool"));
  float shiver = object("Canvas/Level/Andy").transform().localEulerAngles().z;
  game.advance(0.3);
  EXPECT_EQ(object("Canvas/Level/Andy").transform().localEulerAngles().z, shiver) << "Andy stops shaking";
  EXPECT_EQ(passes(), 0) << "the bad guy still has to come";
  waitForTheBadGuy();
  EXPECT_TRUE(shown("Canvas/Level/BadGuyOn"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

struct Arrival {
  const char* name;
  std::function<void(Prison2Test&)> before, after;
};

TEST_F(Prison2Test, WithoutTheBandanaTheBadGuyArrivesToOneFailure) {
  const Arrival kCases[] = {
      {"NothingDone", [](Prison2Test&) {}, [](Prison2Test&) {}},
      {"HatOnly", [](Prison2Test& t) { t.giveHat(); }, [](Prison2Test&) {}},
      {"BandanaTooLate", [](Prison2Test& t) { t.giveHat(); }, [](Prison2Test& t) { t.bandanaOn(); }},
  };
  for (const Arrival& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    c.before(*this);
    waitForTheBadGuy();
    expectOneFailure(0, [&] {
      c.after(*this);
      EXPECT_FALSE(shown("Canvas/Level/BadGuyOn"));
    });
    EXPECT_FALSE(wearsBandana()) << "the level starts afresh";
  }
}

TEST_F(Prison2Test, TheLaughComesAtTheFirstFourthAndSeventhStartOfARun) {
  std::vector<int> laughed;
  for (int start = 1; start <= 7; ++start) {
    if (start == 2) {  // a reload after a failure counts too
      int loads = 0;
      auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
      ASSERT_TRUE(runUntil([&] { return loads > 0; }, 15));
      game.scenes().sceneLoaded.removeListener(key);
      game.frames(1);
    } else if (start > 2) {
      game.loadScene("Prison2");
      game.frames(2);
    }
    if (playing(laugh)) laughed.push_back(start);
    game.advance(0.5);  // the short laugh ends
  }
  EXPECT_EQ(laughed, (std::vector<int>{1, 4, 7}));
}

}  // namespace prison2_test
