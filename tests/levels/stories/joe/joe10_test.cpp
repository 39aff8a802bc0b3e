// Joe10 through its scene: the can sprays the cloud pink; three taps on it
// bring the rain, and every zombie turns back into its human before the win.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/joe/joe10.h"

namespace joe10_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Cloud = Level + "/cloud", Spray = Level + "/Spray", Rain = Level + "/Rain";

class Joe10Test : public DragTest {
 protected:
  void SetUp() override { open("Joe10"); }
  bool taking() { return component<ButtonExtended>(Cloud).interactable; }
  float scale(const std::string& path) { return object(path).transform().localScale().x; }
  void spray() {
    ASSERT_TRUE(slideUntil(Spray, Cloud, [&] { return object(Level + "/Mist").activeSelf(); }));
    game.advance(1.6f);
  }
  void tapCloud() {
    tap(Cloud);
    game.frames(2);
  }
};

TEST_F(Joe10Test, SprayedPinkAndTappedThriceItRainsTheZombiesHumanAndWinsOnce) {
  EXPECT_FALSE(taking());
  tapCloud();
  EXPECT_EQ(component<Joe10>(Level).pressCount, 0) << "a grey cloud takes no taps";
  spray();
  EXPECT_FALSE(dragEnabled(Spray));
  EXPECT_EQ(component<engine::Image>(Cloud).color(), component<Joe10>(Level).cloudPink);
  EXPECT_TRUE(taking());
  game.advance(0.8f);
  EXPECT_NEAR(scale(Spray), 0, 0.01f) << "the can is put away";
  tapCloud();
  tapCloud();
  EXPECT_EQ(component<engine::Image>(Rain).fillAmount(), 0) << "two taps only bounce the cloud";
  EXPECT_TRUE(taking());
  tapCloud();
  EXPECT_FALSE(taking());
  tapCloud();
  EXPECT_EQ(component<Joe10>(Level).pressCount, 3);
  game.advance(1.1f);
  EXPECT_EQ(component<engine::Image>(Rain).fillAmount(), 1);
  // Each zombie turns within a second and a half of the rain, its human in the next half.
  game.advance(2.05f);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(scale(Level + "/Zombie" + std::to_string(i)), 0, 0.01f);
    EXPECT_NEAR(scale(Level + "/Human" + std::to_string(i)), 1, 0.01f);
  }
  EXPECT_EQ(sprite(Level + "/Joe"), "emoji:🙆");
  expectPassesOnce();
}

TEST_F(Joe10Test, TheCanDroppedElsewhereComesBackUnused) {
  drag(Spray, at(Level + "/Zombie1"));
  game.advance(1);
  EXPECT_TRUE(dragEnabled(Spray));
  EXPECT_FALSE(object(Level + "/Mist").activeSelf());
  EXPECT_FALSE(taking());
}

}  // namespace joe10_test
