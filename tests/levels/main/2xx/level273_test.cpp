// Level273 through its scene: two pages swiped off the tear-off calendar,
// in either order, bring the birthday and make the man happy; the clock's
// minute hand follows the finger, ticking, and changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "levels/main/2xx/level273.h"
#include "levels/drag_fixture.h"

namespace level273_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Page1 = L + "Calendar/Page1";
const std::string Page2 = L + "Calendar/Page2";
const std::string Rip = L + "PageRipped";
const std::string Hand = L + "Clock/MinuteHand";

class Level273Test : public DragTest {
 protected:
  void SetUp() override { open("CaptainMary373"); }
  void swipe(const std::string& page) {
    lastPoint_ = at(page);
    press(page);
    moveTo(lastPoint_ + engine::Vec2{0, -200}, 0.1f);
    release();
  }
  float ripAlpha() { return component<engine::Image>(Rip).color().a; }
};

struct TearCase {
  const char* name;
  bool underFirst;  // the lower page moved aside and torn first
};

class Level273Tears : public Level273Test, public ::testing::WithParamInterface<TearCase> {};

TEST_P(Level273Tears, TheSecondTearBringsTheBirthday) {
  const TearCase& c = GetParam();
  auto tear = sound("tear273", 0.3);
  if (c.underFirst) object(Page2).transform().setAnchoredPosition({0, -460});
  const std::string first = c.underFirst ? Page2 : Page1, second = c.underFirst ? Page1 : Page2;
  const engine::Vec3 rest = world(Rip), hung = world(first);
  swipe(first);
  EXPECT_FALSE(object(first).activeSelf());
  EXPECT_EQ(playing(tear), 1);
  // The torn page sets off from where it hung, white, and comes to rest
  // where the scene put it, in its own colour.
  EXPECT_GT(ripAlpha(), 0.8f);
  EXPECT_LT(std::abs(world(Rip).y - hung.y), std::abs(rest.y - hung.y) / 2);
  game.advance(1.05f);
  EXPECT_NEAR(world(Rip).x, rest.x, 0.01f);
  EXPECT_NEAR(world(Rip).y, rest.y, 0.01f);
  EXPECT_NEAR(ripAlpha(), 0, 1e-4f);
  EXPECT_TRUE(object(L + "GuySad").activeSelf());
  EXPECT_EQ(component<Level273>("Canvas/Level").count, 1);

  swipe(second);
  EXPECT_FALSE(object(L + "GuySad").activeSelf());
  EXPECT_TRUE(object(L + "GuyHappy").activeSelf());
  EXPECT_TRUE(object(L + "Calendar/Birthday").activeInHierarchy());
  EXPECT_TRUE(correct().empty());
  game.advance(1.05f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The birthday page below takes no swipe.
  swipe(L + "Calendar/Birthday");
  EXPECT_TRUE(object(L + "Calendar/Birthday").activeSelf());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orders, Level273Tears, ::testing::Values(TearCase{"TopFirst", false}, TearCase{"UnderFirst", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level273Test, TheMinuteHandFollowsTheFingerTickingAndChangesNothing) {
  // The scene's own clip name was looked up, and missed, when it loaded.
  auto tick = sound("tick273_heard", 5);
  component<engine::AudioSource>(L + "Clock").setClip(tick);
  const engine::Vec2 centre = at(L + "Clock");
  lastPoint_ = at(Hand);
  press(Hand);
  EXPECT_EQ(playing(tick), 1);
  // Round the clock: right, down, left.
  const struct {
    engine::Vec2 to;
    float angle;
  } stops[] = {{{200, 0}, 0}, {{0, -200}, 270}, {{-200, 0}, 180}};
  for (const auto& s : stops) {
    SCOPED_TRACE(s.angle);
    moveTo(centre + s.to, 0.2f);
    EXPECT_NEAR(object(Hand).transform().eulerAngles().z, s.angle, 0.5f);
    EXPECT_EQ(playing(tick), 1);
  }
  release();
  EXPECT_EQ(playing(tick), 0);
  // Released, it stays put while another drag goes by.
  drag(L + "GuySad", centre + engine::Vec2{0, 200});
  EXPECT_NEAR(object(Hand).transform().eulerAngles().z, 180, 0.5f);
  game.advance(3);
  EXPECT_EQ(component<Level273>("Canvas/Level").count, 0);
  EXPECT_TRUE(object(L + "GuySad").activeSelf());
  EXPECT_EQ(passes(), 0);
}

}  // namespace level273_test
