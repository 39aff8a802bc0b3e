// Andy's gym: the book props the black table, the bar broken from the window takes two wheels on the white rack;
// with both finished the level is won once. Wheels may wait on the loose bar before it is laid on the rack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison4_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison4Test : public PrisonTest {
 public:
  Prison4Test() { open("Prison4"); }
  bool visible(const std::string& path) { return shown(L + path); }
  void put(const std::string& piece, const std::string& place) { drag(L + piece, L + place); }
  void breakBar() {
    tap(L + "Bar");
    game.frames(2);
  }
};

TEST_F(Prison4Test, TheBookAndTheBarWithBothWheelsFinishTheGymOnce) {
  breakBar();
  EXPECT_FALSE(visible("Bar"));
  EXPECT_TRUE(visible("Broken/LooseBar"));
  put("Book", "bookSnapped");
  EXPECT_TRUE(component<engine::Image>(L + "bookSnapped").enabled());
  EXPECT_TRUE(visible("TableLevel"));
  put("Broken/LooseBar", "barTrig");
  EXPECT_TRUE(visible("PlacedBar"));
  put("Wheel1", "PlacedBar/wheelTrig1");
  EXPECT_FALSE(visible("RackDone")) << "one wheel is not enough";
  put("Wheel2", "PlacedBar/wheelTrig2");
  EXPECT_TRUE(visible("RackDone"));
  EXPECT_TRUE(visible("AndyTraining"));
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
    reopen();
    const int before = passes();
    breakBar();
    put("Book", "bookSnapped");
    const char* wheels[] = {"Wheel1", "Wheel2"};
    for (size_t i = 0; i < c.waiting.size(); ++i)
      put(wheels[i], std::string("Broken/LooseBar/") + c.waiting[i]);
    EXPECT_FALSE(visible("PlacedBar/WheelRight")) << "they wait until the bar is in";
    put("Broken/LooseBar", "barTrig");
    EXPECT_TRUE(visible("PlacedBar/WheelRight"));
    if (c.waiting.size() == 1) {
      EXPECT_FALSE(visible("RackDone"));
      put("Wheel2", "PlacedBar/wheelTrig1");
    }
    EXPECT_TRUE(visible("RackDone"));
    EXPECT_TRUE(visible("AndyTraining"));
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
  EXPECT_TRUE(visible("RackDone"));
  game.advance(5);
  EXPECT_EQ(passes(), 0);
  EXPECT_FALSE(visible("AndyTraining"));
  put("Book", "bookSnapped");
  expectPassesOnce();
}

}  // namespace prison4_test
