// The lock picked pin by pin: pushed high enough a pin stays set, the order second, fourth, third, first opens the
// door; a pin out of turn drops them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/draggable_item.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison9_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/", Pins = L + "CloseUp/Pins/";

class Prison9Test : public PrisonTest {
 public:
  Prison9Test() {
    open("Prison9");
    drag(L + "Screwdriver", L + "Door/chiselTrig");
  }
  // Pin n (1 to 4) pushed up against its spring and let go.
  void push(int n) { drag(Pins + "Pin" + std::to_string(n), Pins + "Up" + std::to_string(n)); }
  float pinY(int n) { return anchored(Pins + "Pin" + std::to_string(n)).y; }
  std::vector<int> setPins() {
    std::vector<int> set;
    for (int n = 1; n <= 4; ++n)
      if (pinY(n) == 150) set.push_back(n);
    return set;
  }
};

TEST_F(Prison9Test, TheScrewdriverOpensTheLockAndTheRightOrderLetsAndyOut) {
  EXPECT_TRUE(shown(L + "CloseUp"));
  EXPECT_FALSE(shown(L + "Screwdriver"));
  EXPECT_NEAR(object(Pins + "Spring1").transform().sizeDelta().y, 330, 0.5f) << "down to its pin";
  for (int n : {2, 4, 3}) push(n);
  EXPECT_EQ(setPins(), (std::vector<int>{2, 3, 4}));
  EXPECT_NEAR(object(Pins + "Spring2").transform().sizeDelta().y, 170, 0.5f) << "pressed by its pin";
  push(1);
  EXPECT_FALSE(dragEnabled(Pins + "Pin1"));
  game.advance(1);
  EXPECT_FALSE(shown(L + "CloseUp"));
  game.advance(2);
  EXPECT_TRUE(shown(L + "DoorOpen"));
  EXPECT_TRUE(shown(L + "Andy/Free"));
  expectPassesOnce();
}

struct Order {
  const char* name;
  std::vector<int> pushes;
  std::vector<int> set;  // the pins set after them
};

TEST_F(Prison9Test, APinOutOfTurnDropsEveryPin) {
  const Order kCases[] = {
      {"FourthFirst", {4}, {}},
      {"FirstFirst", {1}, {}},
      {"SecondThenThird", {2, 3}, {}},
      {"SecondTwice", {2, 2}, {2}},
      {"SecondAgainAfterTheFourth", {2, 4, 2}, {}},
      {"SecondFourthThenFirst", {2, 4, 1}, {}},
  };
  for (const Order& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    drag(L + "Screwdriver", L + "Door/chiselTrig");
    for (int n : c.pushes) push(n);
    EXPECT_EQ(setPins(), c.set);
    for (int n = 1; n <= 4; ++n)
      if (pinY(n) != 150) {
        EXPECT_EQ(pinY(n), -10) << "pin " << n << " dropped";
      }
  }
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(wrong().empty()) << "a wrong pin fails nothing";
}

// A pin let go at 140 or above stays set; below, it drops alone.
TEST_F(Prison9Test, APinStaysSetFrom140Up) {
  const struct {
    float y;
    bool set;
  } kCases[] = {{139.5f, false}, {140, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.y);
    reopen();
    drag(L + "Screwdriver", L + "Door/chiselTrig");
    engine::GameObject& pin = object(Pins + "Pin2");
    pin.transform().setAnchoredPosition({pin.transform().anchoredPosition().x, c.y});
    component<DraggableItem>(Pins + "Pin2").OnPointerUp(nullptr);
    EXPECT_EQ(pinY(2), c.set ? 150 : -10);
  }
}

}  // namespace prison9_test
