// Tom13 through its scene: the woman tapped lies down and her socks can be
// taken; brought to Tom they warm him.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/tom/tom_test.h"

namespace tom13_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level";
const std::string Woman = Level + "/Woman1", Socks = Level + "/Socks", Tom = Level + "/sockTrig";

class Tom13Test : public TomTest {
 protected:
  void SetUp() override { open("Tom13"); }
  void layDown() {
    tap(Woman);
    game.frames(2);
  }
  bool warm() { return object(Level + "/Tom2").activeSelf(); }
};

TEST_F(Tom13Test, TheSocksStayOnHerUntilSheLiesDown) {
  const engine::Vec2 socks = anchored(Socks);
  drag(Socks, Tom);
  EXPECT_EQ(anchored(Socks), socks);
  EXPECT_FALSE(warm());
  layDown();
  EXPECT_FALSE(object(Woman).activeSelf());
  EXPECT_TRUE(object(Level + "/Woman2").activeSelf());
  EXPECT_TRUE(dragEnabled(Socks));
}

TEST_F(Tom13Test, HerSocksBroughtToTomWarmHimAndWinOnce) {
  layDown();
  ASSERT_TRUE(slideUntil(Socks, Tom, [&] { return warm(); }));
  EXPECT_FALSE(object(Socks + "/Sock1").activeSelf());
  EXPECT_TRUE(object(Socks + "/Sock2").activeSelf());
  EXPECT_FALSE(object(Level + "/Tom1").activeSelf());
  expectWinEffectAfter(0.9f);
  // Taken away and brought back, they win nothing more.
  drag(Socks, at(Socks) + engine::Vec2{-300, 300});
  drag(Socks, Tom);
  expectPassesOnce();
}

}  // namespace tom13_test
