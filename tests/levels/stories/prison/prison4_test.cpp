// Andy's gym: the book props the black table, the bar broken from the window takes two wheels on the white rack;
// with both finished the level is won once. Wheels may wait on the loose bar before it is laid on the rack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Prison4Test : public DragTest {
 public:
  Prison4Test() { open("Prison4"); }
  bool shown(const std::string& path) { return object(L + path).activeSelf(); }
  void put(const std::string& piece, const std::string& place) { drag(L + piece, L + place); }
  void breakBar() {
    tap(L + "Bar");
    game.frames(2);
  }
};

TEST_F(Prison4Test, TheBookAndTheBarWithBothWheelsFinishTheGymOnce) {
  breakBar();
  EXPECT_FALSE(shown("Bar"));
  EXPECT_TRUE(shown("Broken/LooseBar"));
  put("Book", "bookSnapped");
  EXPECT_TRUE(component<engine::Image>(L + "bookSnapped").enabled());
  EXPECT_TRUE(shown("TableLevel"));
  put("Broken/LooseBar", "barTrig");
  EXPECT_TRUE(shown("PlacedBar"));
  put("Wheel1", "PlacedBar/wheelTrig1");
  EXPECT_FALSE(shown("RackDone")) << "one wheel is not enough";
  put("Wheel2", "PlacedBar/wheelTrig2");
  EXPECT_TRUE(shown("RackDone"));
  EXPECT_TRUE(shown("AndyTraining"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Prison4Test, WheelsWaitingOnTheLooseBarGoOnTheRackWithIt) {
  const struct {
    const char* name;
    std::vector<const char*> waiting;  // wheel places on the loose bar, before it is laid
  } kCases[] = {{"BothWaiting", {"wheelTrig1_2", "wheelTrig2_2"}}, {"OneWaiting", {"wheelTrig2_2"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Prison4");
    game.frames(1);
    const int before = passes();
    breakBar();
    put("Book", "bookSnapped");
    const char* wheels[] = {"Wheel1", "Wheel2"};
    for (size_t i = 0; i < c.waiting.size(); ++i)
      put(wheels[i], std::string("Broken/LooseBar/") + c.waiting[i]);
    EXPECT_FALSE(shown("PlacedBar/WheelRight")) << "they wait until the bar is in";
    put("Broken/LooseBar", "barTrig");
    EXPECT_TRUE(shown("PlacedBar/WheelRight"));
    if (c.waiting.size() == 1) {
      EXPECT_FALSE(shown("RackDone"));
      put("Wheel2", "PlacedBar/wheelTrig1");
    }
    EXPECT_TRUE(shown("RackDone"));
    EXPECT_TRUE(shown("AndyTraining"));
    EXPECT_TRUE(runUntil([&] { return passes() > before; }, 10));
    game.frames(30);
    EXPECT_EQ(passes() - before, 1);
  }
}

TEST_F(Prison4Test, OneConstructionAloneWinsNothing) {
  breakBar();
  put("Broken/LooseBar", "barTrig");
  put("Wheel1", "PlacedBar/wheelTrig1");
  put("Wheel2", "PlacedBar/wheelTrig2");
  EXPECT_TRUE(shown("RackDone"));
  game.advance(5);
  EXPECT_EQ(passes(), 0);
  EXPECT_FALSE(shown("AndyTraining"));
  put("Book", "bookSnapped");
  expectPassesOnce();
}

}  // namespace
