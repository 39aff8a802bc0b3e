// The bear and the beehive: the hive on its head sends it running and wins;
// anywhere else the hive does nothing.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"

namespace betty7_test {

using level_test::DragTest;

class Betty7Test : public DragTest {
 public:
  Betty7Test() { open("Betty7"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(Betty7Test, TheHiveOnItsHeadSendsTheBearRunningAndPassesOnce) {
  drag("Canvas/Level/BeeHive", "Canvas/Level/Bear/head");
  EXPECT_FALSE(shown("Canvas/Level/BeeHive"));
  EXPECT_TRUE(shown("Canvas/Level/HiveDown"));
  EXPECT_FALSE(shown("Canvas/Level/Bear"));
  const float x = anchored("Canvas/Level/BearRunning").x;
  game.advance(1);
  EXPECT_GT(anchored("Canvas/Level/BearRunning").x, x + 200) << "it runs off";
  EXPECT_TRUE(correct().empty()) << "the effect comes after 2.5 s";
  expectPassesOnce();
}

TEST_F(Betty7Test, TheHiveAnywhereButTheHeadDoesNothing) {
  // Betty first: from beside her the hive reaches the belly clear of the head.
  for (const char* at : {"Canvas/Level/Betty", "Canvas/Level/Bear/belly"}) {
    SCOPED_TRACE(at);
    drag("Canvas/Level/BeeHive", at);
    game.advance(3);
    EXPECT_TRUE(shown("Canvas/Level/BeeHive"));
    EXPECT_TRUE(shown("Canvas/Level/Bear"));
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace betty7_test
