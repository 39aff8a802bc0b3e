// Level234 through its scene: the girl bounces on the trampoline, again from
// wherever she touches it. Met by the mattress before the floor she lands and
// the level passes; the floor is a fall, and then everything goes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level234.h"
#include "levels/drag_fixture.h"

namespace level234_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Girl = L + "Girl";
const std::string Tramp = L + "Trampoline";
const std::string Matt = L + "Mattress";

class Level234Test : public DragTest {
 protected:
  // A canvas point (centre 0, 0) as a screen point.
  engine::Vec2 screen(engine::Vec2 canvas) {
    engine::Vec3 c = world("Canvas");
    return {c.x + canvas.x, c.y + canvas.y};
  }
  // The mattress dragged through canvas points, one drag each, stopping
  // where it is the moment she lies down.
  void moveMattress(const std::vector<engine::Vec2>& points) {
    for (engine::Vec2 p : points) {
      if (lying()) return;
      lastPoint_ = at(Matt);
      press(Matt);
      engine::Vec2 from = lastPoint_, to = screen(p);
      for (int i = 1; i <= 18 && !lying(); ++i) moveTo(from + (to - from) * (static_cast<float>(i) / 18), 1.0f / 60);
      release();
    }
  }
  float girlY() { return world(Girl).y; }
  float tilt() { return object(Girl).transform().eulerAngles().z; }
  bool lying() { return std::abs(tilt() - 90) < 0.01f; }
  bool runUntilLying(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !lying(); ++i) game.frames(1);
    return lying();
  }
  void openLevel() {
    open("SmithJoe334");
    // Where the scene puts her; she is on her way up by now.
    girlStart_ = world("Canvas") + engine::Vec3{0, -370, 0};
    trampStart_ = world(Tramp);
    mattStart_ = world(Matt);
  }
  engine::Vec3 girlStart_{}, trampStart_{}, mattStart_{};
};

TEST_F(Level234Test, SheBouncesAgainFromWhereverSheTouchesTheTrampoline) {
  auto boing = sound("level234_bounce", 0.1);
  openLevel();
  std::vector<float> lows, highs;
  float prev = girlY(), dir = 0;
  int bounces = 0;
  for (int i = 0; i < 6 * 60; ++i) {
    game.frames(1);
    bounces += playing(boing);
    float y = girlY();
    float d = y > prev ? 1.0f : (y < prev ? -1.0f : dir);
    if (dir < 0 && d > 0) lows.push_back(prev);
    if (dir > 0 && d < 0) highs.push_back(prev);
    dir = d;
    prev = y;
  }
  // Up 200 from her start, then up 200 from each touching height.
  ASSERT_GE(highs.size(), 3u);
  ASSERT_GE(lows.size(), 2u);
  EXPECT_NEAR(highs[0], girlStart_.y + 200, 2);
  for (std::size_t i = 0; i + 1 < highs.size() && i < lows.size(); ++i) {
    EXPECT_NEAR(highs[i + 1], lows[i] + 200, 1) << "bounce " << i + 1;
    // The touch comes where her feet meet the trampoline, above the lowest
    // point of a bounce.
    EXPECT_GT(lows[i], girlStart_.y - 300);
  }
  EXPECT_GT(bounces, 0);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(sprite(Girl), "emoji:👧");
}

enum class Lands { Mattress, Floor, Never };

struct LandingCase {
  const char* name;
  float trampolineDx;                 // screen points the trampoline is slid at once
  std::vector<engine::Vec2> mattress;  // canvas points it is dragged through, in turn
  Lands lands;
};

class Level234Landings : public Level234Test, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Level234Landings, TheMattressOnlyWinsWhenSheMeetsItBeforeTheFloor) {
  const LandingCase& c = GetParam();
  auto fail = sound("level234_fail", 5);
  openLevel();
  if (c.trampolineDx != 0) drag(Tramp, at(Tramp) + engine::Vec2{c.trampolineDx, 0});
  moveMattress(c.mattress);
  bool lay = runUntilLying(4);
  if (c.lands == Lands::Never) {
    EXPECT_FALSE(lay);
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(wrong().empty());
    EXPECT_EQ(sprite(Girl), "emoji:👧");
    return;
  }
  ASSERT_TRUE(lay);
  float y = girlY();
  game.frames(1);
  EXPECT_EQ(girlY(), y);  // she stays where she came down
  if (c.lands == Lands::Mattress) {
    EXPECT_EQ(sprite(Girl), "emoji:😌");
    EXPECT_EQ(playing(fail), 0);
    game.advance(0.42f);
    EXPECT_TRUE(correct().empty());
    game.advance(0.12f);
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    // Taking the mattress away and bringing it back counts no second time.
    engine::Vec2 under = anchored(Matt);
    drag(Matt, screen({400, 300}));
    drag(Matt, screen(under));
    game.advance(0.5f);
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    EXPECT_EQ(girlY(), y);
    expectPassesOnce();
    return;
  }
  // On the floor: lying hurt, the mattress held until the reset.
  EXPECT_EQ(sprite(Girl), "emoji:🤕");
  EXPECT_EQ(playing(fail), 1);
  EXPECT_FALSE(dragEnabled(Matt));
  engine::Vec3 matt = world(Matt);
  drag(Matt, at(Matt) + engine::Vec2{-100, 100});
  EXPECT_NEAR(world(Matt).x, matt.x, 0.01f);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.3f);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Reset the frame the effect has gone.
  while (!wrong().empty()) game.frames(1);
  // Res: all three back where they started, the girl upright.
  EXPECT_EQ(sprite(Girl), "emoji:👧");
  EXPECT_NEAR(tilt(), 0, 0.01f);
  for (auto [path, start] : {std::pair{Girl, girlStart_}, std::pair{Tramp, trampStart_}, std::pair{Matt, mattStart_}}) {
    EXPECT_NEAR(world(path).x, start.x, 0.5f) << path;
    EXPECT_NEAR(world(path).y, start.y, 0.5f) << path;
  }
  EXPECT_TRUE(dragEnabled(Matt));
  // Back on the trampoline she bounces again.
  game.advance(0.9f);
  EXPECT_GT(girlY(), girlStart_.y + 150);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Landings, Level234Landings,
    ::testing::Values(LandingCase{"MattressOnTheTrampoline", 0, {{0, -430}}, Lands::Mattress},
                      LandingCase{"TrampolineSlidAway", 350, {}, Lands::Floor},
                      LandingCase{"TrampolineAwayMattressBelowHer", 350, {{330, -600}, {0, -600}}, Lands::Mattress},
                      LandingCase{"TrampolineAwayMattressBesideHer", 350, {{330, -600}, {-350, -600}}, Lands::Floor},
                      LandingCase{"MattressOnTheFloorBesideTheTrampoline", 0, {{330, -690}, {-350, -690}},
                                  Lands::Never}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace level234_test
