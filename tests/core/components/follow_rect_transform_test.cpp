/*
 * Checks that a follower keeps its distance to a leader, and that the distance is measured again
 * when the component is switched back on. A separate holder object carries the component, which
 * links the two rect transforms. Each case moves the leader and steps the context, since the
 * follower is moved during a step and not when the leader is set.
 */
#include "core/components/follow_rect_transform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/context/context.h"

namespace {

using engine::Vec2;

// The leader starts at (100, 50) and the follower at (0, 0). The leader then
// moves; with a pause, the follower is switched off, both are moved, and it
// is switched on again before the leader's last move.
struct FollowCase {
  const char* name;
  Vec2 leaderMove;
  bool pause;
  Vec2 followerWhileOff, leaderWhileOff, leaderAfter;
  Vec2 expected;
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class FollowOffset : public ::testing::TestWithParam<FollowCase> {};

// With the pause, the first move gives leader (120, 20) and follower (20, -30). While off they are
// put at (0, 0) and (300, 300), so switching on takes the offset (-300, -300). The last move puts
// the leader at (10, 0), and the follower lands at 10 + 300 = 310, 300.
TEST_P(FollowOffset, KeepsTheOffsetTakenWhenSwitchedOn) {
  const FollowCase& c = GetParam();
  engine::Context ctx;
  engine::GameObject& leader = ctx.createObject("Leader");
  engine::GameObject& follower = ctx.createObject("Follower");
  leader.transform().setAnchoredPosition({100, 50});
  follower.transform().setAnchoredPosition({0, 0});
  // The holder is held back so that both references are set before the component starts. The
  // offset is taken on release, as leader minus follower, and can be read before the first step.
  engine::GameObject& holder = ctx.createHeldObject("Follow");
  auto& follow = holder.addComponent<FollowRectTransform>();
  follow.target = follower;
  follow.followTarget = leader;
  ctx.release(holder);
  EXPECT_FLOAT_EQ(follow.offset.x, 100);
  EXPECT_FLOAT_EQ(follow.offset.y, 50);

  leader.transform().setAnchoredPosition(leader.transform().anchoredPosition() + c.leaderMove);
  ctx.step(1.0f / 60);
  if (c.pause) {
    follow.setEnabled(false);
    follower.transform().setAnchoredPosition(c.followerWhileOff);
    leader.transform().setAnchoredPosition(c.leaderWhileOff);
    ctx.step(1.0f / 60);
    EXPECT_EQ(follower.transform().anchoredPosition(), c.followerWhileOff);  // switched off: no following
    // This has to come after both objects were moved and before the leader's last move, because
    // the new offset is taken from where they stand now.
    follow.setEnabled(true);
  }
  leader.transform().setAnchoredPosition(leader.transform().anchoredPosition() + c.leaderAfter);
  ctx.step(1.0f / 60);
  EXPECT_FLOAT_EQ(follower.transform().anchoredPosition().x, c.expected.x);
  EXPECT_FLOAT_EQ(follower.transform().anchoredPosition().y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowOffset,
    ::testing::Values(FollowCase{"FollowsAtTheStartOffset", {20, -30}, false, {}, {}, {5, 5}, {25, -25}},
                      FollowCase{"SwitchedOffAndOnTakesANewOffset", {20, -30}, true, {300, 300}, {0, 0}, {10, 0},
                                 {310, 300}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
