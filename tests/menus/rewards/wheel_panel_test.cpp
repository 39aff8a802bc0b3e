/*
 * Checks the prize wheel from the draw of a segment to the prize, the card and the way on to the
 * next scene. The draw is tested as a pure function of weights and a number; the rest runs in the
 * shipped wheel scene with game time stepped by hand. Most scene tests call the spin with a chosen
 * segment, so that no result depends on chance, while a few go through the buttons and the advert.
 * A spin takes 3 s, the card 1 s more, and 3 s after that the wheel either offers another spin or
 * leads on. The waits in the tests are sums of these.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/extension_methods/prefs_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/object/transform.h"
#include "engine/prefs/store.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/menus_fixture.h"
#include "menus/rewards/wheel_panel.h"

namespace {

using Reward = WheelPanel::Reward;

constexpr const char* kWheel = "Canvas/Panel/Wheel";
constexpr const char* kSpin = "Canvas/Panel/SpinButton";
constexpr const char* kSkip = "Canvas/Panel/SkipButton";
constexpr const char* kCard = "Canvas/Panel/Card";
constexpr const char* kCardText = "Canvas/Panel/Card/Text";
constexpr const char* kTimer = "Canvas/Panel/Card/Timer";

// One weight for each of the eight segments, in wheel order. They add up to 4.6, so a coin segment
// with weight 1 is drawn in about 22 of 100 spins and the VIP with 0.1 in about 2.
const std::vector<float> kDefaultWeights{1, 0.1f, 1, 0.2f, 1, 0.1f, 1, 0.2f};

struct DrawCase {
  const char* name;
  std::vector<float> weights;
  float r;
  int segment;
};

class WheelDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WheelDrawTest, ADrawFallsInTheFirstSegmentWhoseTotalReachesIt) {
  const DrawCase& c = GetParam();
  // The draw adds up the weights until the total reaches r. For r = 2.2 the totals 1, 1.1 and 2.1
  // are too small and 2.3 reaches it, which gives segment 3. A number past the sum, or an empty
  // list, falls back to segment 0.
  EXPECT_EQ(WheelPanel::GetRandom(c.weights, c.r), c.segment);
}

// Running totals of the default weights: 1, 1.1, 2.1, 2.3, 3.3, 3.4, 4.4, 4.6.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, WheelDrawTest,
    ::testing::Values(DrawCase{"Zero", kDefaultWeights, 0, 0},
                      DrawCase{"OneIsTheLowerSegment", kDefaultWeights, 1.0f, 0},
                      DrawCase{"JustPastOne", kDefaultWeights, 1.0001f, 1},
                      DrawCase{"TheVipEnd", kDefaultWeights, 1.0f + 0.1f, 1},
                      DrawCase{"JustPastTheVip", kDefaultWeights, 1.11f, 2},
                      DrawCase{"InsideTheTenPercentSale", kDefaultWeights, 2.2f, 3},
                      DrawCase{"TheLastSegment", kDefaultWeights, 4.5f, 7},
                      DrawCase{"PastTheSum", kDefaultWeights, 5, 0},
                      DrawCase{"AllZero", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
                      DrawCase{"NoWeights", {}, 0, 0}),
    [](const ::testing::TestParamInfo<DrawCase>& p) { return std::string(p.param.name); });

// The wheel screen reached from a level of Tom, in the shipped game.
class WheelTest : public menus_test::MenusTest {
 public:

  // The level is set before the wheel scene loads because leaving the wheel leads to the level
  // after it. Loading the start screen first also gives each call a fresh wheel.
  void openWheel(int level = 1) {
    game.loadScene("StartScreen");
    gm().currentStory = Story::Tom;
    gm().currentLevel(level);
    game.loadScene("WheelScreen");
    game.frames(1);
  }
  WheelPanel& wheel() { return component<WheelPanel>("Canvas/Panel"); }
  // Rotation about the z axis in degrees. A clockwise turn lowers it, so segment 3 rests at -135,
  // which is the same angle as 225.
  float angle() { return object(kWheel).transform().localEulerAngles().z; }
  float scale(const std::string& path) { return object(path).transform().localScale().x; }
  bool interactable(const std::string& path) { return component<engine::Button>(path).interactable(); }
  int prizes() {
    int n = 0;
    // Matching at position 0 means the name starts with the prefix. The event for asking an
    // advert, c_rewarded_spinwheel, is therefore not counted as a prize.
    for (const auto& e : game.services().analytics->events) n += e.rfind("c_spinwheel_", 0) == 0;
    return n;
  }
};

TEST(WheelDraw, TheLargestDrawIsTheLastSegment) {
  float sum = 0;
  // The sum is built in floats and in the same order as the running total, so both carry the same
  // rounding. A literal 4.6 could differ in the last digit, and a number just above the total
  // would give segment 0.
  for (float w : kDefaultWeights) sum += w;
  EXPECT_EQ(WheelPanel::GetRandom(kDefaultWeights, sum), 7);
}

TEST_F(WheelTest, EveryDrawWithOnlyTheFirstWeightIsTheFirstSegment) {
  openWheel();
  // No number is passed here, so the function has to find its own. Repeating it shows that the
  // result does not depend on that number when no other segment has a weight.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(WheelPanel::GetRandom({1, 0, 0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(WheelPanel::GetRandom({0, 0, 0, 0, 0, 0, 0, 0}), 0);
  }
}

TEST_F(WheelTest, ASpinTurnsClockwiseThroughItsWholeTurnsAndRestsOnItsSegment) {
  openWheel();
  for (int segment : {0, 3, 7}) {
    wheel().Spin(segment);
    float last = angle(), turned = 0;
    bool clockwise = true;
    // 240 frames outlast the spin, so the last ones also show that the wheel stays at rest.
    for (int f = 0; f < 4 * 60; ++f) {
      game.frames(1);
      float now = angle();
      // The frame's step, the short way round (a frame turns less than 180).
      float step = std::remainder(now - last, 360.0f);
      // Once a step goes backwards the flag stays false. The small tolerance takes up rounding,
      // also in the frames where the wheel stands still.
      clockwise = clockwise && step <= 1e-3f;
      turned += step;
      last = now;
    }
    EXPECT_TRUE(clockwise) << segment;
    // Five whole turns plus 45 degrees per segment: segment 3 gives -(1800 + 135) = -1935. The sum
    // of steps is needed because the angle alone cannot tell whole turns apart.
    EXPECT_NEAR(turned, -(5 * 360.0f + segment * 45.0f), 0.5f) << segment;
    // The remainder makes 225 and -135 equal: with segment 3 both come to 0 once 135 is added.
    EXPECT_NEAR(std::remainder(angle() + segment * 45.0f, 360.0f), 0, 0.01f) << segment;
    // The next spin starts with a fresh card and both buttons hidden.
    game.services().adMediation->setAvailable(true);
    // With an advert ready the wheel stays for another spin and does not leave the scene. Together
    // with the frames above, this wait lets the finished prize run out before the next spin.
    game.advance(4);
  }
}

// The direction from the wheel's centre to a world point, in degrees
// counter-clockwise from the pointer (straight up), -180 to 180.
float fromPointer(engine::Vec3 centre, engine::Vec3 p) {
  constexpr float kDeg = 180.0f / 3.14159265f;
  // The arctangent counts from the right, so 90 is taken off to count from straight up. A point
  // above the centre gives 0, one to its left gives 180 - 90 = 90.
  return std::remainder(std::atan2(p.y - centre.y, p.x - centre.x) * kDeg - 90.0f, 360.0f);
}

// Where a spin stops, the slice and the prize under the pointer are those of
// the segment it stopped on, in the order of the prize table.
TEST_F(WheelTest, ASpinStopsWithItsPrizeUnderThePointer) {
  const char* prizes[] = {"+20", "VIP", "+30", "-10%", "+40", "-50%", "+50", "-20%"};
  for (int segment = 0; segment < 8; ++segment) {
    SCOPED_TRACE(segment);
    openWheel();
    wheel().Spin(segment);
    // Just after the wheel has stopped at 3 s, so that positions are read at rest.
    game.advance(3.05);
    engine::Vec3 centre = object(kWheel).transform().position();
    // The pointer itself is checked to stand straight above the centre, since the angles below are
    // measured from there.
    EXPECT_NEAR(fromPointer(centre, object("Canvas/Panel/Pointer").transform().position()), 0, 0.5f);
    // -1 marks that nothing was found, so a wheel without a slice under the pointer fails and does
    // not pass as segment 0.
    int under = -1, nearest = -1;
    float best = 360;
    for (int i = 0; i < 8; ++i) {
      // Each slice is an eighth of the disc, fanning counter-clockwise from
      // its rectangle's top: its middle lies 22.5 degrees past the top.
      const std::string slice = std::string(kWheel) + "/Slice" + std::to_string(i);
      auto& image = component<engine::Image>(slice);
      // These checks tie the picture to the geometry used below. If a slice were filled clockwise
      // or from another edge, its computed middle would lie in a neighbour.
      ASSERT_EQ(image.type(), engine::ImageType::Filled);
      ASSERT_EQ(image.fillMethod(), engine::FillMethod::Radial360);
      ASSERT_EQ(image.fillOrigin(), 2);
      ASSERT_FALSE(image.fillClockwise());
      EXPECT_FLOAT_EQ(image.fillAmount(), 0.125f);
      // The top lies at 90 degrees and half a slice is 22.5, which gives 112.5. The point is taken
      // in the slice's own space and carried to the world, so the rotation of slice and wheel is
      // included.
      constexpr float kMiddle = 112.5f * 3.14159265f / 180.0f;
      engine::Vec3 middle =
          object(slice).transform().transformPoint({100 * std::cos(kMiddle), 100 * std::sin(kMiddle), 0});
      // A slice is 45 degrees wide, so its middle is less than 22.5 from the pointer exactly when
      // the pointer is inside it.
      if (std::abs(fromPointer(centre, middle)) < 22.5f) under = i;
      const std::string label = std::string(kWheel) + "/Segment" + std::to_string(i) + "/Label";
      float off = std::abs(fromPointer(centre, object(label).transform().position()));
      // Keeps the label with the smallest angle to the pointer. Its text, and not its index, is
      // compared with the prize, so the labels may be numbered differently from the slices.
      if (off < best) best = off, nearest = i;
    }
    EXPECT_EQ(under, segment);
    ASSERT_NE(nearest, -1);
    EXPECT_EQ(text(std::string(kWheel) + "/Segment" + std::to_string(nearest) + "/Label"), prizes[segment]);
  }
}

TEST_F(WheelTest, TheBalanceShowsAndFollowsACoinPrize) {
  openWheel();
  const std::string amount = "Canvas/Panel/Coins/Amount";
  EXPECT_TRUE(shown(amount));
  EXPECT_EQ(text(amount), std::to_string(gm().coins()));
  int before = gm().coins();
  // The value of a reward is also its segment number, which is why it can be passed to the spin
  // directly.
  wheel().Spin(static_cast<int>(Reward::coin30));
  // 3 s of spin and 1 s of card, plus a little; the coins are added when the card has grown.
  game.advance(4.1);
  EXPECT_EQ(text(amount), std::to_string(before + 30));
}

struct PrizeCase {
  const char* name;
  Reward reward;
  const char* card;
  const char* timer;  // empty: hidden
  int coins;
  // Name of the stored end time of a sale, or null for a prize that starts no sale.
  const char* saleKey;
  const char* event;
};

class WheelPrizeTest : public WheelTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(WheelPrizeTest, EachSegmentPaysItsPrize) {
  const PrizeCase& c = GetParam();
  openWheel();
  int coins = gm().coins();
  // Read before the spin, so the time of the spin and the card has to be added to the expected end
  // of a sale.
  engine::DateTime before = game.clock().now();
  wheel().Spin(static_cast<int>(c.reward));
  EXPECT_FALSE(shown(kSpin));
  EXPECT_FALSE(shown(kSkip));
  game.advance(3.05);
  // The wheel has stopped; the card grows for 1 s before the prize counts.
  EXPECT_EQ(text(kCardText), c.card);
  EXPECT_EQ(gm().coins(), coins);
  game.advance(1.05);
  EXPECT_FLOAT_EQ(scale(kCard), 1);
  EXPECT_EQ(gm().coins(), coins + c.coins);
  EXPECT_EQ(count(c.event), 1);
  // An empty timer text starts with the zero character, so this asks whether the row expects a
  // countdown.
  EXPECT_EQ(shown(kTimer), *c.timer != 0);
  for (const char* key : {"hint_sale10_until", "hint_sale20_until", "hint_sale50_until"}) {
    bool stored = engine::preferences().hasKey(key);
    // The null test comes first, because a string must not be compared with a null pointer. For
    // coins and VIP the right side is false, so all three keys have to be absent.
    EXPECT_EQ(stored, c.saleKey && std::string(key) == c.saleKey) << key;
    if (!stored) continue;
    // A second has 1e7 ticks, so the division gives seconds. An hour from the moment the prize was
    // given is 3600 + 4 s after the spin began.
    double ahead = (PrefsExtended::GetDateTime(key, engine::DateTime::minValue()).ticks() - before.ticks()) / 1e7;
    EXPECT_NEAR(ahead, 3600 + 4.0, 0.1) << "an hour from when the prize was given";
  }
  EXPECT_EQ(text(kSpin + std::string("/Label")), "SPIN AGAIN");
  if (*c.timer) {
    // Another advert keeps the player on the wheel past the prize's 3 s.
    game.services().adMediation->setAvailable(true);
    // One second below the full time on the card: 10:00 continues with 09:59 and 60:00 with 59:59.
    std::string minute = std::string(c.timer) == "10:00" ? "09" : "59";
    EXPECT_EQ(text(kTimer), minute + ":59");
    game.advance(1);
    EXPECT_EQ(text(kTimer), minute + ":58");
    game.advance(2);
    // Three seconds after the first reading: the steps are :59, :58, :57 and :56, and the text
    // then stays there.
    EXPECT_EQ(text(kTimer), minute + ":56");
    game.advance(2);
    EXPECT_EQ(text(kTimer), minute + ":56") << "the countdown shows four steps only";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Segments, WheelPrizeTest,
    ::testing::Values(PrizeCase{"Coin20", Reward::coin20, "<sprite=0>+20", "", 20, nullptr, "c_spinwheel_x20"},
                      PrizeCase{"Vip", Reward::vip, "VIP", "10:00", 0, nullptr, "c_spinwheel_vip"},
                      PrizeCase{"Coin30", Reward::coin30, "<sprite=0>+30", "", 30, nullptr, "c_spinwheel_x30"},
                      PrizeCase{"Sale10", Reward::sale10, "10% OFF HINTS", "60:00", 0, "hint_sale10_until",
                                "c_spinwheel_sale10"},
                      PrizeCase{"Coin40", Reward::coin40, "<sprite=0>+40", "", 40, nullptr, "c_spinwheel_x40"},
                      PrizeCase{"Sale50", Reward::sale50, "50% OFF HINTS", "60:00", 0, "hint_sale50_until",
                                "c_spinwheel_sale50"},
                      PrizeCase{"Coin50", Reward::coin50, "<sprite=0>+50", "", 50, nullptr, "c_spinwheel_x50"},
                      PrizeCase{"Sale20", Reward::sale20, "20% OFF HINTS", "60:00", 0, "hint_sale20_until",
                                "c_spinwheel_sale20"}),
    [](const ::testing::TestParamInfo<PrizeCase>& p) { return std::string(p.param.name); });

TEST_F(WheelTest, TheSkipButtonWaitsTwoSecondsThenLeadsOn) {
  openWheel();
  // The button is present from the start but locked, and its label is fully transparent. The test
  // checks both, as an invisible button could still react to a tap.
  EXPECT_FALSE(interactable(kSkip));
  EXPECT_FLOAT_EQ(component<engine::Label>(kSkip + std::string("/Label")).color().a, 0);
  game.advance(1);
  // A tap during the lock must do nothing. The two frames give a scene change the chance to begin
  // if the tap had been accepted.
  tap(kSkip);
  game.frames(2);
  EXPECT_EQ(game.activeScene(), "WheelScreen");
  // 3.1 s since the scene opened, which covers the two seconds of waiting and the fade of the
  // label.
  game.advance(2.1);
  EXPECT_TRUE(interactable(kSkip));
  EXPECT_FLOAT_EQ(component<engine::Label>(kSkip + std::string("/Label")).color().a, 1);
  tap(kSkip);
  EXPECT_TRUE(game.runUntilScene(menus_test::levelScene(Story::Tom, 2))) << game.activeScene();
  EXPECT_EQ(gm().currentLevel(), 2);
}

TEST_F(WheelTest, AWatchedAdvertSpinsAndThePrizeLeadsOnWithoutAnotherAdvert) {
  // The two levels cover both ways on: level 1 leads to level 2, the last level of the story back
  // to the start screen.
  for (int level : {1, menus_test::lastLevel(Story::Tom)}) {
    openWheel(level);
    game.services().adMediation->setAvailable(true);
    tap(kSpin);
    // The analytics list runs on through both rounds of the loop, so the second round expects two
    // events.
    EXPECT_EQ(count("c_rewarded_spinwheel"), level == 1 ? 1 : 2);
    EXPECT_FLOAT_EQ(angle(), 0) << "nothing turns before the advert was watched";
    game.services().adMediation->finish(true);
    game.frames(1);
    EXPECT_FALSE(shown(kSpin)) << "spinning";
    // 3 s of spin, 1 s of card, 3 s of prize: then, with no advert ready, on.
    game.advance(6.9);
    // At 6.9 s the wheel must still be there. The whole sequence takes 3 + 1 + 3 = 7 s, and the
    // scene change is expected within the next second.
    EXPECT_EQ(game.activeScene(), "WheelScreen");
    EXPECT_EQ(prizes(), level == 1 ? 1 : 2) << "one prize per watched advert";
    std::string next = level == 1 ? menus_test::levelScene(Story::Tom, 2) : "StartScreen";
    ASSERT_TRUE(game.runUntilScene(next, 1)) << game.activeScene();
    EXPECT_EQ(MenuLinks::current().wheelPanel.get(), nullptr) << "a late wheel advert finds no wheel";
  }
}

TEST_F(WheelTest, WithAnotherAdvertReadyTheButtonsComeBackToSpinAgain) {
  openWheel();
  wheel().Spin(2);
  game.services().adMediation->setAvailable(true);
  // The seven seconds of spin, card and prize, and 0.6 s for the card to shrink and the buttons to
  // return.
  game.advance(3 + 1 + 3 + 0.6);
  EXPECT_EQ(game.activeScene(), "WheelScreen");
  EXPECT_FLOAT_EQ(scale(kCard), 0);
  EXPECT_TRUE(shown(kSpin));
  EXPECT_TRUE(shown(kSkip));
  EXPECT_EQ(text(kSpin + std::string("/Label")), "SPIN AGAIN");
}

TEST_F(WheelTest, NoAdvertReadyMeansNoSpin) {
  openWheel();
  tap(kSpin);
  // The request is logged although no advert can be shown, so this event counts taps and not
  // watched adverts.
  EXPECT_EQ(count("c_rewarded_spinwheel"), 1);
  // Longer than a whole spin, so a spin that started by mistake would have turned the wheel or
  // hidden the button.
  game.advance(4);
  EXPECT_FLOAT_EQ(angle(), 0);
  EXPECT_TRUE(shown(kSpin));
}

TEST_F(WheelTest, TheTestSaleMakesShortSalesNearlyCertain) {
  openWheel();
  wheel().TestSale();
  // Indexes 1 and 7 are the VIP and the 20% sale. With 4000 against weights near 1, almost each
  // draw ends on that sale.
  EXPECT_FLOAT_EQ(wheel().weights[1], 1);
  EXPECT_FLOAT_EQ(wheel().weights[7], 4000);
  engine::DateTime before = game.clock().now();
  // The segment is still chosen by hand, so the test does not rest on the draw, however likely it
  // has become.
  wheel().Spin(static_cast<int>(Reward::sale20));
  game.advance(4.1);
  double ahead = (PrefsExtended::GetDateTime("hint_sale20_until", engine::DateTime::minValue()).ticks() - before.ticks()) / 1e7;
  // The test sale lasts 180 s in place of 3600; the 4 s are again the spin and the card that come
  // before the prize.
  EXPECT_NEAR(ahead, 180 + 4.0, 0.1);
}

}  // namespace
