// Virus8 through its scene: three people walk to the door at once. Held
// apart with a barrier they all go in and the level is won once; two that
// come too close fail once and the level reloads.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/tween_system.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/reload_watch.h"
#include "levels/stories/virus/virus8.h"

namespace virus8_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Walkers = Level + "/Walkers";
std::string human(int n) { return Walkers + "/human" + std::to_string(n); }
std::string barrier(int n) { return Walkers + "/item" + std::to_string(n); }

class Virus8Test : public DragTest {
 public:
  Virus8Test() {
    enter = sound("virus8_enter", 0.2);
    open("Virus8");
  }
  Virus8& level() { return component<Virus8>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // A barrier onto the pavement in front of the woman on the right, clear
  // of the corner, and later back to its place.
  void block(int n) { drag(barrier(n), engine::Vec2{790, 860}); }
  void clear(int n) { drag(barrier(n), engine::Vec2{890, 1210}); }
  std::shared_ptr<engine::AudioClip> enter;
};

TEST_F(Virus8Test, HeldApartAllThreeGoInAndTheThirdWinsOnce) {
  block(2);
  ASSERT_TRUE(runUntil([&] { return !shown(human(1)); }, 5));
  EXPECT_EQ(level().coun, 1);
  EXPECT_EQ(playing(enter), 1);
  const engine::Vec2 held = anchored(human(2));
  game.advance(0.5f);
  EXPECT_EQ(anchored(human(2)).x, held.x);  // still held at the barrier
  clear(2);
  ASSERT_TRUE(runUntil([&] { return !shown(human(3)); }, 5));
  EXPECT_EQ(level().coun, 2);
  ASSERT_TRUE(runUntil([&] { return !shown(human(2)); }, 5));
  EXPECT_EQ(level().coun, 3);
  // The hidden ones stood at the door where the next came in: they count no more.
  EXPECT_TRUE(wrong().empty());
  game.advance(Virus8::kWinAfter - 0.1f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Virus8Test, LeftAloneTheTwoOnThePavementMeetFailOnceAndReload) {
  virus_test::ReloadWatch reloads(game);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 5));
  EXPECT_TRUE(level().over);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  const engine::Vec2 a = anchored(human(1)), b = anchored(human(2));
  EXPECT_LT((a - b).length(), level().minDist);
  game.advance(0.5f);
  EXPECT_EQ(anchored(human(1)).x, a.x);  // everyone stops
  EXPECT_EQ(wrong().size(), 1u);
  reloads.expectOneReload();
  EXPECT_EQ(game.activeScene(), "Virus8");
  EXPECT_FALSE(level().over);
  EXPECT_EQ(passes(), 0);
}

// Two people held still exactly some distance apart, the third far away.
TEST_F(Virus8Test, ExactlyTheSmallestDistanceIsAllowed) {
  struct Case {
    const char* name;
    float apart;
    bool fails;
  };
  const Case kCases[] = {{"Closer", -0.5f, true}, {"Exactly", 0, false}, {"Farther", 20, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus8");
    game.frames(1);
    auto& tweens = engine::tween::TweenSystem::current();
    for (int n = 1; n <= 3; ++n) tweens.pause(object(human(n)).transform());
    object(human(1)).transform().setAnchoredPosition({-300, -100});
    object(human(2)).transform().setAnchoredPosition({-300 + level().minDist + c.apart, -100});
    object(human(3)).transform().setAnchoredPosition({300, -600});
    game.frames(2);
    EXPECT_EQ(level().over, c.fails);
    EXPECT_EQ(wrong().size(), c.fails ? 1u : 0u);
  }
}

TEST_F(Virus8Test, ABarrierTakenAwayLetsHimGoOnEvenWithAnotherStillThere) {
  block(2);
  ASSERT_TRUE(runUntil([&] { return !shown(human(1)); }, 5));
  drag(barrier(1), human(2));  // a second barrier onto the one who waits
  const engine::Vec2 held = anchored(human(2));
  clear(2);
  game.advance(0.3f);
  EXPECT_LT(anchored(human(2)).x, held.x - 30);
}

TEST_F(Virus8Test, LowerPeopleAndBarriersAreDrawnInFront) {
  game.frames(2);
  // human3 walks up from below, the barriers stand above the pavement.
  EXPECT_GT(object(human(3)).transform().siblingIndex(), object(human(1)).transform().siblingIndex());
  EXPECT_LT(object(barrier(1)).transform().siblingIndex(), object(human(1)).transform().siblingIndex());
  drag(barrier(1), engine::Vec2{300, 200});  // below everyone
  game.frames(1);
  EXPECT_EQ(object(barrier(1)).transform().siblingIndex(), 4);
}

}  // namespace virus8_test
