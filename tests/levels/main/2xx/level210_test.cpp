// Level210 through its scene: the children jump on the bed until the slide
// piece reaches its slot; they then slide off to the floor by their father,
// and the level passes once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "levels/main/2xx/level210.h"
#include "levels/drag_fixture.h"

namespace level210_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Slide = L + "Slide", Slot = L + "SlideSlot";
const char* const kKids[] = {"Kid1", "Kid2", "Kid3"};
const char* const kFloor[] = {"Floor1", "Floor2", "Floor3"};
const float kOnTheBed[] = {250, 270, 250};  // the children's anchored y in the scene

class Level210Test : public DragTest {
 protected:
  // The lowest and highest anchored y each child reaches over seconds.
  struct Span {
    float low[3], high[3];
  };
  Span jumps(float seconds) {
    Span s{};
    for (int k = 0; k < 3; ++k) s.low[k] = s.high[k] = anchored(L + kKids[k]).y;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game.frames(1);
      for (int k = 0; k < 3; ++k) {
        float y = anchored(L + kKids[k]).y;
        s.low[k] = std::min(s.low[k], y);
        s.high[k] = std::max(s.high[k], y);
      }
    }
    return s;
  }
  static void expectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 0.5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
  }
  bool slid() { return !dragEnabled(Slide); }
};

TEST_F(Level210Test, TheSlideInItsSlotSendsTheKidsToTheFloor) {
  open("Fitness310");
  auto noise = sound("kids210", 30), whoosh = sound("level210_slide", 5);
  auto& level = component<engine::AudioSource>("Canvas/Level");
  level.setClip(noise);
  level.play();
  // They jump up to 25 above where they stood, and keep at it.
  Span before = jumps(2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(before.low[k], kOnTheBed[k] - 0.01f) << kKids[k];
    EXPECT_GT(before.high[k], kOnTheBed[k] + 20) << kKids[k];
    EXPECT_LE(before.high[k], kOnTheBed[k] + 25.01f) << kKids[k];
  }
  EXPECT_EQ(sprite(L + "Mom"), "emoji:😠");

  ASSERT_TRUE(slideUntil(Slide, Slot, [&] { return slid(); }));
  // At the contact, before the children arrive: the piece in its slot, the
  // faces changed, the nap over, the noise stopped for the slide's sound.
  expectNear(world(Slide), world(Slot));
  EXPECT_EQ(sprite(L + "Mom"), "emoji:😄");
  EXPECT_EQ(sprite(L + "Dad"), "emoji:😞");
  EXPECT_FALSE(object(L + "Zzz").activeSelf());
  EXPECT_EQ(playing(noise), 0);
  EXPECT_EQ(playing(whoosh), 1);
  game.advance(0.5f);
  EXPECT_GT(world(L + "Kid1").y, world(L + "Floor1").y + 100);  // still on the way

  game.advance(1.05f);
  for (int k = 0; k < 3; ++k) {
    // Landed, and jumping there already.
    engine::Vec3 kid = world(L + kKids[k]), floor = world(L + kFloor[k]);
    EXPECT_NEAR(kid.x, floor.x, 0.5f) << kKids[k];
    EXPECT_GE(kid.y, floor.y - 0.5f) << kKids[k];
    EXPECT_LE(kid.y, floor.y + 25.5f) << kKids[k];
  }
  EXPECT_EQ(playing(noise), 1);
  // Jumping again where they landed.
  Span after = jumps(1.8f);
  for (int k = 0; k < 3; ++k) {
    float floor = anchored(L + kFloor[k]).y;
    EXPECT_GE(after.low[k], floor - 0.5f) << kKids[k];
    EXPECT_GT(after.high[k], floor + 20) << kKids[k];
    EXPECT_LE(after.high[k], floor + 25.5f) << kKids[k];
  }
  EXPECT_TRUE(correct().empty());
  game.advance(0.3f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());

  // The piece no longer moves, and nothing starts the slide again.
  drag(Slide, at(Slide) + engine::Vec2{-300, -300});
  expectNear(world(Slide), world(Slot));
  expectPassesOnce();
}

struct DropCase {
  const char* name;
  engine::Vec2 by;  // from the slot's centre, screen pixels
  bool slides;
};

class Level210Drops : public Level210Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level210Drops, OnlyAPieceOverTheSlotCounts) {
  const DropCase& c = GetParam();
  open("Fitness310");
  drag(Slide, at(Slot) + c.by);
  game.frames(2);
  EXPECT_EQ(slid(), c.slides);
  EXPECT_EQ(sprite(L + "Dad"), c.slides ? "emoji:😞" : "emoji:😴");
  if (!c.slides) {
    // Left where it was dropped, the children still jumping.
    EXPECT_NEAR(at(Slide).x, (at(Slot) + c.by).x, 1);
    EXPECT_NEAR(at(Slide).y, (at(Slot) + c.by).y, 1);
    Span s = jumps(1);
    EXPECT_GT(s.high[0] - s.low[0], 20);
    game.advance(6);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level210Drops,
                         ::testing::Values(DropCase{"OnTheSlot", {0, 0}, true},
                                           DropCase{"OverlappingItsEdge", {-200, 0}, true},
                                           DropCase{"BesideIt", {-260, 0}, false},
                                           DropCase{"BelowIt", {0, -300}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace level210_test
