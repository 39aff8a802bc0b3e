// Level281 through its scene: the bucket filled at the lake waters the
// flower, the hay fed to the cow makes dung for it, and watered and fed in
// either order the flower blooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/trigger_emitter.h"
#include "levels/main/2xx/level281.h"
#include "levels/drag_fixture.h"

namespace level281_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Bucket = L + "Bucket", Hay = L + "Hay", Dung = L + "Dung", Lake = L + "lake", Flower = L + "flower",
                  Cow = L + "cow";

class Level281Test : public DragTest {
 protected:
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  float scale(const std::string& path) { return object(path).transform().localScale().x; }
  // Drags the bucket to the lake; water() has an effect only after this, as an empty bucket does
  // nothing at the flower.
  void fill() { drag(Bucket, Lake); }
  void water() { drag(Bucket, Flower); }
  // The hay fed to the cow, and the second until the dung comes.
  void feed() {
    drag(Hay, Cow);
    // A little over the second the dung takes, so it is there for fertilise(), which must not be
    // called before feed().
    game.advance(1.1f);
  }
  void fertilise() { drag(Dung, Flower); }
  // Long enough for the pulses and shrinking started by a drop to end, so scales read afterwards
  // are resting values; a check of the movement itself has to come before this call.
  void settle() { game.advance(0.6f); }
};

TEST_F(Level281Test, TheCowFedDropsDungASecondLater) {
  open("CaptainMary381");
  auto moo = sound("moo", 2), plop = sound("plop", 2);
  // The level finds its sounds by name, so the lists are filled with the test's clips before the
  // drop that plays them.
  component<Level281>("Canvas/Level").inekSes = {"moo"};
  component<Level281>("Canvas/Level").gubreSes = {"plop"};
  EXPECT_FALSE(shown(Dung));
  // The slide ends as soon as the cow is swapped, so the sounds are checked at the feeding itself
  // and the times below count from it.
  ASSERT_TRUE(slideUntil(Hay, Cow, [&] { return !shown(Cow); }));
  EXPECT_EQ(playing(moo), 1);
  EXPECT_TRUE(shown(L + "CowEating"));
  EXPECT_FALSE(component<TriggerEmitter>(Hay).enabled());
  // The second is split at 0.55 s: by then the hay has shrunk away but the dung is still due, and
  // the remaining 0.45 s brings it.
  game.advance(0.55f);
  EXPECT_FALSE(shown(Hay));  // shrunk away
  EXPECT_FALSE(shown(Dung));
  EXPECT_EQ(playing(plop), 0);
  game.advance(0.45f);
  EXPECT_TRUE(shown(Dung));
  EXPECT_EQ(playing(plop), 1);
  EXPECT_LT(scale(Dung), 0.9f);  // grows in from nothing
  settle();
  EXPECT_NEAR(scale(Dung), 1, 1e-3);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level281Test, TheLakeFillsTheBucketOnceAndOnlyAFullBucketWaters) {
  open("CaptainMary381");
  // Empty, the bucket does nothing at the flower.
  water();
  settle();
  // The wasted visit must not use the bucket up: its emitter stays on, so it can still be filled
  // and poured.
  EXPECT_EQ(sprite(Bucket), "bucket_empty");
  EXPECT_TRUE(component<TriggerEmitter>(Bucket).enabled());
  EXPECT_TRUE(shown(L + "flower/FlowerSad"));
  EXPECT_NEAR(scale(L + "flower/FlowerSad"), 1, 1e-3);
  ASSERT_TRUE(slideUntil(Bucket, Lake, [&] { return sprite(Bucket) == "bucket_full"; }));
  EXPECT_FALSE(shown(Lake));
  // The pulse has to be caught on its way; after settle() the scale is 1 again and would show
  // nothing.
  game.advance(0.1f);
  EXPECT_GT(scale(Bucket), 1.2f);  // the pulse
  settle();
  EXPECT_NEAR(scale(Bucket), 1, 1e-3);
  // Watered without dung, the flower only reacts.
  ASSERT_TRUE(slideUntil(Bucket, Flower, [&] { return sprite(Bucket) == "bucket_empty"; }));
  // Pouring spends the bucket: the emitter goes off at once, while the picture takes until after
  // settle() to shrink to 0.
  EXPECT_FALSE(component<TriggerEmitter>(Bucket).enabled());
  EXPECT_LT(scale(L + "flower/FlowerSad"), 0.8f);
  settle();
  EXPECT_NEAR(scale(Bucket), 0, 1e-3);
  EXPECT_NEAR(scale(L + "flower/FlowerSad"), 1, 1e-3);
  EXPECT_TRUE(shown(L + "flower/FlowerSad"));
  // A win comes a second after the bloom, so three seconds without one show that water alone does
  // not start it.
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

struct ChainCase {
  const char* name;
  bool waterFirst;
};

class Level281Chains : public Level281Test, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Level281Chains, WateredAndFedTheFlowerBlooms) {
  open("CaptainMary381");
  auto win = sound("bloom", 3);
  component<Level281>("Canvas/Level").winSes = {"bloom"};
  // Each branch does everything but the final drop: either the dung lies ready, or the bucket is
  // full but not yet poured. The checks after it can then show that nothing has been won so far.
  if (GetParam().waterFirst) {
    fill();
    settle();
    water();
    settle();
    feed();
  } else {
    feed();
    fertilise();
    settle();
    EXPECT_FALSE(shown(Dung));
    EXPECT_TRUE(shown(L + "flower/FlowerSad"));
    fill();
    settle();
  }
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(shown(L + "WomanSad"));
  // The piece still to be used, whose drop completes the pair: with waterFirst the bucket is
  // already spent, so it is the dung.
  const std::string last = GetParam().waterFirst ? Dung : Bucket;
  ASSERT_TRUE(slideUntil(last, Flower, [&] { return shown(L + "flower/FlowerHappy"); }));
  EXPECT_EQ(playing(win), 1);
  EXPECT_FALSE(shown(L + "flower/FlowerSad"));
  EXPECT_TRUE(shown(L + "flower/FlowerHappy"));
  // Read in the frame of the bloom, while the happy flower is still growing to its full size.
  EXPECT_LT(scale(L + "flower/FlowerHappy"), 0.8f);
  EXPECT_FALSE(shown(L + "WomanSad"));
  EXPECT_TRUE(shown(L + "WomanHappy"));
  // 0.9 s and then 1.05 s after the bloom, on either side of the second the win waits.
  game.advance(0.9f);
  EXPECT_NEAR(scale(L + "flower/FlowerHappy"), 1, 1e-3);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Every step is spent: the pieces brought back change nothing.
  drag(Bucket, Flower);
  drag(Hay, Cow);
  // Longer than the second that either new dung or another win would need, so a repeated step
  // would show up in the count.
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level281Chains,
                         ::testing::Values(ChainCase{"WaterThenDung", true}, ChainCase{"DungThenWater", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace level281_test
