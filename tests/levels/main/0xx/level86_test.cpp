// Level86 through its scene: the zombies close in only while the guy is
// dragged; the flag wins, a zombie sends everyone back to the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level86.h"
#include "levels/drag_fixture.h"

namespace level86_test {

using level_test::DragTest;

// Plays the Family186 scene with simulated touches and checks the chase by positions, by the
// effects shown and by the sound. The fixture notes where the guy and the zombies stand before
// anything happens, and later checks compare with those notes, so "back at the start" means within
// 0.01 of them. A clip set on the level's audio source lets each test count whether the chase is
// heard.
const std::string L = "Canvas/Level/";
const std::string Guy = L + "Guy", Goal = L + "Goal";
const std::vector<std::string> Zombies = {L + "Zombie1", L + "Zombie2", L + "Zombie3"};

class Level86Test : public DragTest {
 protected:
  // The scene has to be open before its objects can be looked up, and the positions are read
  // before any touch or passing time can change them.
  void SetUp() override {
    open("Family186");
    chase = sound("chase", 5);
    component<engine::AudioSource>("Canvas/Level").setClip(chase);
    guyStart = world(Guy);
    for (const auto& z : Zombies) zombieStarts.push_back(world(z));
  }
  Level86& level() { return component<Level86>("Canvas/Level"); }
  engine::Vec2 world(const std::string& path) {
    engine::Vec3 p = object(path).transform().position();
    return {p.x, p.y};
  }
  std::vector<engine::Vec2> zombiesNow() {
    std::vector<engine::Vec2> out;
    for (const auto& z : Zombies) out.push_back(world(z));
    return out;
  }
  // A failed size check leaves this helper before the loop could index past the shorter list, but
  // the calling test goes on. The streamed index tells which zombie differs.
  static void expectSame(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_LT(engine::Vec2::distance(a[i], b[i]), 0.01f) << i;
  }
  void expectAtStart() {
    EXPECT_LT(engine::Vec2::distance(world(Guy), guyStart), 0.01f);
    expectSame(zombiesNow(), zombieStarts);
  }

  std::shared_ptr<engine::AudioClip> chase;
  engine::Vec2 guyStart;
  std::vector<engine::Vec2> zombieStarts;
};

TEST_F(Level86Test, TheZombiesMoveOnlyWhileHeIsHeldAndFreezeWhenHeIsLetGo) {
  game.advance(2);
  expectAtStart();
  EXPECT_EQ(playing(chase), 0);

  press(Guy);
  EXPECT_TRUE(level().dragging);
  EXPECT_EQ(playing(chase), 1);
  game.advance(0.3);
  std::vector<engine::Vec2> held = zombiesNow();
  // With numbers: a zombie that began 400 from him must now be under 380, yet still over 150.
  for (std::size_t i = 0; i < held.size(); ++i) {
    // Closer to the guy than at the start, and not past him.
    EXPECT_LT(engine::Vec2::distance(held[i], guyStart), engine::Vec2::distance(zombieStarts[i], guyStart) - 20) << i;
    EXPECT_GT(engine::Vec2::distance(held[i], guyStart), 150) << i;
  }
  release();
  EXPECT_FALSE(level().dragging);
  EXPECT_EQ(playing(chase), 0);
  // Taken after the release, so only movement once he is let go can break the comparison below.
  std::vector<engine::Vec2> letGo = zombiesNow();
  game.advance(2);
  expectSame(zombiesNow(), letGo);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level86Test, AZombieShowsTheWrongEffectAtHimAndSendsEveryoneBackAtOnce) {
  // The slide ends on the first wrong effect. The size is asserted next because wrong()[0] is read
  // after it.
  ASSERT_TRUE(slideUntil(Guy, Zombies[2], [&] { return !wrong().empty(); }));
  ASSERT_EQ(wrong().size(), 1u);
  engine::GameObject& effect = wrong()[0]->gameObject();
  EXPECT_EQ(effect.parent(), &object("Canvas/Level"));
  engine::Vec3 e = effect.transform().position();
  // Shown where he met the zombie, not where he is now.
  EXPECT_LT(engine::Vec2::distance({e.x, e.y}, zombieStarts[2]), 320);
  // Everyone is already back by now, so an effect placed after the return would lie at distance 0
  // from his start and fail here.
  EXPECT_GT(engine::Vec2::distance({e.x, e.y}, guyStart), 50);
  expectAtStart();
  EXPECT_FALSE(level().dragging);
  EXPECT_EQ(playing(chase), 0);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(dragEnabled(Guy));

  // At once a quick drag to the flag wins.
  drag(Guy, Goal);
  ASSERT_EQ(correct().size(), 1u);
  // This is still the effect of the first drag; the winning one added none.
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_GT(runUntilPassed(), 0);
}

TEST_F(Level86Test, AQuickDragToTheFlagWinsAtHimOnceAndStopsTheChase) {
  drag(Guy, Goal);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  DragTest::Shown shown{correct()[0]->gameObject().transform().position(), correct()[0]->gameObject().parent()};
  EXPECT_FALSE(dragEnabled(Guy));
  EXPECT_FALSE(level().dragging);
  EXPECT_EQ(playing(chase), 0);
  expectShownAt(shown, object(Guy), object("Canvas/Level"));
  // He can no longer be dragged: not onto a zombie, not to the flag again.
  engine::Vec2 won = world(Guy);
  // The zombies may have moved during the winning drag, so they are compared with where the win
  // left them, not with their starts.
  std::vector<engine::Vec2> zombies = zombiesNow();
  drag(Guy, Zombies[0]);
  drag(Guy, Goal);
  game.advance(1);
  EXPECT_LT(engine::Vec2::distance(world(Guy), won), 0.01f);
  expectSame(zombiesNow(), zombies);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level86_test
