// Level122 through its scene: paper wraps rock, scissors cut paper, rock
// breaks scissors. Both rocks wrapped, then both papers cut, wins 1 s
// later; the scissors meeting a rock are wrong, and when that effect has
// gone all five pieces are back where they started. In Chinese the papers
// are cloth.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "core/localization/strings.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level122.h"
#include "levels/drag_fixture.h"

namespace level122_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Paper1 = L + "Paper1/paper", Paper2 = L + "Paper2/paper", Rock1 = L + "Rock1/rock",
                  Rock2 = L + "Rock2/rock", Scissors = L + "Scissors/scissors";
const std::string Pieces[] = {Paper1, Paper2, Rock1, Rock2, Scissors};

class Level122Test : public DragTest {
 protected:
  using DragTest::DragTest;
  void open() {
    DragTest::open("Agent222");
    for (int i = 0; i < 5; ++i) starts_[i] = at(Pieces[i]);
  }
  Level122& level() { return component<Level122>(Level); }
  bool shown(const std::string& piece) { return object(piece).activeSelf(); }
  void expectAllAtStart() {
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(shown(Pieces[i])) << Pieces[i];
      EXPECT_LT(engine::Vec2::distance(at(Pieces[i]), starts_[i]), 0.5f) << Pieces[i];
      EXPECT_TRUE(dragEnabled(Pieces[i])) << Pieces[i];
      EXPECT_FALSE(component<DraggableItem>(Pieces[i]).dragging) << Pieces[i];
    }
  }
  // From a piece across to the empty middle column and on to the target,
  // the finger lifted when the scissors break (true) or at the end.
  bool throughTheMiddle(const std::string& from, const std::string& to) {
    lastPoint_ = at(from);
    press(from);
    moveTo(engine::Vec2{at(L + "Scissors").x, at(from).y}, 0.2f);
    for (int i = 0; i < 60 && shown(Scissors); ++i) moveTo(lastPoint_ + (at(to) - lastPoint_) * 0.1f, 1.0f / 60);
    release();
    return !shown(Scissors);
  }
  void wrapBoth() {
    drag(Paper1, Rock1);
    drag(Paper2, Rock2);
  }
  engine::Vec2 starts_[5];
};

TEST_F(Level122Test, BothRocksWrappedThenBothPapersCutWinsOnce) {
  open();
  auto rockSound = sound("rock_wrap", 0.5), paperSound = sound("paper_cut", 0.5);
  level().rockAudio.name = "rock_wrap";
  level().paperAudio.name = "paper_cut";
  drag(Paper1, Rock1);
  EXPECT_FALSE(shown(Rock1));
  EXPECT_TRUE(shown(Paper1));
  EXPECT_EQ(component<engine::AudioSource>(Level).clip(), rockSound);
  EXPECT_TRUE(component<engine::AudioSource>(Level).isPlaying());
  // The other way round wraps too: the rock brought to the paper.
  drag(Rock2, Paper2);
  EXPECT_FALSE(shown(Rock2));
  EXPECT_TRUE(shown(Paper2));
  drag(Scissors, Paper1);
  EXPECT_FALSE(shown(Paper1));
  EXPECT_EQ(component<engine::AudioSource>(Level).clip(), paperSound);
  game.advance(1.5);
  EXPECT_TRUE(correct().empty());
  drag(Scissors, Paper2);
  EXPECT_FALSE(shown(Paper2));
  EXPECT_TRUE(shown(Scissors));
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  EXPECT_TRUE(wrong().empty());
  // The scissors have nothing left to meet.
  drag(Scissors, L + "Rock1");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

struct Breaking {
  const char* name;
  enum Before { Nothing, OneRockWrapped, BothPapersCut } before;
  std::string from, to;  // the contact, a drag
};

class Level122Break : public Level122Test, public ::testing::WithParamInterface<Breaking> {};

TEST_P(Level122Break, ScissorsOnARockAreWrongAndEverythingGoesBack) {
  open();
  const Breaking& c = GetParam();
  if (c.before == Breaking::OneRockWrapped) drag(Paper1, Rock1);
  if (c.before == Breaking::BothPapersCut) {
    // Papers cut before the rocks are wrapped leave the rocks unbeatable.
    drag(Scissors, Paper1);
    drag(Scissors, Paper2);
    game.advance(2);
    EXPECT_TRUE(correct().empty());
  }
  ASSERT_TRUE(throughTheMiddle(c.from, c.to));
  EXPECT_TRUE(wrong().empty());
  game.advance(0.45);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.1);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object(Level));
  EXPECT_FALSE(shown(Scissors));
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  game.frames(1);
  expectAllAtStart();
  EXPECT_TRUE(correct().empty());
  // And it can be solved from there.
  wrapBoth();
  drag(Scissors, Paper1);
  drag(Scissors, Paper2);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Contacts, Level122Break,
                         ::testing::Values(Breaking{"ScissorsOntoARock", Breaking::Nothing, Scissors, Rock1},
                                           Breaking{"ARockOntoTheScissors", Breaking::Nothing, Rock2, Scissors},
                                           Breaking{"AfterOneRockWrapped", Breaking::OneRockWrapped, Scissors, Rock2},
                                           Breaking{"AfterBothPapersCut", Breaking::BothPapersCut, Scissors, Rock1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level122Test, AHeldPieceIsLetGoByTheReset) {
  open();
  ASSERT_TRUE(throughTheMiddle(Rock1, Scissors));
  game.advance(0.6);
  ASSERT_EQ(wrong().size(), 1u);
  // Paper2 held and moving while the effect runs out.
  lastPoint_ = at(Paper2);
  press(Paper2);
  moveTo(at(L + "Paper2") + engine::Vec2{0, -150}, 0.2f);
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  game.frames(1);
  EXPECT_FALSE(component<DraggableItem>(Paper2).dragging);
  moveTo(at(L + "Paper2") + engine::Vec2{0, -300}, 0.2f);
  release();
  expectAllAtStart();
}

class Level122Chinese : public Level122Test, public ::testing::WithParamInterface<Language> {};

TEST_P(Level122Chinese, ThePapersAreClothAtTheirNativeSize) {
  ASSERT_TRUE(Strings::curLang(GetParam()));
  open();
  for (const std::string& p : {Paper1, Paper2}) {
    EXPECT_EQ(sprite(p), "emoji:🧣");
    auto& image = component<engine::Image>(p);
    EXPECT_EQ(object(p).transform().sizeDelta(), image.nativeSize());
  }
  EXPECT_EQ(sprite(Rock1), "emoji:🪨");
  wrapBoth();
  drag(Scissors, Paper1);
  drag(Scissors, Paper2);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Languages, Level122Chinese,
                         ::testing::Values(Language::CNS, Language::CNT),
                         [](const auto& i) { return i.param == Language::CNS ? "Simplified" : "Traditional"; });

TEST_F(Level122Test, ElsewhereThePapersArePaper) {
  open();
  EXPECT_EQ(sprite(Paper1), "emoji:📄");
  EXPECT_EQ(object(Paper1).transform().sizeDelta(), (engine::Vec2{220, 220}));
}

}  // namespace level122_test
