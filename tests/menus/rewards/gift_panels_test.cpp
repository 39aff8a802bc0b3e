// The gift popups: the level's once-a-day gift, the daily gift and the
// third-day gift, in the shipped scenes.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/extension_methods/prefs_extended.h"
#include "core/menu_links.h"
#include "engine/platform/clock.h"
#include "engine/prefs/store.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "menus/rewards/gift_panels.h"
#include "tests/menus/menus_fixture.h"

namespace {

using menus_test::MenusTest;

constexpr const char* kDaily = "Canvas/GiftPopups/DailyGiftPanel/";
constexpr const char* kBulb = "Canvas/GiftPopups/NotificationBulbGiftPanel/";
constexpr const char* kGift = "Canvas/LevelChrome/GiftPanel/";

std::string daily(const std::string& p) { return kDaily + p; }
std::string bulb(const std::string& p) { return kBulb + p; }
std::string gift(const std::string& p) { return kGift + p; }

// Stores a moment in the past by adding negative seconds: 25 hours become -90000 s. It uses the
// engine's clock, the same one the tests compare against, so the result does not depend on the
// machine's time.
void storeHoursAgo(const char* key, double hours) {
  PrefsExtended::SetDateTime(key, engine::clock().now().addSeconds(-hours * 3600));
}

class GiftTest : public MenusTest {
 protected:
  // The start screen carries both gift popups, so the tests of this fixture find them without
  // opening a level.
  void SetUp() override {
    game.loadScene("StartScreen");
    game.frames(1);
  }
  void advertReady(bool on) { game.services().adMediation->setAvailable(on); }
  // The key holds the moment from which the gift may be given. One hour in the past makes it due
  // now.
  void dailyDue() { storeHoursAgo(progress_keys::kGiveDailyGiftAt, 1); }
  void bulbDue() { storeHoursAgo(progress_keys::kGiveBulbGiftAt, 1); }
  // A due daily gift offered as at start: with an advert ready, or at the
  // forced offer without one.
  void offerDaily(bool advert) {
    advertReady(advert);
    dailyDue();
    // The argument is the forced flag. With an advert ready the offer is a normal one (false);
    // without one it has to be forced (true) for the popup to come.
    gm().GiveNotificationGift(!advert);
  }
  void offerBulb() {
    advertReady(true);
    bulbDue();
    gm().GiveNotificationGift(false);
  }
  engine::Button& button(const std::string& path) { return component<engine::Button>(path); }
  // Height of the popup's card: about 0 when it has dropped in, above 900 when it is closed. The
  // path prefixes end in a slash, so "Card" can be appended directly.
  float cardY(const std::string& panel) { return object(panel + "Card").transform().anchoredPosition().y; }
  float alpha(const std::string& path) { return component<engine::Graphic>(path).alpha(); }
};

// --- GiftPanel ---------------------------------------------------------------

class GiftPanelTest : public GiftTest {
 protected:
  // Replaces the start screen of the base fixture, as this popup belongs to the chrome of a level.
  void SetUp() override { openLevel(Story::Tom, 1); }
};

TEST_F(GiftPanelTest, TheGiftOpensOnlyMoreThanADayAfterTheLastOne) {
  struct Case {
    double hoursAgo;  // < 0: never opened
    bool gift;
  };
  // Exactly 24 hours is still too early, since the rule is more than a day. The row with -1 stands
  // for a player without a stored time.
  const Case cases[] = {{-1, true}, {23, false}, {24, false}, {25, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hoursAgo);
    // The previous row may have stored a time, so the key is removed to get a real first visit.
    if (c.hoursAgo < 0) engine::preferences().deleteKey(GiftPanel::kLastGiftTimeKey);
    else storeHoursAgo(GiftPanel::kLastGiftTimeKey, c.hoursAgo);
    EXPECT_EQ(GiftPanel::CanOpenGift(), c.gift);

    int coins = gm().coins();
    // Opened in the same instant: a frame later 24 h would be more than a day.
    GiftPanel::instance()->Open();
    ASSERT_TRUE(GiftPanel::isOpened);
    EXPECT_TRUE(GameManager::hintOrAdPanelOn()) << "the back key stays with the popup";
    game.advance(0.6);
    EXPECT_NEAR(cardY(gift("")), 0, 0.01);
    // The card shows either the gift or the note to come back, not both; the same flag decides the
    // two checks.
    EXPECT_EQ(shown(gift("Card/Content")), c.gift);
    EXPECT_EQ(shown(gift("Card/ComeBackTomorrow")), !c.gift);
    if (c.gift) {
      tap(gift("Card/Content/OpenButton"));
      EXPECT_EQ(gm().coins(), coins + GiftPanel::cost);
      EXPECT_FALSE(button(gift("Card/Content/OpenButton")).interactable());
      // Exact equality holds because no frame runs between the tap and this read, so the clock has
      // not moved on.
      EXPECT_EQ(PrefsExtended::GetDateTime(GiftPanel::kLastGiftTimeKey, {}), engine::clock().now());
      EXPECT_EQ(component<engine::Image>(gift("Card/Content/Glow")).sprite(), "emoji:🌟");
      // By now the two halves of the wrapping have flown off and are hidden. The reopening at the
      // end of the test has to bring them back.
      game.advance(1.1);
      EXPECT_FALSE(shown(gift("Card/Content/GiftUp")));
      EXPECT_FALSE(shown(gift("Card/Content/GiftDown")));
    }
    back();
    EXPECT_FALSE(GiftPanel::isOpened);
    game.advance(0.6);
    // Checked again after closing, so that neither the back key nor the closing movement adds or
    // takes coins.
    EXPECT_EQ(gm().coins(), coins + (c.gift ? GiftPanel::cost : 0));
    EXPECT_EQ(game.activeScene(), "Tom100") << "the back key closed the popup, not the level";
  }
  // Just opened: the next opening shows the note.
  tap("Canvas/LevelChrome/BottomBar/GiftButton");
  // The last row of the table opened the gift a moment ago, which makes this the case of a gift
  // already taken today.
  EXPECT_TRUE(shown(gift("Card/ComeBackTomorrow")));
  EXPECT_TRUE(object(gift("Card/Content/GiftUp")).activeSelf()) << "Open wraps the gift again";
  EXPECT_EQ(component<engine::Image>(gift("Card/Content/Glow")).sprite(), "emoji:⭐");
}

// --- DailyGiftPanel ------------------------------------------------------------

TEST_F(GiftTest, WithoutAnAdvertTheDailyGiftPays20AtOnceAndIsDueAgainTomorrow) {
  // No advert is ready, so the popup comes through the forced offer, has no advert button and
  // leaves the plain claim free from the start.
  offerDaily(false);
  game.advance(0.6);
  EXPECT_NEAR(cardY(kDaily), 0, 0.01);
  EXPECT_FALSE(shown(daily("Card/AdButton")));
  EXPECT_TRUE(button(daily("Card/ClaimButton")).interactable());
  EXPECT_FLOAT_EQ(alpha(daily("Card/ClaimButton")), 1);
  EXPECT_FALSE(DailyGiftPanel::isOpened) << "set only while the gift is given";

  int coins = gm().coins();
  tap(daily("Card/ClaimButton"));
  EXPECT_TRUE(DailyGiftPanel::isOpened);
  EXPECT_EQ(count(DailyGiftPanel::kClaimedNormal), 1);
  EXPECT_EQ(text(daily("Card/Cost")), "X 20");
  // The two waits bracket the payment: nothing at 1.5 s after the claim, 20 coins at 2.1 s. A
  // payment made directly on the tap would fail the first check.
  game.advance(1.5);
  EXPECT_EQ(gm().coins(), coins) << "the coins come when the coin has popped";
  game.advance(0.6);
  EXPECT_EQ(gm().coins(), coins + 20);
  EXPECT_FALSE(gm().DailyGiftReady());
  auto due = PrefsExtended::GetDateTime(progress_keys::kGiveDailyGiftAt, {});
  // The next due time was stored a little before this read, when the coins were paid, so it lies
  // slightly less than a day ahead. The window of one second allows for that and still rules out a
  // due time counted from anything earlier.
  EXPECT_GT(due, engine::clock().now().addSeconds(86400 - 1));
  EXPECT_LE(due, engine::clock().now().addDays(1));
  game.advance(1.6);
  EXPECT_FALSE(DailyGiftPanel::isOpened);
  // The whole sequence from claim to closed popup takes less than 3.7 s, the sum of the three
  // waits.
  EXPECT_GT(cardY(kDaily), 900) << "closed again";
}

TEST_F(GiftTest, WithAnAdvertReadyThePlainClaimIsHeldBackForTwoSeconds) {
  offerDaily(true);
  // With an advert on offer the claim button is present but both locked and invisible, so the
  // player sees the advert button first.
  EXPECT_TRUE(shown(daily("Card/AdButton")));
  auto& claim = button(daily("Card/ClaimButton"));
  EXPECT_FALSE(claim.interactable());
  EXPECT_FLOAT_EQ(alpha(daily("Card/ClaimButton")), 0);
  EXPECT_FLOAT_EQ(alpha(daily("Card/ClaimButton/Label")), 0);
  // 1.9 s and then 2.1 s after the offer enclose the release of the button at two seconds. The
  // fade to full alpha takes longer, hence the further second before the alpha is read.
  game.advance(1.9);
  EXPECT_FALSE(claim.interactable());
  game.advance(0.2);
  EXPECT_TRUE(claim.interactable());
  game.advance(1.0);
  EXPECT_FLOAT_EQ(alpha(daily("Card/ClaimButton")), 1);
  // The amount label must end in opaque black, so the fade has to restore the alpha without
  // changing the colour.
  EXPECT_EQ(component<engine::Label>(daily("Card/ClaimButton/Amount")).color(), (engine::Color{0, 0, 0, 1}));

  // Claimed after 3 s: the plain 20.
  int coins = gm().coins();
  tap(daily("Card/ClaimButton"));
  // Like the unforced claim, this one pays about two seconds after the tap; reading the balance
  // sooner would still give the old value.
  game.advance(2.1);
  EXPECT_EQ(gm().coins(), coins + 20);
}

TEST_F(GiftTest, AWatchedAdvertDoublesTheDailyGiftAndAnEarlyAskKeepsThePlainClaimLocked) {
  offerDaily(true);
  // One second is inside the two second hold-back. Asking for the advert now keeps the plain claim
  // locked past the time at which it would have come free.
  game.advance(1);
  int coins = gm().coins();
  tap(daily("Card/AdButton"));
  EXPECT_EQ(count(DailyGiftPanel::kClaimedWithAd), 1);
  EXPECT_EQ(game.services().adMediation->shows, 1);
  EXPECT_FALSE(button(daily("Card/AdButton")).interactable());
  // Three seconds have passed since the offer, so the hold-back alone would have ended by now.
  game.advance(2);
  EXPECT_FALSE(button(daily("Card/ClaimButton")).interactable()) << "asked within the hold-back";

  // The reward is reported while the advert finishes; one more frame lets the panel act on it
  // before the text is read.
  game.services().adMediation->finish(true);
  game.frames(1);
  EXPECT_EQ(text(daily("Card/Cost")), "X 40");
  game.advance(2.1);
  EXPECT_EQ(gm().coins(), coins + 40);
}

TEST_F(GiftTest, ADailyGiftIsPaidOnceHoweverOftenItIsOfferedOrRewarded) {
  offerDaily(true);
  // Past the hold-back, so the plain claim is already free when the advert is asked for. This sets
  // up the race between both ways of being paid.
  game.advance(2.5);
  int coins = gm().coins();
  // The advert asked for after the hold-back leaves the plain claim free;
  // the player takes it while the advert runs.
  tap(daily("Card/AdButton"));
  tap(daily("Card/ClaimButton"));
  // The start's offers come again while the coin pops (not yet due tomorrow).
  gm().GiveNotificationGift(false);
  // The repeated offer must not arm the popup again. Had it done so, the two buttons would be free
  // and a second claim could be paid for the same gift.
  EXPECT_FALSE(button(daily("Card/ClaimButton")).interactable());
  EXPECT_FALSE(button(daily("Card/AdButton")).interactable());
  EXPECT_EQ(text(daily("Card/Cost")), "X 20");
  // And the advert's reward comes late.
  game.services().adMediation->finish(true);
  game.frames(1);
  EXPECT_EQ(text(daily("Card/Cost")), "X 20");
  // Long enough for the coins and the closing movement. The result is one plain gift: 20, and not
  // 20 + 40 after the late reward.
  game.advance(4);
  EXPECT_EQ(gm().coins(), coins + 20);
  EXPECT_GT(cardY(kDaily), 900);

  // After the close neither an offer nor a reward pays again.
  GiftPanelLink* link = MenuLinks::current().dailyGiftPanel.get();
  // The link is what other layers use to reach the panel. Calling it directly imitates a reward
  // arriving when the popup is already closed.
  ASSERT_NE(link, nullptr);
  link->GiveGift(true);
  // Even the forced offer must be refused, because the claim has moved the due time to tomorrow.
  gm().GiveNotificationGift(true);
  game.advance(4);
  EXPECT_EQ(gm().coins(), coins + 20);
  EXPECT_GT(cardY(kDaily), 900);
}

TEST_F(GiftTest, AnAdvertEndingWithoutItsRewardFreesThePlainClaimAndAnOfferAgainChangesNothing) {
  offerDaily(true);
  game.advance(1);
  tap(daily("Card/AdButton"));
  auto& claim = button(daily("Card/ClaimButton"));
  EXPECT_FALSE(claim.interactable()) << "asked within the hold-back: locked while the advert runs";
  // Passing false ends the advert without a reward. The claim is checked at once, with no frame in
  // between, so it has to be freed in the handling of the close itself.
  game.services().adMediation->finish(false);  // closed early: nothing granted
  EXPECT_TRUE(claim.interactable()) << "else no button is left to press and the popup never goes";
  // An advert is made ready again so that the offer would be accepted if the popup were idle. The
  // popup is still open with an unclaimed gift and must keep its state.
  advertReady(true);
  gm().GiveNotificationGift(false);
  game.advance(3);
  EXPECT_FALSE(button(daily("Card/AdButton")).interactable()) << "the offer again did not re-arm the popup";
  EXPECT_FLOAT_EQ(alpha(daily("Card/ClaimButton")), 1);
  int coins = gm().coins();
  tap(daily("Card/ClaimButton"));
  game.advance(4);
  // The failed advert costs the player nothing: the plain 20 is still paid, and the doubled 40 is
  // not.
  EXPECT_EQ(gm().coins(), coins + 20);
}

TEST_F(GiftTest, ARewardThatComesAfterTheAdvertClosedStillDoublesAnUnclaimedGift) {
  offerDaily(true);
  game.advance(1);
  int coins = gm().coins();
  tap(daily("Card/AdButton"));
  // The late flag reports the reward after the close. The close has already freed the plain claim
  // by then, and since nobody has used it, the reward may still pay 40.
  game.services().adMediation->finish(true, /*late=*/true);
  game.advance(2.1);
  EXPECT_EQ(gm().coins(), coins + 40);
}

// --- NotificationBulbGiftPanel ---------------------------------------------------

TEST_F(GiftTest, TheThirdDayGiftPaysAtOnceAndItsTitleGoesRoundFourTexts) {
  advertReady(true);
  // The first text stands at the end again, so the fifth round shows the wrap from the fourth
  // title back to the first.
  const char* titles[] = {"WE MISSED YOU!", "WELCOME BACK!", "A GIFT FOR YOU!", "YOUR GIFT IS WAITING!", "WE MISSED YOU!"};
  const char* messages[] = {"Your free coins are ready. Come and get them!", "Come back and open your gift!",
                            "A gift of free coins is waiting for you!",
                            "New puzzles and a free gift are waiting for you!"};
  int coins = gm().coins();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Each claim moves the due time on, so every round has to make the gift due again before it is
    // offered.
    bulbDue();
    gm().GiveNotificationGift(false);
    EXPECT_EQ(text(bulb("Card/Title")), titles[i]);
    // The stored index already points to the next text: after round 3 it is (3 + 1) % 4 = 0.
    EXPECT_EQ(engine::preferences().getInt(NotificationBulbGiftPanel::kTitleLoopKey), (i + 1) % 4);
    // The notification scheduled right after announces the next title.
    EXPECT_EQ(NotificationBulbGiftPanel::GetNotifTitle(), titles[(i + 1) % 4]);
    const engine::ScheduledNotification* scheduled = nullptr;
    // The loop does not stop at the first match, so it ends with the last matching item, the one
    // added by this round's offer.
    for (const auto& item : game.services().notifications->items)
      if (item.params.callbackData == "bulb_notification") scheduled = &item;
    ASSERT_NE(scheduled, nullptr);
    EXPECT_EQ(scheduled->params.title, titles[(i + 1) % 4]);
    EXPECT_EQ(scheduled->params.message, messages[(i + 1) % 4]);
    // The offer itself clears the waiting state, before the player has claimed anything.
    EXPECT_FALSE(gm().isNotificationBulbGiftWaitingToBeOpen());
    EXPECT_TRUE(button(bulb("Card/ClaimButton")).interactable()) << "no hold-back";
    EXPECT_TRUE(button(bulb("Card/AdButton")).interactable());
    game.advance(0.6);
    tap(bulb("Card/ClaimButton"));
    // The expected balance is raised inside the check, which evaluates its arguments once. It
    // grows by 25 a round, and no wait is needed because this gift pays on the tap.
    EXPECT_EQ(gm().coins(), coins += 25);
    EXPECT_EQ(count(NotificationBulbGiftPanel::kClaimedNormal), i + 1);
    game.advance(1.05);
    // The halves of the box have flown 400 units up and down by now. The next offer has to show a
    // whole box again.
    EXPECT_NEAR(object(bulb("Card/Box/GiftUp")).transform().anchoredPosition().y, 400, 0.01);
    EXPECT_NEAR(object(bulb("Card/Box/GiftDown")).transform().anchoredPosition().y, -400, 0.01);
    // Lets the popup finish before the next round; an offer made while it is still open would not
    // be a fresh one.
    game.advance(1.6);
    EXPECT_FALSE(shown(bulb("Card/Box")));
  }
}

TEST_F(GiftTest, AnAdvertDoublesTheThirdDayGiftButNotAfterAPlainClaim) {
  offerBulb();
  game.advance(0.6);
  int coins = gm().coins();
  tap(bulb("Card/AdButton"));
  EXPECT_EQ(count(NotificationBulbGiftPanel::kClaimedWithAd), 1);
  game.services().adMediation->finish(true);
  game.frames(1);
  // One frame after the reward the 50 coins are there, unlike the daily gift, which waits for its
  // coin to pop.
  EXPECT_EQ(gm().coins(), coins + 50);
  EXPECT_EQ(text(bulb("Card/Cost")), "X 50");
  game.advance(3);

  // Second round, with the balance read anew. Here the plain claim comes while the advert is
  // running and settles the gift.
  coins = gm().coins();
  offerBulb();
  game.advance(0.6);
  tap(bulb("Card/AdButton"));
  tap(bulb("Card/ClaimButton"));
  game.services().adMediation->finish(true);
  game.frames(1);
  // 25 from the claim alone. Had the reward been added, the balance would show 75 more, and the
  // text would read X 50.
  EXPECT_EQ(gm().coins(), coins + 25) << "the late reward pays nothing more";
  EXPECT_EQ(text(bulb("Card/Cost")), "X 25");
}

TEST_F(GiftTest, AThirdDayGiftLeftWithItsSceneUnclaimedStaysDue) {
  offerBulb();
  // The offer marks the gift as handed out, although it is not paid yet. Leaving the scene must
  // undo that mark, or the player would lose the gift.
  ASSERT_FALSE(gm().isNotificationBulbGiftWaitingToBeOpen());
  // Goes through the game's own scene change and not the harness's direct load, so the scene is
  // left the way a player leaves it.
  GameManager::LoadScene("Levels");
  ASSERT_TRUE(game.runUntilScene("Levels"));
  game.frames(1);
  EXPECT_TRUE(gm().isNotificationBulbGiftWaitingToBeOpen());
  // The next offer finds the new scene's popup.
  int coins = gm().coins();
  // The advert set ready by the first offer still counts, so the unforced offer is enough here.
  gm().GiveNotificationGift(false);
  game.advance(0.6);
  EXPECT_NEAR(cardY(kBulb), 0, 0.01);
  tap(bulb("Card/ClaimButton"));
  EXPECT_EQ(gm().coins(), coins + 25);
}

// --- The popups template ----------------------------------------------------------

TEST_F(GiftTest, ASecondCopyOfTheGiftPopupsRemovesItself) {
  // The pointers are taken before the copy exists. Comparing against them later shows that the
  // first panels stayed in place and were not replaced by the new ones.
  auto* first = DailyGiftPanel::instance();
  ASSERT_NE(first, nullptr);
  auto* firstBulb = NotificationBulbGiftPanel::instance();
  game.scenes().instantiate(engine::TemplateRef{"gift_popups"}, &object("Canvas"));
  // The copy is removed in the course of a frame, so the count below must come after it.
  game.frames(1);
  EXPECT_EQ(DailyGiftPanel::instance(), first);
  EXPECT_EQ(NotificationBulbGiftPanel::instance(), firstBulb);
  EXPECT_EQ(MenuLinks::current().dailyGiftPanel.get(), first);
  int panels = 0;
  engine::Transform& canvas = object("Canvas").transform();
  // Adds one for each child of the canvas that holds a daily panel somewhere beneath it. The copy
  // was placed directly under the canvas, so a leftover would make this 2.
  for (int i = 0; i < canvas.childCount(); ++i)
    panels += canvas.child(i)->gameObject().getComponentInChildren<DailyGiftPanel>(true) != nullptr;
  EXPECT_EQ(panels, 1);
}

TEST(GiftPopupsScenes, EverySceneButTheLoadingSceneCarriesTheGiftPopups) {
  harness::Game game(menus_test::shippedAssets());
  namespace fs = std::filesystem;
  int scenes = 0;
  // Walks the scene files on disk, so a scene added later is covered without touching this test.
  for (const auto& entry : fs::directory_iterator(harness::gameAssetsDir() / "scenes")) {
    std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    game.loadScene(name);
    // A scene that fails to load would leave the previous one active and make the checks below
    // meaningless, hence the stop here with the loader's error.
    ASSERT_EQ(game.activeScene(), name) << game.scenes().lastError();
    game.frames(1);
    bool loading = name == "Loading";
    EXPECT_EQ(DailyGiftPanel::instance() != nullptr, !loading);
    EXPECT_EQ(NotificationBulbGiftPanel::instance() != nullptr, !loading);
    EXPECT_EQ(MenuLinks::current().notificationBulbGiftPanel.get() != nullptr, !loading);
    ++scenes;
  }
  // Guards against a wrong or empty folder, where the loop would pass without having checked
  // anything.
  EXPECT_GT(scenes, 10);
}

// --- Through the game ------------------------------------------------------------

// A visit that ends by leaving the app, then a start some days later with an
// advert ready: leaving makes the daily gift due a day later and the
// third-day gift three days later. Without notifications, the machine has
// no local-notification service.
std::unique_ptr<harness::Game> startDaysAfterAVisit(const harness::TempFolder& data, double days,
                                                    bool notifications = true) {
  // Both runs share these options and the data folder, so the second start reads what the first
  // visit stored.
  harness::GameOptions o = menus_test::shippedAssets();
  o.dataFolder = data.path();
  {
    // The inner block ends the first game before the second is built; the stored data is what
    // carries over between them.
    harness::Game first(o);
    if (!notifications) engine::services().notifications.reset();
    first.loadScene("Loading");
    first.pause(true);
  }
  // Moves the start time of the second run. The due times of the first run stay as stored, so 2
  // days pass the daily gift's one day but not the third-day gift's three.
  o.utcNow = o.utcNow.addDays(days);
  auto game = std::make_unique<harness::Game>(o);
  // Each harness brings its own services, so the removal has to be repeated for the second game.
  if (!notifications) engine::services().notifications.reset();
  game->services().adMediation->setAvailable(true);
  game->loadScene("Loading");
  return game;
}

// Runs on to the start screen and the offers of its first seconds; the
// panel when it is open there.
template <class Panel>
Panel* openOnTheStartScreen(harness::Game& game) {
  if (!game.runUntilScene("StartScreen")) return nullptr;
  // Covers the first seconds on the start screen, in which the offers are made, and the drop of
  // the card.
  game.advance(4.7);
  Panel* panel = Panel::instance();
  // Open means both that the panel says it is showing and that its card has come to rest at height
  // 0. A card still moving, or parked above the screen, gives a null result.
  bool open = panel && panel->showing() && std::abs(panel->popUp->transform().anchoredPosition().y) < 0.01f;
  return open ? panel : nullptr;
}

TEST(GiftsAtStart, ADueDailyGiftDropsInOnTheStartScreen) {
  harness::TempFolder data("data");
  // Two days on, only the daily gift is due, so it does not compete with the other popup.
  auto started = startDaysAfterAVisit(data, 2);
  harness::Game& game = *started;
  ASSERT_TRUE(game.gameManager().DailyGiftReady());
  auto* panel = openOnTheStartScreen<DailyGiftPanel>(game);
  ASSERT_NE(panel, nullptr);
  engine::GameObject* dimmer = panel->bg.get();
  ASSERT_NE(dimmer, nullptr);
  EXPECT_TRUE(dimmer->activeInHierarchy());
}

// The loading scene takes no third-day gift with it; the start screen does.
// A machine without a local-notification service gets the gift too.
TEST(GiftsAtStart, TheThirdDayGiftDropsInOnTheStartScreenWithOrWithoutNotifications) {
  for (bool notifications : {true, false}) {
    SCOPED_TRACE(notifications ? "with a notification service" : "without one");
    harness::TempFolder data("data");
    // After four days both gifts are due. The third-day gift goes first, and the daily popup must
    // stay closed in the same offer.
    auto started = startDaysAfterAVisit(data, 4, notifications);
    harness::Game& game = *started;
    // Confirms the setup, so the run without a service really tests that case.
    ASSERT_EQ(engine::services().notifications != nullptr, notifications);
    // The offer at start found no popup in the loading scene: still due.
    ASSERT_TRUE(game.gameManager().isNotificationBulbGiftWaitingToBeOpen());
    ASSERT_NE(openOnTheStartScreen<NotificationBulbGiftPanel>(game), nullptr);
    EXPECT_FALSE(DailyGiftPanel::instance()->showing()) << "one gift per offer";
  }
}

}  // namespace
