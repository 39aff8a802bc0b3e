// The cat's return button: every click opens the start screen, and no level passes.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "levels/level_fixture.h"

namespace tom999_test {

using level_test::LevelTest;

TEST_F(LevelTest, Tom999EachClickOnTheHouseOpensTheStartScreen) {
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    open("Tom999");
    tap("Canvas/Level/Home");
    ASSERT_TRUE(game.runUntilScene("StartScreen"));
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace tom999_test
