// Level212 through its scene: the gifts slide, bounce or explode; only the
// word "gift" of the question wins, and only while no answer is playing.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "levels/main/2xx/level212.h"
#include "levels/drag_fixture.h"

namespace level212_test {

using level_test::DragTest;

// Drives the level with taps and reads the outcome from its component, its animators and the
// active flags of its objects. A gift case runs a full cycle: the tap starts an answer and locks
// input, the wrong effect follows, and some three seconds later the level is unlocked and the word
// wins. The other tests tap the word first, follow the spring during a bounce, and compare the
// word's button with the laid-out question in several languages. The scene has to be opened before
// any object is looked up.
const std::string L = "Canvas/Level/";
const std::string Word = L + "Question/GiftWord";

class Level212Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level212& level() { return component<Level212>("Canvas/Level"); }
  // Slides and bounces are states of this animator on the level itself; the explosions run on
  // separate Boom animators below the gifts.
  engine::Animator& own() { return component<engine::Animator>("Canvas/Level"); }
  // Runs until the wrong effect of a lost answer came (at most 3 s); false
  // when none came.
  bool untilWrong() {
    for (int i = 0; i < 180 && wrong().empty(); ++i) game.frames(1);
    return !wrong().empty();
  }
};

enum class Kind { Slides, Bounces, Explodes, BigBoxExplodes };

struct GiftCase {
  const char* name;
  const char* gift;
  Kind kind;
  // Used as a lower bound: the test demands silence until 0.3 s before it, then untilWrong allows
  // up to 3 s more. With 1.6 the effect may not show in the first 1.3 s.
  float loseAfter;  // seconds from the tap to the wrong effect
};

class Level212Gifts : public Level212Test, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(Level212Gifts, EveryGiftIsWrongAndTheLevelComesBack) {
  const GiftCase& c = GetParam();
  open("Fitness312");
  tap(L + c.gift);
  // Checked before any further frame is run, so the lock must already be set when the tap returns.
  EXPECT_FALSE(level().canClick);
  switch (c.kind) {
    case Kind::Slides: EXPECT_TRUE(own().isInState("anim1")); break;
    case Kind::Bounces: EXPECT_TRUE(own().isInState("anim3")); break;
    case Kind::Explodes:
      EXPECT_FALSE(object(L + "Gifts/Gift2/Box").activeSelf());
      EXPECT_FALSE(object(L + "Gifts/Gift2/Lit").activeSelf());
      EXPECT_TRUE(component<engine::Animator>(L + "Gifts/Gift2/Boom").isInState("explosion"));
      break;
    case Kind::BigBoxExplodes:
      EXPECT_FALSE(object(L + "GiftBox/Picture").activeSelf());
      EXPECT_TRUE(object(L + "GiftBox/Exp").activeSelf());
      EXPECT_TRUE(component<engine::Animator>(L + "GiftBox/Exp/Boom").isInState("explosion"));
      break;
  }
  // While it plays, the word and the other gifts are ignored.
  tap(Word);
  // In the BigBoxExplodes case this is a second tap on the gift that is already playing, so a
  // repeat is covered too.
  tap(L + "GiftBox");
  game.advance(c.loseAfter - 0.3f);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(untilWrong());
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The exploded pieces must be back by the time the wrong effect appears, while canClick is still
  // false. Restoring comes first and unlocking later.
  EXPECT_TRUE(object(L + "Gifts/Gift2/Box").activeSelf());
  EXPECT_TRUE(object(L + "Gifts/Gift2/Lit").activeSelf());
  EXPECT_TRUE(object(L + "GiftBox/Picture").activeSelf());
  EXPECT_FALSE(object(L + "GiftBox/Exp").activeSelf());
  EXPECT_FALSE(level().canClick);
  // Ready again once the effect has gone: idle, and the word wins.
  game.advance(3.1f);
  EXPECT_TRUE(level().canClick);
  EXPECT_TRUE(own().isInState("idle"));
  tap(Word);
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  // The win effect alone is not a pass; the pass is counted later, and expectPassesOnce waits for
  // it.
  EXPECT_EQ(passes(), 0);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Gifts, Level212Gifts,
                         ::testing::Values(GiftCase{"LeftSlides", "Gifts/Gift1", Kind::Slides, 1.6f},
                                           GiftCase{"RightBounces", "Gifts/Gift3", Kind::Bounces, 1.4f},
                                           GiftCase{"MiddleExplodes", "Gifts/Gift2", Kind::Explodes, 1.5f},
                                           GiftCase{"BigBoxExplodes", "GiftBox", Kind::BigBoxExplodes, 1.5f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level212Test, TheWordWinsOnceAndTheGiftsAreIgnoredAfter) {
  open("Fitness312");
  tap(Word);
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Word), object("Canvas/Level"));
  tap(Word);
  // Were this gift still live, its explosion would hide Box, which is why Box being active shows
  // that the tap did nothing.
  tap(L + "Gifts/Gift2");
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(object(L + "Gifts/Gift2/Box").activeSelf());
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Level212Test, TheSpringReachesTheBouncingGift) {
  open("Fitness312");
  tap(L + "Gifts/Gift3");
  // The steps add up, giving samples at about 0.15, 0.3 and 0.6 s after the tap.
  for (float t : {0.15f, 0.15f, 0.3f}) {
    game.advance(t);
    float gift = anchored(L + "Gifts/Gift3").y;
    engine::Transform& spring = object(L + "Gifts/Spring").transform();
    // The spring's height has to equal the distance from its own anchored y to the gift's, so its
    // end stays at the gift while the gift moves.
    EXPECT_NEAR(spring.sizeDelta().y, gift - spring.anchoredPosition().y, 25);  // a frame behind at most
  }
}

// In each language the word's button covers the word its question marks.
struct LanguageCase {
  const char* name;
  engine::SystemLanguage language;
};

class Level212Languages : public Level212Test, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The language goes in through the constructor, before the scene is opened. GetParam is usable
  // here because GoogleTest sets the parameter before it builds the fixture.
  Level212Languages() : Level212Test(GetParam().language) {}
};

TEST_P(Level212Languages, TheButtonLiesOverTheMarkedWord) {
  open("Fitness312");
  auto& question = component<engine::Label>(L + "Question");
  const engine::LinkInfo* link = nullptr;
  // There is no break, so if several links carried this id the last one would be taken.
  for (const auto& l : question.layout().links)
    if (l.id == Level212::kGiftLink) link = &l;
  ASSERT_NE(link, nullptr) << question.text();
  ASSERT_FALSE(link->rects.empty());
  engine::Vec2 c = link->rects.front().center();
  // The link rectangle is in the label's local space and has to be turned into a world position
  // before it can be compared with the button's.
  engine::Vec3 word = question.transform().transformPoint({c.x, c.y, 0});
  engine::Vec3 button = object(Word).transform().position();
  EXPECT_NEAR(button.x, word.x, 0.5f);
  EXPECT_NEAR(button.y, word.y, 0.5f);
  // The button may be wider than the word but not narrower, or part of the word would not react.
  EXPECT_GE(object(Word).transform().sizeDelta().x, link->rects.front().width);
  // A tap on the question beside the word is no answer.
  engine::Vec2 off = at(Word) + engine::Vec2{object(Word).transform().sizeDelta().x / 2 + 60, 0};
  // The point lies 60 beyond the button's right edge, or beyond its left edge when the right one
  // would pass x 1040. A button 200 wide at x 900 gives 900 + 100 + 60 = 1060, so 740 is tapped
  // instead.
  if (off.x > 1040) off = at(Word) - engine::Vec2{object(Word).transform().sizeDelta().x / 2 + 60, 0};
  game.input().tap(off);
  game.frames(1);
  EXPECT_TRUE(correct().empty());
  tap(Word);
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, Level212Languages,
                         ::testing::Values(LanguageCase{"English", engine::SystemLanguage::English},
                                           LanguageCase{"Arabic", engine::SystemLanguage::Arabic},
                                           LanguageCase{"Turkish", engine::SystemLanguage::Turkish},
                                           LanguageCase{"Japanese", engine::SystemLanguage::Japanese}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level212_test
