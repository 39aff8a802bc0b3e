/*
 * Checks the game manager together with the preference store: defaults, key names, level progress,
 * scene names, story order, cross promotion and gift dates. Tests change state through the manager
 * and read back either the manager or the raw keys, so the stored names and numbers are part of
 * what is checked. Scene names and list lengths come from the test language files and change with
 * them. The tests of instance() also destroy objects, unload scenes and replace the context,
 * because that pointer has to follow the life of the first manager.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/extension_methods/prefs_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/input/test_input_driver.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "tests/core/core_fixture.h"

namespace {

using core_test::CoreTest;

class GameManagerTest : public CoreTest {};

TEST_F(GameManagerTest, FreshStoreReadsTheDefaults) {
  GameManager& gm = makeGameManager();
  EXPECT_EQ(gm.coins(), 50);
  // The default of -1 tells a stored 50 from a key that was never written.
  EXPECT_EQ(engine::preferences().getInt("coins", -1), 50) << "stored at creation";
  EXPECT_EQ(gm.currentStory, Story::Emily);
  EXPECT_EQ(gm.lastPlayedStory(), Story::Emily);
  EXPECT_EQ(gm.totalLevelPlayedCounter(), 0);
  EXPECT_EQ(gm.bonusCounter, -2);
  for (int i = 0; i < kStoryCount; ++i) {
    auto s = static_cast<Story>(i);
    // A fresh story stands at index 0, while its unlocked and last played indices already start at
    // 1.
    EXPECT_EQ(gm.GetCurrentLevel(s), 0) << storyName(s);
    EXPECT_EQ(gm.GetLastUnlockedLevel(s), 1) << storyName(s);
    EXPECT_EQ(gm.GetLastPlayedLevel(s), 1) << storyName(s);
  }
  EXPECT_FALSE(gm.IsLevelSkipped(1));
}

TEST_F(GameManagerTest, StoredCoinsAreLoadedAtCreation) {
  // The value has to be stored before the manager exists, since coins are read at creation.
  engine::preferences().setInt("coins", 75);
  EXPECT_EQ(makeGameManager().coins(), 75);
}

TEST_F(GameManagerTest, ProgressKeysAreTheStoryNameAndSuffix) {
  GameManager& gm = makeGameManager();
  // currentLevel, lastUnlockedLevel and the skip marks use this story, so it is set first.
  // SetLastPlayedLevel names its own story and leaves the current one alone.
  gm.currentStory = Story::Joe;
  gm.currentLevel(2);
  gm.lastUnlockedLevel(3);
  gm.SetLastPlayedLevel(Story::SmithJoe2, 4);
  gm.SetLevelSkipped(7);
  gm.lastPlayedStory(Story::Betty);
  gm.totalLevelPlayedCounter(9);
  auto& p = engine::preferences();
  EXPECT_EQ(p.getInt("JoecurrentLevel"), 2);
  EXPECT_EQ(p.getInt("JoelastUnlockedLevel"), 3);
  EXPECT_EQ(p.getInt("SmithJoe2lastPlayedLevel"), 4);
  EXPECT_EQ(p.getInt("skippedJoe7"), 1);
  // The story is stored as its enumerator's number, so reordering the Story enum would change what
  // existing stores mean.
  EXPECT_EQ(p.getInt("lastPlayedStory"), 5);
  EXPECT_EQ(p.getInt("totalLevelPlayedCounter"), 9);
  gm.SetLevelNotSkipped(7);
  // Clearing a mark writes 0 and keeps the key; a deleted key would read -1 here.
  EXPECT_EQ(p.getInt("skippedJoe7", -1), 0);
}

TEST_F(GameManagerTest, LastUnlockedLevelOnlyRises) {
  GameManager& gm = makeGameManager();
  gm.SetLastUnlockedLevel(Story::Tom, 3);
  gm.SetLastUnlockedLevel(Story::Tom, 2);
  gm.SetLastUnlockedLevel(Story::Tom, 3);
  EXPECT_EQ(gm.GetLastUnlockedLevel(Story::Tom), 3);
  gm.currentStory = Story::Tom;
  // The setter for the current story obeys the same rule: 1 is below the stored 3 and is ignored.
  gm.lastUnlockedLevel(1);
  EXPECT_EQ(gm.lastUnlockedLevel(), 3);
}

TEST_F(GameManagerTest, SkipMarksFollowTheCurrentStory) {
  GameManager& gm = makeGameManager();
  gm.currentStory = Story::Tom;
  gm.SetLevelSkipped(2);
  EXPECT_TRUE(gm.IsLevelSkipped(2));
  gm.currentStory = Story::Emily;
  EXPECT_FALSE(gm.IsLevelSkipped(2)) << "the same index of another story";
  EXPECT_TRUE(engine::preferences().hasKey("skippedTom2"));
}

TEST_F(GameManagerTest, WritingUnchangedCoinsStillStoresAndRaises) {
  GameManager& gm = makeGameManager();
  std::vector<std::string> seen;
  gm.DataChangedEvent.addListener([&](std::string what) { seen.push_back(what); });
  // With the key gone, finding 50 again proves that the write reached the store although the
  // manager already held 50.
  engine::preferences().deleteKey("coins");
  gm.coins(50);
  EXPECT_EQ(seen, std::vector<std::string>{"coins"});
  EXPECT_EQ(engine::preferences().getInt("coins", -1), 50);
  gm.coins(-5);  // no bounds
  EXPECT_EQ(gm.coins(), -5);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GameManagerTest, FirstInstanceStaysAndSurvivesSceneUnloads) {
  GameManager& first = makeGameManager();
  EXPECT_EQ(GameManager::instance(), &first);
  EXPECT_TRUE(first.gameObject().scene()->isPersistent());

  // The copy is made while another scene is active, as when a level scene brings a manager of its
  // own.
  engine::Scene& level = ctx.createScene("Joe12");
  ctx.setActiveScene(level);
  GameManager& copy = makeGameManager("GameManager (copy)");
  EXPECT_TRUE(copy.isCopy());
  EXPECT_EQ(GameManager::instance(), &first);
  // The copy is known as one at creation but goes only during the next frame. The handle then
  // tests false, while the plain reference must no longer be used.
  engine::Handle<GameManager> copyHandle(copy);
  frames(1);
  EXPECT_FALSE(copyHandle) << "a later copy destroys its own object";
  // The first manager lives in the persistent scene, so unloading the level leaves it in place.
  ctx.unloadScene(level);
  EXPECT_EQ(GameManager::instance(), &first);
}

TEST_F(GameManagerTest, InstanceReadsEmptyOnceItsObjectIsGone) {
  GameManager& gm = makeGameManager();
  // A destroyed manager must also give up its claim, so that the next one becomes the instance and
  // not a copy.
  ctx.destroy(gm.gameObject());
  frames(1);
  EXPECT_EQ(GameManager::instance(), nullptr);
  GameManager& next = makeGameManager("Next");
  EXPECT_EQ(GameManager::instance(), &next);
}

// A plain TEST, because it needs two contexts one after the other and the fixture holds one for
// its whole life. The inner block ends the first context before the second is created.
TEST(GameManagerContexts, InstanceEndsWithItsContext) {
  core_test::TempDir tmp;
  auto clock = std::make_shared<engine::ManualClock>();
  {
    engine::Context ctx;
    core_test::prepareContext(tmp.path(), clock);
    ctx.createObject("GameManager").addComponent<GameManager>();
    EXPECT_NE(GameManager::instance(), nullptr);
    // This static value belongs to the context: the next one reads the default order again, not
    // "Tom".
    GameManager::storyOrderStr = "Tom";
  }
  engine::Context next;
  core_test::prepareContext(tmp.path(), clock);
  EXPECT_EQ(GameManager::instance(), nullptr);
  EXPECT_EQ(GameManager::storyOrderStr.get(), "Fitness/Prison/Agent/Family/Joe/SmithJoe/Tom/Emily/Betty/SmithJoe2/CaptainMary");
}

TEST_F(GameManagerTest, CurrentLevelLocalNamesTheScene) {
  GameManager& gm = makeGameManager();
  // The number in the scene name is not the index: index 1 gives "Joe12", and for SmithJoe2 it
  // gives "SmithJoe221", the story name followed by 21.
  gm.currentStory = Story::Joe;
  gm.currentLevel(1);
  EXPECT_EQ(gm.currentLevelLocal(), "Joe12");
  gm.currentStory = Story::SmithJoe2;
  gm.currentLevel(1);
  EXPECT_EQ(gm.currentLevelLocal(), "SmithJoe221");
}

TEST_F(GameManagerTest, AStoryWithoutLevelsHasNothingToPlay) {
  engine::LogCapture log;
  GameManager& gm = makeGameManager();
  // Fitness is missing from the English lists, Prison is empty.
  for (Story s : {Story::Fitness, Story::Prison}) {
    // Having no levels counts as completed, so such a story cannot keep isAllCompleted false.
    EXPECT_TRUE(gm.IsStoryCompleted(s)) << storyName(s);
    gm.currentStory = s;
    EXPECT_EQ(gm.currentLevelLocal(), "") << storyName(s);
  }
  gm.currentStory = Story::Joe;
  gm.currentLevel(7);
  EXPECT_EQ(gm.currentLevelLocal(), "") << "an index outside the list";
  // Fitness, Prison and Joe at index 7 each log a failed lookup; more lines than these three are
  // allowed.
  EXPECT_GE(log.count("has no level at index"), 3);
}

TEST_F(GameManagerTest, CompletionCountsTheUnlockedIndexAgainstTheList) {
  GameManager& gm = makeGameManager();
  EXPECT_FALSE(gm.IsStoryCompleted(Story::Tom));
  // Completion means that the unlocked index has reached the last one, 5 - 1 = 4. It does not ask
  // whether that level was passed.
  gm.SetLastUnlockedLevel(Story::Tom, 4);  // the list has 5 entries
  EXPECT_TRUE(gm.IsStoryCompleted(Story::Tom));
  EXPECT_FALSE(gm.isAllCompleted());
  const auto& lists = Strings::levels();
  // Empty lists are passed over, because size() - 1 would make their index -1.
  for (const auto& [story, list] : lists)
    if (!list.empty()) gm.SetLastUnlockedLevel(story, static_cast<int>(list.size()) - 1);
  EXPECT_TRUE(gm.isAllCompleted()) << "goes on past the stories without levels";
}

TEST_F(GameManagerTest, InitLevelListKeepsTheIndexInsideTheList) {
  GameManager& gm = makeGameManager();
  struct Row {
    Story story;
    int stored;
    int expected;
  };
  const std::vector<Row> rows = {
      {Story::Tom, 3, 3},      // inside
      {Story::Tom, 9, 4},      // lowered to the last index
      {Story::Fitness, 2, 0},  // no list
      {Story::Prison, 2, 0},   // an empty list: 0, never -1
  };
  for (const auto& r : rows) {
    // The story comes first, since the index is stored under the current story. Tom with 9 is then
    // lowered to 5 - 1 = 4.
    gm.currentStory = r.story;
    gm.currentLevel(r.stored);
    gm.InitLevelList();
    EXPECT_EQ(gm.currentLevel(), r.expected) << storyName(r.story) << " " << r.stored;
  }
}

TEST_F(GameManagerTest, StoryOrderKeepsKnownStoriesWithLevels) {
  GameManager& gm = makeGameManager();
  // Of the nine entries four remain. The unknown name, the lower-case "tom" and the blank entry
  // match no story, Fitness and Prison have no levels, and the repeated Joe is kept.
  GameManager::storyOrderStr = "Joe/Nobody/Fitness/Tom/Joe//Prison/tom/Emily";
  EXPECT_EQ(gm.storyOrder(), (std::vector<Story>{Story::Joe, Story::Tom, Story::Joe, Story::Emily}));

  // The English order is already built, so the new string does not touch it; it is first used when
  // Turkish builds its own order.
  GameManager::storyOrderStr = "Emily";
  EXPECT_EQ(gm.storyOrder().size(), 4u) << "built once per language";

  ASSERT_TRUE(Strings::curLang(Language::TR));
  EXPECT_EQ(gm.storyOrder(), (std::vector<Story>{Story::Emily})) << "a separate order for the new language";
  // Turkish now has its order as well, so this string has no effect on either language.
  GameManager::storyOrderStr = "Fitness/Joe/Tom";
  EXPECT_EQ(gm.storyOrder(), (std::vector<Story>{Story::Emily}));
  ASSERT_TRUE(Strings::curLang(Language::EN));
  EXPECT_EQ(gm.storyOrder().size(), 4u) << "the English order is kept";
}

TEST_F(GameManagerTest, DefaultStoryOrderLeavesOutStoriesWithoutLevels) {
  GameManager& gm = makeGameManager();
  EXPECT_EQ(gm.storyOrder(), (std::vector<Story>{Story::Agent, Story::Family, Story::Joe, Story::SmithJoe, Story::Tom,
                                                 Story::Emily, Story::Betty, Story::SmithJoe2, Story::CaptainMary}));
}

// Returns fixed numbers in place of the remote settings, so a row decides the outcome alone.
struct FixedRemote : RemoteSettingsLink {
  int ratio, after, every;
  FixedRemote(int r, int a, int e) : ratio(r), after(a), every(e) {}
  int showCrossPromoRatio() const override { return ratio; }
  int showCrossPromoAfterLevel() const override { return after; }
  int showCrossPromoEveryXLevels() const override { return every; }
};

// The promotion shows when bucket is below ratio and the distance level - after is zero or a
// positive multiple of every. With after 5 and every 3, that is 5, 8, 11 and so on; bucket 19
// passes a ratio of 20 and bucket 20 does not.
struct CrossPromoRow {
  const char* name;
  int ratio, after, every;
  int bucket;
  std::vector<int> shownAt;  // indices 0..20 where it shows
};
// GoogleTest finds this overload through the argument's type and prints the row's name instead of
// its bytes.
void PrintTo(const CrossPromoRow& r, std::ostream* os) { *os << r.name; }

class CrossPromo : public CoreTest, public ::testing::WithParamInterface<CrossPromoRow> {};

TEST_P(CrossPromo, ShowsAtTheIndicesOfItsSettings) {
  const auto& row = GetParam();
  GameManager& gm = makeGameManager();
  MenuLinks::current().remoteSettings = std::make_shared<FixedRemote>(row.ratio, row.after, row.every);
  // Storing the bucket beforehand prevents a random draw.
  engine::preferences().setInt("cross_promo_id", row.bucket);
  gm.currentStory = Story::Tom;
  std::vector<int> shown;
  for (int level = 0; level <= 20; ++level) {
    // The setter accepts indices beyond Tom's five levels, which lets the rule be tried up to 20.
    gm.currentLevel(level);
    if (gm.CanShowCrossPromo()) shown.push_back(level);
  }
  EXPECT_EQ(shown, row.shownAt);
}

// An every of 0 leaves only the distance 0, and -1 divides every distance. In the last row the
// distance at index 0 is 2147483648, one more than an int holds. It is exactly one multiple of
// every, so index 0 shows and 1 to 20 do not.
INSTANTIATE_TEST_SUITE_P(
    Table, CrossPromo,
    ::testing::Values(CrossPromoRow{"Defaults", 20, 5, 3, 19, {5, 8, 11, 14, 17, 20}},
                      CrossPromoRow{"BucketAtTheRatio", 20, 5, 3, 20, {}},
                      CrossPromoRow{"EveryZeroOnlyOnce", 20, 5, 0, 0, {5}},
                      CrossPromoRow{"EveryMinusOneAlways", 20, 18, -1, 0, {18, 19, 20}},
                      CrossPromoRow{"NegativeEveryKeepsTheSignOfD", 100, 0, -7, 99, {0, 7, 14}},
                      CrossPromoRow{"RatioZeroNever", 0, 0, 1, 0, {}},
                      // Remote values at the ends of int once overflowed the distance.
                      CrossPromoRow{"ExtremeRemoteValues", 100, -2147483647 - 1, -2147483647 - 1, 0, {0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameManagerTest, CrossPromoBucketIsDrawnOnceAndKept) {
  GameManager& gm = makeGameManager();
  // Creating the manager draws nothing; the first question does.
  EXPECT_FALSE(engine::preferences().hasKey("cross_promo_id"));
  gm.CanShowCrossPromo();
  ASSERT_TRUE(engine::preferences().hasKey("cross_promo_id"));
  int bucket = engine::preferences().getInt("cross_promo_id");
  EXPECT_GE(bucket, 0);
  EXPECT_LT(bucket, 100);
  // A bucket drawn anew on each call would almost certainly differ after twenty more calls.
  for (int i = 0; i < 20; ++i) gm.CanShowCrossPromo();
  EXPECT_EQ(engine::preferences().getInt("cross_promo_id"), bucket);
}

TEST_F(GameManagerTest, GiftDates) {
  auto zone = engine::TimeZone::load("Europe/Istanbul");
  ASSERT_TRUE(zone) << zone.error();
  clock->setZone(*zone);
  GameManager& gm = makeGameManager();
  // With no stored date the due date is the maximum one, which the clock does not reach, so a gift
  // has to be scheduled first.
  EXPECT_FALSE(gm.DailyGiftReady()) << "missing: the maximum date";
  EXPECT_FALSE(gm.isNotificationBulbGiftWaitingToBeOpen());

  gm.SetDailyGiftTomorrow();
  EXPECT_EQ(engine::preferences().getString("give_daily_gift_at").front(), '-') << "a local date";
  // The gift falls due 86400 seconds after it is set, and the comparison is strict: at that very
  // second it is not ready, one second later it is.
  clock->advanceSeconds(86400);
  EXPECT_FALSE(gm.DailyGiftReady()) << "due exactly now: not yet later";
  clock->advanceSeconds(1);
  EXPECT_TRUE(gm.DailyGiftReady());

  // A date one second in the past is enough for the bulb gift to count as waiting.
  PrefsExtended::SetDateTime("give_bulb_gift_at", engine::clock().now().addSeconds(-1));
  EXPECT_TRUE(gm.isNotificationBulbGiftWaitingToBeOpen());
}

TEST_F(GameManagerTest, OrientationIsReadAfreshEachTime) {
  engine::TestInputDriver input(ctx);
  EXPECT_EQ(GameManager::orientation(), 1) << "the driver's phone stands upright";
  input.orientation(engine::DeviceOrientation::LandscapeRight);
  EXPECT_EQ(GameManager::orientation(), 4);
  // FaceDown says nothing about upright or sideways, yet its number is passed on as it is.
  input.orientation(engine::DeviceOrientation::FaceDown);
  EXPECT_EQ(GameManager::orientation(), 6);
}

}  // namespace
