/*
 * Enters the final scene twice, each time with a reminder scheduled an hour ahead, and checks that
 * entering it sets the completed flag to 1 and leaves no reminder scheduled.
 */
#include <gtest/gtest.h>

#include "engine/prefs/store.h"
#include "levels/main/9xx/level999.h"
#include "levels/level_fixture.h"

namespace level999_test {

using Level999Test = level_test::LevelTest;

TEST_F(Level999Test, TheEndOfAStoryMarksTheGameCompletedAndClearsTheReminders) {
  auto& notifications = *game.services().notifications;
  for (int i = 0; i < 2; ++i) {
    engine::NotificationParams reminder;
    reminder.id = notifications.newId();
    reminder.delaySeconds = 3600;
    notifications.schedule(reminder);
    // Shows the reminder was really there, so the empty list after open means it was cleared.
    ASSERT_FALSE(notifications.scheduled().empty());

    open("FinalLevel");
    EXPECT_NE(object("Canvas/Panel").getComponent<Level999>(), nullptr);
    EXPECT_EQ(engine::preferences().getInt(Level999::kGameCompleted), 1) << "entry " << i + 1;
    EXPECT_TRUE(notifications.scheduled().empty()) << "entry " << i + 1;
    game.loadScene("StartScreen");
  }
}

}  // namespace level999_test
