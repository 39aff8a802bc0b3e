// Level4 through its scene: the flower opens when the fourth cloud has left
// the sun, counted by exits, and the level passes 3 s later with no effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"

namespace level4_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

// Where each cloud is dragged off the sun, clear of it and of the bars.
engine::Vec2 awayFor(const std::string& cloud) {
  if (cloud == "Cloud1") return {160, 1250};
  if (cloud == "Cloud2") return {920, 1250};
  if (cloud == "Cloud3") return {160, 900};
  return {920, 900};
}

// Over the sun's corner, where no other cloud covers the one put back.
constexpr engine::Vec2 kOnTheSunsEdge{330, 1300};

// A cloud dragged away, or (back) onto the sun again.
struct Move {
  std::string cloud;
  bool back = false;
};
struct CloudsCase {
  const char* name;
  std::vector<Move> moves;
  bool opens;
};

class Level4Clouds : public DragTest, public ::testing::WithParamInterface<CloudsCase> {};

TEST_P(Level4Clouds, TheFlowerOpensOnTheFourthExitFromTheSun) {
  const CloudsCase& c = GetParam();
  open("Tom104");
  for (const Move& m : c.moves) {
    drag(L + m.cloud, m.back ? kOnTheSunsEdge : awayFor(m.cloud));
    game.frames(2);
  }
  EXPECT_EQ(object(L + "FlowerOpen").activeSelf(), c.opens);
  EXPECT_NE(object(L + "FlowerClose").activeSelf(), c.opens);
  game.advance(2.8f);
  EXPECT_EQ(passes(), 0);
  game.advance(0.4f);
  EXPECT_EQ(passes(), c.opens ? 1 : 0);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Level4Clouds,
    ::testing::Values(CloudsCase{"ThreeCloudsAway", {{"Cloud1"}, {"Cloud2"}, {"Cloud3"}}, false},
                      CloudsCase{"AllFourAway", {{"Cloud1"}, {"Cloud2"}, {"Cloud3"}, {"Cloud4"}}, true},
                      // Leaving again after coming back counts once more: two clouds, four exits.
                      CloudsCase{"OneCloudAwayBackAndAwayAgain",
                                 {{"Cloud1"}, {"Cloud1", true}, {"Cloud1"}, {"Cloud2"}, {"Cloud3"}}, true},
                      CloudsCase{"BackOnTheSunCountsNothing",
                                 {{"Cloud1"}, {"Cloud1", true}, {"Cloud2"}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level4FurtherExitsAfterTheFlowerOpenedPassOnlyOnce) {
  open("Tom104");
  for (const char* cloud : {"Cloud1", "Cloud2", "Cloud3", "Cloud4"}) drag(L + cloud, awayFor(cloud));
  EXPECT_TRUE(object(L + "FlowerOpen").activeSelf());
  drag(L + "Cloud4", at(L + "Sun"));
  drag(L + "Cloud4", awayFor("Cloud4"));
  EXPECT_TRUE(object(L + "FlowerOpen").activeSelf());
  EXPECT_FALSE(object(L + "FlowerClose").activeSelf());
  expectPassesOnce();
}

}  // namespace level4_test
