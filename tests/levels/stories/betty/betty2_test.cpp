// The leaking boat: two bucketfuls bailed loosen the plug, and the plug in the
// hole wins; the bucket fills only when empty at the boat's water and pours
// only when full at the sea.
#include <gtest/gtest.h>

#include <functional>

#include "levels/drag_fixture.h"

namespace betty2_test {

using level_test::DragTest;

// The tests read the bucket's state from the sprite of its upright look, and the boat's from which
// of its children are shown. Filling and pouring have to alternate, and the second fill is what
// frees the plug. Each helper is a single drag, so a test can also play the steps out of order and
// check that nothing changes.
constexpr const char* kLook = "Canvas/Level/Bucket/Upright";
constexpr const char* kEmpty = "emoji:🪣";
constexpr const char* kFull = "emoji:🫗";

class Betty2Test : public DragTest {
 public:
  using DragTest::at;
  using DragTest::drag;
  Betty2Test() { open("Betty2"); }
  // Looks at the parents too: an active object under a hidden one counts as not shown.
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  void fill() { drag("Canvas/Level/Bucket", "Canvas/Level/Boat/water"); }
  // Poured into the sea, and upright again a second later.
  void pour(bool wait = true) {
    drag("Canvas/Level/Bucket", "Canvas/Level/Sea/sea");
    // Just over the second that pouring takes; a drag made sooner would find the bucket still
    // tipped.
    if (wait) game.advance(1.1);
  }
  void plugIn() { drag("Canvas/Level/Boat/Plug", "Canvas/Level/Boat/plugTrig"); }
  bool plugged() { return shown("Canvas/Level/Boat/Plugged"); }
  // True only for a direct child of the level that is last among its siblings: with 8 children,
  // index 7. An object still under the boat gives false whatever its index.
  bool last(const std::string& path) {
    engine::GameObject& g = object(path);
    return g.parent() == &object("Canvas/Level") && g.transform().siblingIndex() == g.parent()->childCount() - 1;
  }
};

TEST_F(Betty2Test, TwoBucketfulsOutThenThePlugInWinsOnce) {
  fill();
  EXPECT_EQ(sprite(kLook), kFull);
  EXPECT_TRUE(shown("Canvas/Level/Boat/WaterLow"));
  EXPECT_FALSE(dragEnabled("Canvas/Level/Boat/Plug"));
  pour();
  EXPECT_EQ(sprite(kLook), kEmpty);
  fill();
  EXPECT_FALSE(shown("Canvas/Level/Boat/WaterLow"));
  EXPECT_TRUE(dragEnabled("Canvas/Level/Boat/Plug"));
  plugIn();
  EXPECT_TRUE(plugged());
  EXPECT_FALSE(shown("Canvas/Level/Boat/Leak"));
  EXPECT_TRUE(shown("Canvas/Level/Boat/Smiling"));
  // The bucket is still full from the second fill, so this is a real pour and not an idle drag.
  pour();  // bailing on after the win changes nothing
  expectPassesOnce();
}

TEST_F(Betty2Test, ThePlugStaysStuckUntilTheSecondFill) {
  const engine::Vec2 start = anchored("Canvas/Level/Boat/Plug");
  // The plug is tried twice, before any fill and after one, and has to be back at its starting x.
  plugIn();
  fill();
  pour();
  plugIn();
  EXPECT_FALSE(plugged());
  EXPECT_FLOAT_EQ(anchored("Canvas/Level/Boat/Plug").x, start.x);
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Betty2Test, TheDriedBoatGivesNoThirdFill) {
  fill();
  pour();
  fill();
  pour();
  // The bucket was emptied by the second pour, so it stays empty because the boat has no water
  // left to give.
  fill();
  EXPECT_EQ(sprite(kLook), kEmpty);
}

// The first function brings the level to the wanted state and the second makes the contact that
// should be ignored.
struct IgnoredCase {
  const char* name;
  std::function<void(Betty2Test&)> before, contact;
  const char* sprite;  // the bucket after the contact
  bool waterHigh;
};

TEST_F(Betty2Test, ContactsThatChangeNothing) {
  const IgnoredCase kCases[] = {
      {"EmptyAtTheSea", [](Betty2Test&) {},
       // beside the boat, so that it passes none of the boat's water
       [](Betty2Test& t) { t.drag("Canvas/Level/Bucket", t.at("Canvas/Level/Sea/sea") + engine::Vec2{470, 0}); }, kEmpty,
       true},
      {"FullAtTheBoatsWater", [](Betty2Test& t) { t.fill(); }, [](Betty2Test& t) {
         t.drag("Canvas/Level/Bucket", t.at("Canvas/Level/Bucket") + engine::Vec2{0, 300});
         t.fill();
       }, kFull, false},
  };
  for (const IgnoredCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Betty2");
    game.frames(1);
    c.before(*this);
    // Compared with the state after the contact, so the check holds whether or not a pour was
    // already showing.
    const bool pouring = shown("Canvas/Level/Bucket/Pouring");
    c.contact(*this);
    EXPECT_EQ(shown("Canvas/Level/Bucket/Pouring"), pouring);
    // Longer than a pour, so one started by mistake would have changed the sprite by now.
    game.advance(1.2);
    EXPECT_EQ(sprite(kLook), c.sprite);
    EXPECT_EQ(shown("Canvas/Level/Boat/WaterHigh"), c.waterHigh);
    EXPECT_TRUE(shown("Canvas/Level/Boat/Leak"));
  }
}

TEST_F(Betty2Test, TheRodComesToTheFrontAtEveryDragTheBucketAtItsFirst) {
  auto nudge = [&](const std::string& path) { drag(path, at(path) + engine::Vec2{0, 150}); };
  nudge("Canvas/Level/Bucket");
  EXPECT_TRUE(last("Canvas/Level/Bucket"));
  nudge("Canvas/Level/Boat/Rod");
  // The first drag moves the rod from the boat to the level itself, hence the new path from here
  // on.
  EXPECT_TRUE(last("Canvas/Level/Rod"));
  nudge("Canvas/Level/Bucket");
  EXPECT_FALSE(last("Canvas/Level/Bucket"));
  nudge("Canvas/Level/Rod");
  EXPECT_TRUE(last("Canvas/Level/Rod"));
}

}  // namespace betty2_test
