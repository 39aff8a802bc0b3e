// Level263 through its scene: tap only the apples, 3 on the first stage, 5
// more on the second and 10 more on the third; any other fruit starts over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level263.h"
#include "levels/drag_fixture.h"

namespace level263_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level263Test : public DragTest {
 protected:
  Level263& level() { return component<Level263>("Canvas/Level"); }
  // The apples (or other fruits) of a stage, by path.
  std::vector<std::string> pieces(int stage, const std::string& kind) {
    std::vector<std::string> out;
    const std::string root = L + "Stage" + std::to_string(stage);
    engine::GameObject& s = object(root);
    for (int i = 0; i < s.childCount(); ++i)
      if (s.child(i)->name().rfind(kind, 0) == 0) out.push_back(root + "/" + s.child(i)->name());
    return out;
  }
  void tapAll(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) tap(p);
  }
  std::string stagesShown() {
    std::string out;
    for (int s = 1; s <= 3; ++s) out += object(L + "Stage" + std::to_string(s)).activeSelf() ? '1' : '0';
    return out;
  }
  int applesShown() {
    int n = 0;
    for (int s = 1; s <= 3; ++s)
      for (const std::string& p : pieces(s, "Apple")) n += object(p).activeSelf();
    return n;
  }
};

TEST_F(Level263Test, StagesOfThreeFiveAndTenApplesWinOnce) {
  open("SmithJoe2363");
  auto pop = sound("pop", 0.1);
  ASSERT_EQ(pieces(1, "Apple").size(), 3u);
  ASSERT_EQ(pieces(2, "Apple").size(), 5u);
  ASSERT_EQ(pieces(3, "Apple").size(), 10u);
  EXPECT_EQ(stagesShown(), "100");
  std::vector<std::string> first = pieces(1, "Apple");
  tap(first[0]);
  tap(first[1]);
  EXPECT_FALSE(object(first[0]).activeSelf());
  EXPECT_EQ(playing(pop), 2);
  EXPECT_EQ(stagesShown(), "100");
  // The third apple turns the stage at once.
  tap(first[2]);
  EXPECT_EQ(stagesShown(), "010");
  tapAll(pieces(2, "Apple"));
  EXPECT_EQ(stagesShown(), "001");
  tapAll(pieces(3, "Apple"));
  EXPECT_EQ(level().count, 18);
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Every other fruit is now dead to taps.
  for (const std::string& f : pieces(3, "Fruit")) {
    EXPECT_FALSE(component<ButtonExtended>(f).interactable) << f;
    tap(f);
  }
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(stagesShown(), "001");
  expectPassesOnce();
}

struct WrongCase {
  const char* name;
  int applesFirst;  // apples tapped in order before the wrong fruit
  int stage;        // where the wrong fruit is
};

class Level263Wrong : public Level263Test, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(Level263Wrong, AnyOtherFruitStartsOverWithEveryFruitBack) {
  const WrongCase& c = GetParam();
  open("SmithJoe2363");
  std::vector<std::string> order;
  for (int s = 1; s <= 3; ++s)
    for (const std::string& p : pieces(s, "Apple")) order.push_back(p);
  for (int i = 0; i < c.applesFirst; ++i) tap(order[static_cast<std::size_t>(i)]);
  ASSERT_TRUE(object(L + "Stage" + std::to_string(c.stage)).activeSelf());
  tap(pieces(c.stage, "Fruit").back());
  // The reset comes at once, with the wrong effect at the level.
  EXPECT_EQ(level().count, 0);
  EXPECT_EQ(stagesShown(), "100");
  EXPECT_EQ(applesShown(), 18);
  game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The run starts again from nothing and still wins.
  for (const std::string& p : order) tap(p);
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Fruits, Level263Wrong,
                         ::testing::Values(WrongCase{"FirstTap", 0, 1}, WrongCase{"StageOneAfterTwoApples", 2, 1},
                                           WrongCase{"StageTwo", 5, 2}, WrongCase{"StageThreeNearlyDone", 17, 3}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level263Test, AnAppleWhoseStageTestFailsOnlyCounts) {
  open("SmithJoe2363");
  tapAll(pieces(1, "Apple"));
  ASSERT_EQ(stagesShown(), "010");
  // Any apple counts towards the stage's total, wherever it lies.
  level().ApplePressed(component<ButtonExtended>(pieces(1, "Apple")[0]));
  EXPECT_EQ(level().count, 4);
  EXPECT_EQ(stagesShown(), "010");
  std::vector<std::string> second = pieces(2, "Apple");
  for (std::size_t i = 0; i + 1 < second.size(); ++i) tap(second[i]);
  EXPECT_EQ(level().count, 8);
  EXPECT_EQ(stagesShown(), "001");
}

}  // namespace level263_test
