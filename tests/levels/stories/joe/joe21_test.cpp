// Joe21 through its scene: the fireballs that fly into the air vent come
// back at the monster, and two returns win; the dog and the water knock the
// skeleton and the mummy down for five seconds; a fireball that reaches Joe
// loses once. The fireball that flies on its own is tested on an object of
// its own.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe21.h"

namespace {

using level_test::DragTest;

// Plays the scene with a simulated pointer and the game clock, in two fixtures. Joe21Test drags
// Joe or a helper into place, waits until a field of the level or a visible object shows the
// expected step, and measures delays from that moment. Joe21FireballTest parks the level's own
// fireball and builds a separate one whose callbacks just count. Several delays are checked
// shortly before and shortly after they are due, so an early effect fails as surely as a late one.
const std::string Level = "Canvas/Level", Field = Level + "/Field", Joe = Field + "/Joe", Vent = Level + "/airVent";
const std::string Skeleton = Field + "/Skeleton", Mummy = Field + "/Mummy", Monster = Level + "/Monster";

class Joe21Test : public DragTest {
 protected:
  void SetUp() override { open("Joe21"); }
  Joe21& level() { return component<Joe21>(Level); }
  // Joe behind the vent, on the line from the monster through it.
  void behindTheVent() { drag(Joe, at(Level + "/Fireball") + (at(Vent) - at(Level + "/Fireball")) * 1.27f); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(Joe21Test, TwoFireballsSentBackThroughTheVentKillTheMonsterOnce) {
  behindTheVent();
  // Dragging Joe takes time, so the ball already in the air may miss the vent. With throws five
  // seconds apart, twelve seconds leave room for two more.
  ASSERT_TRUE(runUntil([&] { return level().fireballOnMonster; }, 12)) << "the next throw flies into the vent";
  ASSERT_TRUE(runUntil([&] { return shown(Level + "/MonsterHurt"); }, 14));
  EXPECT_FALSE(shown(Monster));
  // One foe is knocked down by hand and the other left alone: nothing else here touches the mummy,
  // so its fall has to come from the win.
  drag(Field + "/dog", Skeleton);
  EXPECT_TRUE(shown(Field + "/SkeletonDown"));
  ASSERT_TRUE(runUntil([&] { return shown(Level + "/MonsterDead"); }, 25));
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(shown(Skeleton)) << "what still stands goes down with the monster";
  EXPECT_FALSE(shown(Mummy));
  EXPECT_TRUE(shown(Field + "/MummyDown"));
  game.advance(4.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Joe21Test, AFireballThatReachesJoeLosesOnce) {
  level_test::ReloadCount reloads(*this);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 12));
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(dragEnabled(Joe));
  EXPECT_FALSE(dragEnabled(Field + "/dog"));
  reloads.expectOnce();
}

TEST_F(Joe21Test, ThrowsComeEveryFiveSecondsButNeverOverAReturn) {
  const std::string Ball = Level + "/Fireball";
  const engine::Vec2 start = level().fireballPos;
  // Read before the drag, so the time Joe's move takes counts towards the 4.9 and 5.05 below,
  // which lie on either side of the second throw.
  const double opened = now();
  EXPECT_TRUE(shown(Ball)) << "the first throw comes with the scene";
  behindTheVent();
  runTo(opened, 4.9);
  EXPECT_GT(engine::Vec2::distance(anchored(Ball), start), 500) << "the first one flies on";
  runTo(opened, 5.05);
  EXPECT_LT(engine::Vec2::distance(anchored(Ball), start), 40) << "the second one starts at the monster";
  ASSERT_TRUE(runUntil([&] { return level().fireballOnMonster; }, 5));
  // At this rate the next two seconds would hold four throws. The flag still set and the ball over
  // 100 units from its start show that none was made.
  level().fireballSpawnrate = 0.5f;
  game.advance(2);
  EXPECT_TRUE(level().fireballOnMonster) << "no throw while it flies back";
  EXPECT_GT(engine::Vec2::distance(anchored(Ball), start), 100);
  ASSERT_TRUE(runUntil([&] { return shown(Level + "/MonsterHurt"); }, 4));
  game.frames(2);
  EXPECT_TRUE(shown(Ball)) << "the next throw comes once it is back";
  EXPECT_LT(engine::Vec2::distance(anchored(Ball), start), 40);
}

TEST_F(Joe21Test, AFoeKnockedDownJustBeforeTheWinStaysDown) {
  // Swapping the two objects is enough to put the level in its half-beaten state, so the test
  // skips the first return.
  ExtensionMethods::ReplaceWith(object(Monster), object(Level + "/MonsterHurt"));  // one return to go
  behindTheVent();
  ASSERT_TRUE(runUntil([&] { return level().fireballOnMonster; }, 12));
  drag(Field + "/dog", Skeleton);
  const double knocked = now();
  ASSERT_TRUE(runUntil([&] { return level().over; }, 6));
  runTo(knocked, 6);
  EXPECT_FALSE(shown(Skeleton));
  EXPECT_TRUE(shown(Field + "/SkeletonDown"));
}

// A failure stops what was under way: the wrong effect shows for a second
// before the reload, long enough to see neither comes.
TEST_F(Joe21Test, AfterAFailureNeitherAReturnNorARisingTakesEffect) {
  // Joe and the mummy share the parent Field, so Joe's anchored position can be given to the mummy
  // unchanged. Their contact loses the level without a drag or a throw.
  const auto failNow = [&] { object(Mummy).transform().setAnchoredPosition(anchored(Joe)); };
  // A fireball a moment from the monster.
  behindTheVent();
  // Within 40 units the ball would land during the 0.6 s that follow if it flew on, so a monster
  // still unhurt means the return was cut off.
  ASSERT_TRUE(runUntil([&] {
    return level().fireballOnMonster && engine::Vec2::distance(anchored(Level + "/Fireball"), anchored(Level + "/AtMonster")) < 40;
  }, 15));
  failNow();
  game.advance(0.6f);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(shown(Monster)) << "the return never arrives";
  EXPECT_TRUE(level().fireballOnMonster);

  // A skeleton a moment from rising.
  game.loadScene("Joe21");
  game.frames(1);
  level().fireballSpawnrate = 1000;
  object(Level + "/Fireball").setActive(false);
  drag(Field + "/dog", Skeleton);
  // Read once the drag has ended, a little later than the real hit, so failing at 4.7 keeps some
  // distance from the rising. The check at 5.4 comes 0.7 s after the failure, before the reload
  // brings a fresh skeleton.
  const double knocked = now();
  drag(Field + "/dog", at(Field + "/water") + engine::Vec2{0, 200});
  runTo(knocked, 4.7);
  failNow();
  runTo(knocked, 5.4);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_FALSE(shown(Skeleton)) << "it does not rise";
}

TEST_F(Joe21Test, TheDogAndTheWaterKnockTheirFoesDownForFiveSeconds) {
  struct Case {
    const char* helper;
    std::string foe, down;
  };
  const Case kCases[] = {{"dog", Skeleton, Field + "/SkeletonDown"}, {"water", Mummy, Field + "/MummyDown"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.helper);
    game.loadScene("Joe21");
    game.frames(1);
    level().fireballSpawnrate = 1000;  // no fireball meanwhile
    object(Level + "/Fireball").setActive(false);
    const engine::Vec2 start = anchored(c.foe);
    const std::string helper = Field + "/" + c.helper;
    const engine::Vec2 home = at(helper);
    lastPoint_ = home;
    press(helper);
    // Gives the time at which the foe was first seen gone, negative if it never was. The narrow
    // 4.9 and 5.1 need this rather than a clock read after a whole drag.
    const double hit = moveWatching(at(c.foe), 0.5f, [&] { return !shown(c.foe); });
    ASSERT_GE(hit, 0);
    EXPECT_TRUE(shown(c.down));
    moveTo(home);  // out of the way of its rising
    release();
    runTo(hit, 4.9);
    EXPECT_TRUE(shown(c.down));
    runTo(hit, 5.1);
    EXPECT_TRUE(shown(c.foe)) << "it rises again at its start";
    EXPECT_NEAR(anchored(c.foe).x, start.x, 30);
  }
}

class Joe21FireballTest : public DragTest {
 protected:
  void SetUp() override {
    open("Joe21");
    // The level's own fireball stays out of the way.
    component<Joe21>(Level).fireballSpawnrate = 1000;
    object(Level + "/Fireball").setActive(false);
  }
  // Init takes a direction, not a target: starting 300 to the right of the vent and aimed at it,
  // the ball gets {-300, 0}. The name Ball under the level is the path by which the tests find the
  // component.
  Joe21_Fireball& make(engine::Vec2 at, engine::Vec2 towards) {
    engine::GameObject& g = game.ctx().createObject("Ball", &object(Level));
    g.transform().setSizeDelta({60, 60});
    g.transform().setAnchoredPosition(at);
    g.addComponent<engine::BoxCollider2D>().setTrigger(true);
    g.addComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType2D::Kinematic);
    g.addComponent<TriggerEmitter>();
    ball = &g;
    return g.addComponent<Joe21_Fireball>().Init(
        towards - at, &object(Level + "/VentOut"), &object(Level + "/AtMonster"), [this] { ++player; },
        [this] { ++monster; }, nullptr);
  }
  // A handle rather than a reference, because the fireball's object is destroyed at the end of its
  // flight and the handle then tests false.
  engine::Handle<engine::GameObject> ball;
  int player = 0, monster = 0;
};

TEST_F(Joe21FireballTest, SwallowedByTheVentItComesOutTowardsTheMonster) {
  make(anchored(Vent) + engine::Vec2{300, 0}, anchored(Vent));
  component<Joe21_Fireball>(Level + "/Ball").speed = 600;
  ASSERT_TRUE(runUntil([&] { return !component<Joe21_Fireball>(Level + "/Ball").isFlying; }, 1));
  const double swallowed = now();
  runTo(swallowed, 0.8);
  EXPECT_NEAR(world(Level + "/Ball").x, world(Level + "/VentOut").x, 1) << "out of the vent";
  runTo(swallowed, 2.2);
  EXPECT_EQ(monster, 0);
  runTo(swallowed, 2.3);
  EXPECT_EQ(monster, 1);
  EXPECT_FALSE(ball) << "and then gone";
  EXPECT_EQ(player, 0);
}

TEST_F(Joe21FireballTest, MeetingJoeItHitsThePlayerOnce) {
  make(anchored(Joe) + engine::Vec2{0, 250}, anchored(Joe));
  component<Joe21_Fireball>(Level + "/Ball").speed = 600;
  ASSERT_TRUE(runUntil([&] { return player > 0; }, 1));
  // Further frames would let a second report of the same contact show; the count has to stay at
  // one.
  game.frames(3);
  EXPECT_EQ(player, 1);
  EXPECT_FALSE(ball);
  EXPECT_EQ(monster, 0);
}

TEST_F(Joe21FireballTest, WithoutInitItKeepsStill) {
  engine::GameObject& g = game.ctx().createObject("Idle", &object(Level));
  g.transform().setAnchoredPosition({0, 0});
  // Without Init there is no direction, target or callback, and the component's updates have to
  // cope with that.
  g.addComponent<Joe21_Fireball>();
  game.advance(0.5f);
  EXPECT_EQ(g.transform().anchoredPosition().x, 0);
}

}  // namespace
