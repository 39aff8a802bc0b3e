// The start screen's carousel of stories.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game_manager/story.h"
#include "core/localization/strings.h"
#include "engine/input/input.h"
#include "engine/prefs/store.h"
#include "engine/ui/image.h"
#include "menus/story_menu/story_carousel.h"
#include "tests/menus/menus_fixture.h"

namespace {

using menus_test::MenusTest;

constexpr const char* kMenu = "Canvas/Carousel";
// tile("Tom") gives Canvas/Carousel/StoryButtonTom. "ComingSoon" works too, as that tile is named
// the same way.
std::string tile(const std::string& story) { return std::string(kMenu) + "/StoryButton" + story; }

// The shipped lists, so that levels joining a story change no case: the
// story's level count and the scene at a play index.
int levelCount(Story story) { return static_cast<int>(Strings::levels().at(story).size()) - 2; }
// The scene number is the list entry at the play index, not the index itself. Lists carry two
// entries beyond the playable levels, so valid play indices run from 1 to levelCount; at() throws
// when the index is outside the list.
std::string sceneAt(Story story, int index) {
  return std::string(storyName(story)) + std::to_string(Strings::levels().at(story).at(static_cast<std::size_t>(index)));
}

class CarouselTest : public MenusTest {
 protected:
  // The carousel's cases are told on two stories, whichever others the
  // shipped lists give levels; a case may set its own order before open().
  CarouselTest() : builtInOrder(GameManager::storyOrderStr.get()) { GameManager::storyOrderStr = "Tom/Emily"; }

  void open() {
    game.loadScene("StartScreen");
    game.frames(1);
  }
  // Looked up on every call, because open() reloads the scene and a kept reference would point
  // into the old one.
  SlidingMenu& menu() { return component<SlidingMenu>(kMenu); }
  float x(const std::string& story) { return object(tile(story)).transform().anchoredPosition().x; }
  // Object names in the order of the menu's own list, which is not the order on screen once tiles
  // have wrapped. Empty handles are skipped.
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (auto& b : menu().buttons)
      if (StoryButton* t = b.get()) out.push_back(t->gameObject().name());
    return out;
  }
  engine::Vec2 centre() { return game.input().screenPoint(std::string(tile("Tom")) + "/Icon"); }

  // Copied in the constructor's initializer list, before the body overwrites storyOrderStr, so
  // that a case can put the shipped order back.
  const std::string builtInOrder;
};

TEST_F(CarouselTest, OnlyStoriesWithAPlayableLevelGetATileInTheStoryOrderThenComingSoon) {
  GameManager::storyOrderStr = builtInOrder;
  open();
  std::vector<std::string> playable;
  std::vector<Story> without;
  // Takes one name per round: from "Tom/Emily" it reads "Tom" and drops 4 characters. For the last
  // name there is no slash, so size + 1 would be 6 of the 5 left; the min keeps remove_prefix
  // within the view, as going beyond it is undefined.
  for (std::string_view rest = builtInOrder; !rest.empty();) {
    std::string_view name = rest.substr(0, rest.find('/'));
    rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    std::optional<Story> story = parseStory(name);
    ASSERT_TRUE(story) << name;
    if (levelCount(*story) > 0)
      playable.push_back("StoryButton" + std::string(name));
    else
      without.push_back(*story);
  }
  ASSERT_FALSE(playable.empty());
  // The coming-soon tile belongs to no story and closes the list, whatever the order string says.
  playable.push_back("StoryButtonComingSoon");
  EXPECT_EQ(order(), playable);
  for (Story story : without) EXPECT_FALSE(shown(tile(std::string(storyName(story))))) << storyName(story);
}

TEST_F(CarouselTest, TheFirstStoryStandsInTheMiddleAndTheComingSoonTileWrapsToItsLeft) {
  open();
  EXPECT_EQ(order(), (std::vector<std::string>{"StoryButtonTom", "StoryButtonEmily", "StoryButtonComingSoon"}));
  EXPECT_TRUE(shown(tile("Tom")));
  EXPECT_EQ(text(tile("Tom") + "/Info"), "0/" + std::to_string(levelCount(Story::Tom)));
  EXPECT_EQ(x("Tom"), 0);
  // Neighbouring tiles stand 700 apart, so the row is 3 x 700 = 2100 long and 1050 is half of it.
  // The third tile would stand at 1400, beyond that half, and moves one row length back to 1400 -
  // 2100 = -700.
  EXPECT_EQ(x("Emily"), 700);
  // Three tiles wrap at 1050: the coming-soon tile stands left of Tom.
  EXPECT_EQ(x("ComingSoon"), -700);
  EXPECT_FALSE(shown(tile("Tom") + "/Completed"));
}

// The first mention decides the place: Emily leads here, and her second mention is dropped.
TEST_F(CarouselTest, AStoryNamedTwiceInTheOrderHasOneTile) {
  GameManager::storyOrderStr = "Emily/Tom/Emily";
  open();
  EXPECT_EQ(order(), (std::vector<std::string>{"StoryButtonEmily", "StoryButtonTom", "StoryButtonComingSoon"}));
}

TEST_F(CarouselTest, TilesShrinkAndFadeWithTheirDistanceFromTheCentre) {
  // The values follow the distance d from the centre: scale is 1 - d / 1080 but at least 0.55, and
  // alpha is 1 - d / 540 but at least 0.1. At 405 that gives 0.625 and 0.25; at 540 both have
  // reached their floor and the captions are hidden.
  const struct {
    float offset, scale, alpha;
    bool captions;
  } cases[] = {{0, 1, 1, true},      {270, 0.75f, 0.5f, true},   {-270, 0.75f, 0.5f, true},
               {405, 0.625f, 0.25f, true}, {540, 0.55f, 0.1f, false}, {-1000, 0.55f, 0.1f, false}};
  open();
  menu().canSwipe = false;  // holds the row still
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    auto& rt = object(tile("Tom")).transform();
    rt.setAnchoredPosition({c.offset, rt.anchoredPosition().y});
    game.frames(1);
    EXPECT_NEAR(rt.localScale().x, c.scale, 1e-4);
    EXPECT_NEAR(rt.localScale().y, c.scale, 1e-4);
    EXPECT_NEAR(component<engine::Image>(tile("Tom") + "/Icon").color().a, c.alpha, 1e-4);
    EXPECT_EQ(shown(tile("Tom") + "/Title"), c.captions);
    EXPECT_EQ(shown(tile("Tom") + "/Info"), c.captions);
  }
}

TEST_F(CarouselTest, ATapOpensTheStoryButASidewaysPressOfMoreThan20UnitsDoesNot) {
  // Exactly 20 still counts as a tap, and the direction makes no difference.
  const struct {
    float travel;
    bool opens;
  } cases[] = {{20, true}, {-20, true}, {21, false}, {-21, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.travel);
    open();
    engine::Vec2 at = centre();
    game.input().touchDown(0, at);
    game.frames(2);
    game.input().touchMove(0, engine::Vec2{at.x + c.travel, at.y});
    game.frames(2);
    game.input().touchUp(0);
    game.frames(3);
    EXPECT_EQ(game.runUntilScene(menus_test::levelScene(Story::Tom, 1), 1), c.opens);
  }
}

TEST_F(CarouselTest, TheRowFollowsTheFingerWrapsAroundAndGlidesToTheNearestTile) {
  open();
  engine::Vec2 at = centre();
  game.input().touchDown(0, at);
  game.frames(1);
  game.input().touchMove(0, engine::Vec2{at.x + 800, at.y});
  game.frames(1);
  // Every tile moves by the finger's 800 units: Tom from 0 to 800, the coming-soon tile from -700
  // to 100.
  EXPECT_NEAR(x("Tom"), 800, 0.01);
  EXPECT_NEAR(x("ComingSoon"), 100, 0.01);
  // Emily went past the right end (1500 > 1050) and comes in from the left.
  EXPECT_NEAR(x("Emily"), -600, 0.01);
  game.input().touchUp(0);
  // The nearest tile is 100 units off the centre, which takes 34 frames at 3 units each. That has
  // to fit into this second.
  game.advance(1);
  // No momentum: 3 units a frame towards centring the nearest tile.
  EXPECT_NEAR(x("ComingSoon"), 0, 0.01);
  EXPECT_NEAR(x("Tom"), 700, 0.01);
  EXPECT_EQ(menu().closestButton.get(), &component<StoryButton>(tile("ComingSoon")));
  EXPECT_EQ(game.activeScene(), "StartScreen");
}

TEST_F(CarouselTest, ATapOpensTheStorysLastPlayedLevelOrLevel1OncePastItsLast) {
  struct Case {
    int lastPlayed;
    int index;
  };
  open();
  const int last = levelCount(Story::Tom);
  // An index past the last level starts over at 1 and is not clamped to the last one, however far
  // past it lies.
  const Case cases[] = {{1, 1}, {3, 3}, {last, last}, {last + 1, 1}, {last + 25, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastPlayed);
    open();
    // Set after the tiles were built, so the tile has to read the value when it is tapped.
    gm().SetLastPlayedLevel(Story::Tom, c.lastPlayed);
    tap(tile("Tom") + "/Icon");
    ASSERT_TRUE(game.runUntilScene(sceneAt(Story::Tom, c.index)));
    EXPECT_EQ(gm().currentStory, Story::Tom);
    EXPECT_EQ(gm().currentLevel(), c.index);
  }
}

TEST_F(CarouselTest, AnotherStorysTileOpensThatStory) {
  open();
  // Set to the other story first, so that the later check proves the tap changed it.
  gm().currentStory = Story::Tom;
  // Index 1 is Emily's tile in the fixture's order. She must be brought to the middle before her
  // icon is tapped.
  menu().GoToButton(1, true, nullptr);
  game.frames(1);
  tap(tile("Emily") + "/Icon");
  ASSERT_TRUE(game.runUntilScene(sceneAt(Story::Emily, 1)));
  EXPECT_EQ(gm().currentStory, Story::Emily);
  EXPECT_EQ(gm().lastPlayedStory(), Story::Emily);
}

TEST_F(CarouselTest, TheStartPanelStartsTomAtItsUnlockedLevelOrLevel1OnceFinished) {
  struct Case {
    int lastUnlocked;
    int index;
  };
  open();
  const Case cases[] = {{3, 3}, {levelCount(Story::Tom) + 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastUnlocked);
    open();
    gm().currentStory = Story::Emily;
    gm().SetLastUnlockedLevel(Story::Tom, c.lastUnlocked);
    engine::GameObject& g = game.ctx().createObject("StartPanel");
    g.setParent(&object("Canvas"), false);
    auto& ready = g.addComponent<engine::Button>();
    // The panel gets its button before the next frame runs, so it has it from its first update on.
    g.addComponent<StartPanel>().readyButton = engine::Handle<engine::Button>(&ready);
    game.frames(1);
    ready.onClick().invoke();
    // The button goes dead with the first press, before the scene has changed, so a second press
    // cannot start another load.
    EXPECT_FALSE(ready.interactable());
    ASSERT_TRUE(game.runUntilScene(sceneAt(Story::Tom, c.index)));
    EXPECT_EQ(gm().currentStory, Story::Tom);
  }
}

TEST_F(CarouselTest, AFinishedStoryGlidesToItsTileAndPopsItsBadgeWhileSwipingWaits) {
  open();
  const int emily = levelCount(Story::Emily);
  // One past the last level is how a finished story is stored.
  gm().SetLastUnlockedLevel(Story::Emily, emily + 1);
  gm().newCompletedStory = Story::Emily;
  open();
  // open() has already run one frame, so one step is taken off to count from the start of the
  // glide.
  double started = game.ctx().time().time - harness::Game::kStep;
  // The scene takes the mark when it opens, so the celebration does not repeat on the next visit.
  EXPECT_FALSE(gm().newCompletedStory.has_value());
  EXPECT_FALSE(menu().canSwipe);
  EXPECT_TRUE(shown(tile("Emily") + "/Completed"));
  // The badge is active from the start but scaled to 0, so it stays invisible until it pops.
  EXPECT_EQ(object(tile("Emily") + "/Completed").transform().localScale().x, 0);

  // A drag during the glide moves nothing.
  engine::Vec2 at = game.input().screenPoint(std::string(kMenu));
  game.input().drag({at, engine::Vec2{at.x + 400, at.y}}, 0.3f);
  game.advance(1);
  float mid = x("Emily");
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 700);

  // 700 units at 250 a second (2.8 s), then the badge pops in 0.3 s.
  game.advance(2.85 - (game.ctx().time().time - started));
  // The time spent on the drag was subtracted above, so this moment is 2.85 s after the start: the
  // glide ended at 2.8 s and the badge is still growing until 3.1 s. Swiping must therefore still
  // be blocked.
  EXPECT_NEAR(x("Emily"), 0, 0.5);
  EXPECT_FALSE(menu().canSwipe);
  // Reaches 3.25 s, past the end of the pop.
  game.advance(0.4);
  EXPECT_NEAR(object(tile("Emily") + "/Completed").transform().localScale().x, 1, 1e-4);
  EXPECT_TRUE(menu().canSwipe);
  // The stored level is emily + 1, yet the count shown stops at the number of levels.
  EXPECT_EQ(text(tile("Emily") + "/Info"), std::to_string(emily) + "/" + std::to_string(emily));
}

TEST_F(CarouselTest, ThePollAsksEnglishPlayersWhoFinishedEverythingOnce) {
  engine::preferences().setInt(progress_keys::kFeedbackWaiting, 1);
  open();
  ASSERT_TRUE(shown("Canvas/Feedback"));
  auto& submit = component<engine::Button>("Canvas/Feedback/Card/Submit");
  EXPECT_FALSE(submit.interactable());
  tap("Canvas/Feedback/Card/OptionTom");
  tap("Canvas/Feedback/Card/OptionEmily");
  // Only one option can be picked: choosing Emily gives Tom's picker back its white and turns hers
  // black.
  EXPECT_EQ(component<engine::Image>("Canvas/Feedback/Card/OptionTom/Picker").color(), engine::Color::white());
  EXPECT_EQ(component<engine::Image>("Canvas/Feedback/Card/OptionEmily/Picker").color(), engine::Color::black());
  tap("Canvas/Feedback/Card/Submit");
  EXPECT_EQ(count("feedback_favourite_story_Emily"), 1);
  game.advance(0.6);
  EXPECT_FALSE(shown("Canvas/Feedback/Card"));
  EXPECT_EQ(engine::preferences().getInt("feedback_provided"), 1);

  // The waiting key was set once and never touched by this case again; the stored answer keeps the
  // poll away on this second visit.
  open();
  EXPECT_FALSE(shown("Canvas/Feedback"));
}

class TurkishCarouselTest : public MenusTest {
 public:
  // The language has to be in the options given to the base class, since the base is fully
  // constructed before this constructor's body runs.
  TurkishCarouselTest() : MenusTest([] {
    auto o = menus_test::shippedAssets();
    o.language = engine::SystemLanguage::Turkish;
    return o;
  }()) {}
};

TEST_F(TurkishCarouselTest, ThePollNeverShowsInAnotherLanguage) {
  engine::preferences().setInt(progress_keys::kFeedbackWaiting, 1);
  game.loadScene("StartScreen");
  game.frames(1);
  EXPECT_FALSE(shown("Canvas/Feedback"));
}

}  // namespace
