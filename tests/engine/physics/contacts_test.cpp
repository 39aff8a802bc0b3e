/*
 * Checks the trigger and collision callbacks that touching colliders raise: enter, stay and exit,
 * who hears them and when. Tests place boxes and circles through the PhysicsTest helpers, attach
 * recorders that write lines such as "TriggerEnter Ball Sensor", with the hearing object first and
 * the other second, and run frames. They then count lines in the journal or compare their
 * positions. Some clear the journal midway so that only what follows is judged. The stack test
 * builds its own Context twice to compare two whole runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, BodyFallingThroughSensorEntersAndExitsOnce) {
  GameObject& sensor = object("Sensor", {0, 0});
  // The sensor reaches from y -30 to 30 and the ball starts at 300, so the ball begins clear of it
  // and has to pass right through.
  box(sensor, {400, 60}, true);
  record(sensor);
  GameObject& ball = object("Ball", {0, 300});
  ball.addComponent<CircleCollider2D>().setRadius(20);
  body(ball, BodyType2D::Dynamic);
  record(ball);

  frames(100);  // 2 s: about 2000 units down, well past the sensor

  // Both objects carry a recorder, so the same pair has to be reported from either side with the
  // same counts and order.
  for (const char* side : {"Ball Sensor", "Sensor Ball"}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(count(std::string("TriggerEnter ") + side), 1);
    EXPECT_EQ(count(std::string("TriggerExit ") + side), 1);
    EXPECT_GT(count(std::string("TriggerStay ") + side), 0);
    EXPECT_LT(indexOf(std::string("TriggerEnter ") + side), indexOf(std::string("TriggerStay ") + side));
    EXPECT_LT(indexOf(std::string("TriggerStay ") + side), indexOf(std::string("TriggerExit ") + side));
  }
  // A pair with a trigger in it raises trigger callbacks only, and the ball is not held up by the
  // sensor.
  EXPECT_EQ(countPrefix("Collision"), 0);
  EXPECT_LT(ball.transform().position().y, -1000);
}

// A dragged item (kinematic body) passing over a target that has no body.
struct DragCase {
  const char* name;
  // At least one of the two has to be a trigger in a case, since the test expects trigger
  // callbacks and no collision ones.
  bool itemIsTrigger;
  bool targetIsTrigger;
  bool byMovePosition;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragOver : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragOver, EntersStaysAndExitsOnce) {
  const DragCase& c = GetParam();
  GameObject& target = object("Target", {0, 0});
  box(target, {100, 100}, c.targetIsTrigger);
  record(target);
  GameObject& item = object("Item", {-300, 0});
  box(item, {50, 50}, c.itemIsTrigger);
  auto& rb = body(item, BodyType2D::Kinematic);
  record(item);

  int insideFrames = 0;
  for (float x = -300; x <= 300; x += 20) {
    // The item is either moved by its body, which travels there during the step, or placed
    // directly by its transform. Both have to arrive within the same frame and raise the same
    // callbacks.
    if (c.byMovePosition)
      rb.movePosition({x, 0});
    else
      item.transform().setPosition({x, 0, 0});
    frame();
    EXPECT_NEAR(item.transform().position().x, x, 0.01f);
    // Overlapping by more than Box2D's skin on both sides.
    if (std::abs(x) < 70) ++insideFrames;
  }

  // Exact counts catch a pair that flickers: if contact were lost between two frames of the pass,
  // a second enter would show up.
  EXPECT_EQ(count("TriggerEnter Item Target"), 1);
  EXPECT_EQ(count("TriggerExit Item Target"), 1);
  EXPECT_EQ(count("TriggerEnter Target Item"), 1);
  EXPECT_EQ(count("TriggerExit Target Item"), 1);
  // Stay on every step after the entering one until the exit.
  int stays = count("TriggerStay Item Target");
  // The half widths add up to 25 + 50 = 75. In steps of 20 the positions from -60 to 60 count as
  // inside, 7 frames, of which the first brings the enter. About 6 stays are expected, with room
  // for one more or less at the edges.
  EXPECT_GE(stays, insideFrames - 1);
  EXPECT_LE(stays, insideFrames + 1);
  EXPECT_LT(indexOf("TriggerEnter Item Target"), indexOf("TriggerStay Item Target"));
  EXPECT_LT(indexOf("TriggerStay Item Target"), indexOf("TriggerExit Item Target"));
  EXPECT_EQ(countPrefix("Collision"), 0);
}

// The trigger sits once on the moving item and once on the still target, and the body's own move
// is tried as well.
INSTANTIATE_TEST_SUITE_P(Cases, DragOver,
                         ::testing::Values(DragCase{"TriggerItem", true, false, false},
                                           DragCase{"TriggerTarget", false, true, false},
                                           DragCase{"ByMovePosition", true, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Contacts, TwoStillCollidersWithoutBodiesNeverMeet) {
  GameObject& a = object("A", {0, 0});
  // The boxes overlap almost wholly, so an empty journal comes from the lack of a body and not
  // from distance.
  box(a, {100, 100}, true);
  record(a);
  GameObject& b = object("B", {10, 0});
  box(b, {100, 100}, true);
  frames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(a.getComponent<BoxCollider2D>()->overlapsAny());  // the query still sees it
}

TEST_F(Contacts, NotificationsReachSwitchedOffComponentsAndTheBodysObject) {
  GameObject& sensor = object("Sensor", {0, 0});
  box(sensor, {100, 100}, true);
  auto& off = record(sensor);
  // Unlike a switched-off collider, a switched-off listener does not stop the callbacks: its
  // object still hears of the contact.
  off.setEnabled(false);
  // A collider on a child of the body also tells the body's object.
  GameObject& item = object("Item", {0, 0});
  // The body's object has no collider of its own, so whatever Item hears must come through Part.
  body(item, BodyType2D::Kinematic);
  record(item);
  GameObject& part = object("Part", {0, 0}, &item);
  box(part, {20, 20});
  record(part);

  frame();

  EXPECT_EQ(count("TriggerEnter Sensor Part"), 1);  // from the switched-off recorder
  EXPECT_EQ(count("TriggerEnter Part Sensor"), 1);
  // One contact is told twice on this side, to the collider's object and to the object carrying
  // the body. The sensor hears the name Part, the collider's own object.
  EXPECT_EQ(count("TriggerEnter Item Sensor"), 1);
  EXPECT_EQ(part.getComponent<BoxCollider2D>()->attachedRigidbody(), item.getComponent<Rigidbody2D>());
}

struct StartCase {
  const char* name;
  bool trigger;
  BodyType2D type;
  // The callback name as the journal writes it; the test adds the two object names behind it.
  const char* expected;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class OverlapAtStart : public PhysicsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(OverlapAtStart, RaisesEnterInTheFirstStep) {
  const StartCase& c = GetParam();
  GameObject& ground = object("Ground", {0, 0});
  box(ground, {400, 100}, c.trigger);
  // The item's lower edge is at 90 - 50 = 40 and the ground's top at 50, so they overlap by 10
  // units before the first step.
  GameObject& item = object("Item", {0, 90});  // resting on or sunk into the ground
  box(item, {50, 100});
  body(item, c.type);
  record(item);

  frame();

  EXPECT_EQ(count(std::string(c.expected) + " Item Ground"), 1);
  ASSERT_FALSE(journal.empty());
  // The enter has to be the first line of all; a stay ahead of it would mean that the pair was
  // taken as already known.
  EXPECT_EQ(journal.front(), std::string(c.expected) + " Item Ground");
}

// A body of static type is enough to meet a trigger, while two colliders with no body at all do
// not meet.
INSTANTIATE_TEST_SUITE_P(Cases, OverlapAtStart,
                         ::testing::Values(StartCase{"KinematicInTrigger", true, BodyType2D::Kinematic, "TriggerEnter"},
                                           StartCase{"DynamicInTrigger", true, BodyType2D::Dynamic, "TriggerEnter"},
                                           StartCase{"DynamicOnGround", false, BodyType2D::Dynamic, "CollisionEnter"},
                                           StartCase{"StaticBodyInTrigger", true, BodyType2D::Static, "TriggerEnter"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The ways a collider leaves play while it overlaps another.
enum class Leave { SwitchOff, HideObject, Destroy, StopSimulating };
// Pairs a way of leaving with the name that the test output shows for it.
struct LeaveCase {
  const char* name;
  Leave how;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingPlay : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingPlay, RaisesExitOnceAndNothingAfter) {
  GameObject& target = object("Target", {0, 0});
  box(target, {100, 100}, true);
  record(target);
  GameObject& item = object("Item", {0, 0});
  auto& col = box(item, {50, 50});
  auto& rb = body(item, BodyType2D::Kinematic);
  record(item);
  // The first frame brings the enter and the second a stay, so the pair is well established before
  // the item leaves.
  frames(2);
  ASSERT_EQ(count("TriggerEnter Target Item"), 1);
  // Dropping the earlier lines leaves only what the leaving itself causes, so any enter found
  // later would be a new one.
  journal.clear();

  // The four ways act at different levels: the collider alone, the whole object for now, the whole
  // object for good, and the body with its collider left switched on.
  switch (GetParam().how) {
    case Leave::SwitchOff: col.setEnabled(false); break;
    case Leave::HideObject: item.setActive(false); break;
    case Leave::Destroy: ctx.destroy(item); break;
    case Leave::StopSimulating: rb.setSimulated(false); break;
  }
  frame();  // the destruction happens at the end of this frame
  frames(3);

  EXPECT_EQ(count("TriggerExit Target Item"), 1);
  EXPECT_EQ(count("TriggerExit Item Target"), 1);
  EXPECT_EQ(countPrefix("TriggerEnter"), 0);
  // Nothing but the two exits once the pair has ended (a destroyed object
  // still had its stay in the step before the end of the frame).
  int firstExit = std::min(indexOf("TriggerExit Target Item"), indexOf("TriggerExit Item Target"));
  // The two exits have to be the last lines. If two stays came before them, the first exit would
  // be at index 2 and the journal 4 lines long.
  EXPECT_EQ(static_cast<int>(journal.size()), firstExit + 2);
  // Besides the callbacks, the physics must have forgotten the pair, and a direct query on the
  // target must find nothing.
  EXPECT_EQ(physics.contactCount(), 0);
  EXPECT_FALSE(target.getComponent<BoxCollider2D>()->overlapsAny());
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingPlay,
                         ::testing::Values(LeaveCase{"SwitchOff", Leave::SwitchOff},
                                           LeaveCase{"HideObject", Leave::HideObject},
                                           LeaveCase{"Destroy", Leave::Destroy},
                                           LeaveCase{"StopSimulating", Leave::StopSimulating}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Contacts, ExitIsImmediateAndSwitchingBackOnEntersAgain) {
  GameObject& target = object("Target", {0, 0});
  box(target, {100, 100}, true);
  record(target);
  GameObject& item = object("Item", {0, 0});
  auto& col = box(item, {50, 50});
  body(item, BodyType2D::Kinematic);
  frame();
  journal.clear();

  col.setEnabled(false);
  // No frame has run since the switch, so the exit must have been raised inside setEnabled. Only
  // the target has a recorder, hence the single line.
  EXPECT_EQ(journal, std::vector<std::string>{"TriggerExit Target Item"});
  col.setEnabled(true);
  // Coming back is different from leaving: the new enter is looked for after a step, which has to
  // find the overlap afresh.
  frame();
  EXPECT_EQ(count("TriggerEnter Target Item"), 1);
}

// Switches its own collider off when something enters: the pair ends at
// once, and neither side hears of it again in that step or later.
class SwitchOffOnEnter : public Component {
 public:
  // Asking for the base type finds the collider whatever its shape.
  void OnTriggerEnter2D(Collider2D&) override { getComponent<Collider2D>()->setEnabled(false); }
};

TEST_F(Contacts, AHandlerSwitchingItsColliderOffEndsThePairAtOnce) {
  GameObject& target = object("Target", {0, 0});
  box(target, {100, 100}, true);
  // This is added ahead of the recorder on the same object, and the recorder must still get its
  // enter after the pair has been ended.
  target.addComponent<SwitchOffOnEnter>();
  record(target);
  GameObject& item = object("Item", {0, 0});
  box(item, {50, 50});
  body(item, BodyType2D::Kinematic);
  record(item);

  // Three frames give a pair that was not really ended the chance to show a stay or a second
  // enter.
  frames(3);

  EXPECT_EQ(count("TriggerEnter Target Item"), 1);
  EXPECT_EQ(count("TriggerExit Target Item"), 1);
  EXPECT_EQ(count("TriggerExit Item Target"), 1);
  EXPECT_EQ(countPrefix("TriggerStay"), 0);
  // The item's side had not been told of the enter yet and is not told later.
  EXPECT_EQ(count("TriggerEnter Item Target"), 0);
}

class Throws : public Component {
 public:
  // Throws on the enter only, so over two frames there is one failure to log.
  void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
  LogCapture log;
  GameObject& target = object("Target", {0, 0});
  box(target, {100, 100}, true);
  // Added before the recorder, so the failure must not keep later components of the same object,
  // or the other side, from hearing.
  target.addComponent<Throws>();
  record(target);
  GameObject& item = object("Item", {0, 0});
  box(item, {50, 50});
  body(item, BodyType2D::Kinematic);
  record(item);
  frames(2);
  EXPECT_EQ(log.count("OnTriggerEnter2D of a component on 'Target' failed: boom"), 1);
  EXPECT_EQ(count("TriggerEnter Target Item"), 1);
  EXPECT_EQ(count("TriggerEnter Item Target"), 1);
  // The enter comes in the first frame and one stay in the second: the exception has not upset the
  // pair's state.
  EXPECT_EQ(count("TriggerStay Item Target"), 1);
}

TEST_F(Contacts, UnloadingASceneTellsOnlyWhatStays) {
  Scene& level = ctx.createScene("Level");
  GameObject& keeper = object("Keeper", {0, 0});
  // This takes the keeper out of the reach of scene unloading, while the piece is created in the
  // level and goes with it.
  ctx.dontDestroyOnLoad(keeper);
  box(keeper, {100, 100}, true);
  body(keeper, BodyType2D::Kinematic);
  record(keeper);
  GameObject& piece = ctx.createObject("Piece", nullptr, &level);
  box(piece, {50, 50});
  // The piece has a recorder too, so the missing exit on its side below is a real result and not
  // just unrecorded.
  record(piece);
  frame();
  ASSERT_EQ(count("TriggerEnter Piece Keeper"), 1);
  journal.clear();

  ctx.unloadScene(level);
  // Checked before any further frame: unloading itself has to raise the exit, and only for the
  // object that stays.
  EXPECT_EQ(journal, std::vector<std::string>{"TriggerExit Keeper Piece"});
  frames(2);
  EXPECT_EQ(physics.contactCount(), 0);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Contacts, CollisionRecordSeenFromEachSide) {
  GameObject& ground = object("Ground", {0, 0});
  box(ground, {1000, 100});
  auto& groundRec = record(ground);
  GameObject& ball = object("Ball", {0, 200});
  ball.addComponent<CircleCollider2D>().setRadius(25);
  body(ball, BodyType2D::Dynamic);
  auto& ballRec = record(ball);

  // The ball drops from 200 to rest on the ground's top at y 50, and the remaining frames show
  // whether the contact holds.
  frames(60);

  ASSERT_EQ(count("CollisionEnter Ball Ground"), 1);
  const Collision2D& fromBall = ballRec.collisions.front();
  // In a record the plain members describe the other party and those starting with "other" the
  // listener's own side, so the ball finds the ground here and itself in otherCollider.
  EXPECT_EQ(&fromBall.gameObject(), &ground);
  EXPECT_EQ(fromBall.otherCollider, ball.getComponent<CircleCollider2D>());
  // The ground has a collider but no body, so this pointer may be null and a handler has to check
  // it before use.
  EXPECT_EQ(fromBall.rigidbody, nullptr);
  EXPECT_EQ(fromBall.otherRigidbody, ball.getComponent<Rigidbody2D>());
  // Stops the test here if there is no contact point, as the lines below read the first one.
  ASSERT_GE(fromBall.contactCount, 1);
  EXPECT_NEAR(fromBall.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  EXPECT_NEAR(fromBall.contacts[0].point.y, 50.0f, 2.0f);
  EXPECT_GT(fromBall.relativeVelocity.y, 100.0f);  // the ground "rises" towards the falling ball

  // The ground's record describes the same contact seen from the other side: normal and relative
  // velocity change sign and the collider is now the ball's.
  const Collision2D& fromGround = groundRec.collisions.front();
  EXPECT_EQ(fromGround.collider, ball.getComponent<CircleCollider2D>());
  EXPECT_NEAR(fromGround.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_LT(fromGround.relativeVelocity.y, -100.0f);
  // At rest on the ground: it stays in contact.
  EXPECT_EQ(count("CollisionExit Ball Ground"), 0);
  // Ground top 50 plus radius 25 gives a centre at 75; the tolerance takes up the small gap that
  // the solver leaves.
  EXPECT_NEAR(ball.transform().position().y, 75.0f, 2.0f);
}

// Three boxes dropped onto the ground; the journal of one run.
std::vector<std::string> stackRun(int& restingContacts, std::vector<float>& heights) {
  // A fresh Context for each run keeps anything of the first from reaching the second.
  Context ctx;
  auto& physics = PhysicsSystem::of(ctx);
  std::vector<std::string> journal;
  auto make = [&](const std::string& name, Vec2 at, Vec2 size, bool dynamic) -> GameObject& {
    GameObject& g = ctx.createObject(name);
    g.transform().setPosition({at.x, at.y, 0});
    g.addComponent<BoxCollider2D>().setSize(size);
    // Without a body the collider stands still, which makes the ground; the boxes use the body's
    // default settings.
    if (dynamic) g.addComponent<Rigidbody2D>();
    g.addComponent<ContactRecorder>().journal = &journal;
    return g;
  };
  make("Ground", {0, -50}, {1000, 100}, false);
  // The gaps are 10 units: the ground's top is at 0 and Box1 starts at 10, Box1 ends at 110 and
  // Box2 starts at 120. A braced list is evaluated from left to right, so the boxes are created in
  // the same order in both runs. The sideways shifts of 5 make the stack slightly uneven.
  GameObject* boxes[3] = {&make("Box1", {0, 60}, {100, 100}, true), &make("Box2", {5, 170}, {100, 100}, true),
                          &make("Box3", {-5, 280}, {100, 100}, true)};
  // Frames as long as the fixed step keep frames and physics steps together, with no leftover time
  // to carry over.
  for (int i = 0; i < 250; ++i) ctx.step(ctx.time().fixedDeltaTime);
  restingContacts = physics.contactCount();
  for (GameObject* b : boxes) heights.push_back(b->transform().position().y);
  // Sleeping bodies show that the stack has really come to rest and is not just slow at the moment
  // of reading.
  for (GameObject* b : boxes) EXPECT_FALSE(b->getComponent<Rigidbody2D>()->isAwake()) << b->name();
  return journal;
}

TEST(PhysicsStack, ComesToRestWithTheSameContactsEveryRun) {
  int contactsA = 0, contactsB = 0;
  std::vector<float> heightsA, heightsB;
  auto first = stackRun(contactsA, heightsA);
  auto second = stackRun(contactsB, heightsB);

  EXPECT_EQ(contactsA, 3);  // ground-box1, box1-box2, box2-box3
  EXPECT_EQ(contactsB, 3);
  // The whole journals are compared, so a callback that changes its place between runs fails as
  // well as a missing one.
  EXPECT_EQ(first, second);
  // Equality is exact on purpose, as the same steps must give the same floats. Only the comparison
  // with the expected heights of about 51.5, 153 and 254.5 has a tolerance.
  EXPECT_EQ(heightsA, heightsB);
  // Box2D keeps polygons about 1.5 units apart (its skin), per layer.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(heightsA[static_cast<size_t>(i)], 51.5f + 101.5f * i, 1.0f) << i;
  // Looking at the first journal is enough, since the second has just been compared with it.
  auto countIn = [&](const std::string& line) { return std::count(first.begin(), first.end(), line); };
  EXPECT_EQ(countIn("CollisionEnter Box1 Ground"), 1);
  EXPECT_EQ(countIn("CollisionEnter Box2 Box1"), 1);
  EXPECT_EQ(countIn("CollisionEnter Box3 Box2"), 1);
  EXPECT_EQ(countIn("CollisionExit Box1 Ground"), 0);
}

TEST(PhysicsOnDemand, TheFirstColliderBringsThePhysics) {
  Context ctx;
  // A new Context has no physics until a collider asks for it, so the null here is the starting
  // state that the test depends on.
  EXPECT_EQ(ctx.system<PhysicsSystem>(), nullptr);
  GameObject& g = ctx.createObject("First");
  auto& col = g.addComponent<BoxCollider2D>();
  col.setSize({10, 10});
  ASSERT_NE(ctx.system<PhysicsSystem>(), nullptr);
  EXPECT_EQ(&PhysicsSystem::current(), ctx.system<PhysicsSystem>());
  // No step has run yet: the query must already see the new collider with the size just set.
  EXPECT_TRUE(col.overlapPoint({0, 0}));
}

}  // namespace
}  // namespace engine::test
