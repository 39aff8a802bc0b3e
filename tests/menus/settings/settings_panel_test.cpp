/*
 * Drives the settings screen, its language popup and the other-games screen with real taps, and
 * checks the results in preferences, services, coins and recorded launches. The fixture replaces
 * the URL opener's launcher and focus handler, so pages and shares end up in two vectors. Social
 * rewards need a fixed order: tap the entry, then leave and return, because the coins come with
 * the return. The static URL helpers for escaping, the feedback mail and the store links are
 * checked directly, without opening the screen.
 */
#include "menus/settings/settings_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_manager/audio_manager.h"
#include "core/localization/strings.h"
#include "engine/platform/device_info.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"
#include "engine/ui/image.h"
#include "menus/menus_fixture.h"
#include "menus/settings/other_games_panel.h"
#include "menus/settings/select_language_panel.h"

namespace {


// The settings screen reached as a player reaches it, with the pages and
// mails the game hands over recorded.
class SettingsTest : public menus_test::MenusTest {
 public:
  // Both handlers capture this and write to the fixture's vectors. Returning true from the
  // launcher reports the page as opened, so the game takes its success path.
  SettingsTest() {
    engine::urlOpener().setLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    // Only opens of kind Share are kept here; other external opens pass unrecorded, so
    // shared.size() counts shares alone.
    engine::urlOpener().setFocusHandler([this](const engine::ExternalOpen& e) {
      if (e.kind == engine::ExternalOpen::Kind::Share) shared.push_back(e.target);
    });
  }
  void openSettings() {
    // The start screen is loaded first and settings are then asked for through the game manager,
    // so each call builds the settings scene afresh, even when it was already showing.
    game.loadScene("StartScreen");
    gm().OpenSettingsPanel();
    ASSERT_TRUE(game.runUntilScene("Settings")) << game.scenes().lastError();
    game.frames(1);
  }
  // Leaves the app and comes back, as a page or the share sheet does.
  void goAwayAndBack() {
    // The pair matters: a tapped reward stays pending until the app resumes, so a case that
    // skipped this would see no coins.
    game.pause(true);
    game.pause(false);
  }
  std::string sprite(const std::string& path) { return component<engine::Image>(path).sprite(); }

  // The last launcher argument of each open, in the order of the opens.
  std::vector<std::string> opened;
  std::vector<std::string> shared;
};

// Everything outside the reserved and unreserved sets becomes %XX for each UTF-8 byte, so ö, which
// is two bytes, gives %C3%B6. Reserved characters such as & and # pass through unchanged, so a
// value placed inside a query field needs more escaping than this function gives.
TEST(MyEscapeURL, EscapesWhatIsNeitherReservedNorUnreserved) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"FEEDBACK/SUGGESTION for TANGLEWIT 2", "FEEDBACK/SUGGESTION%20for%20TANGLEWIT%202"},
      {"a&b=c?d#e", "a&b=c?d#e"},
      {"Line one\nLine two", "Line%20one%0ALine%20two"},
      {"100% sure", "100%25%20sure"},
      {"<\"{|}\\^`>", "%3C%22%7B%7C%7D%5C%5E%60%3E"},
      {"-._~!$'()*+,;:@[]", "-._~!$'()*+,;:@[]"},
      {"Größe ğ", "Gr%C3%B6%C3%9Fe%20%C4%9F"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsPanel::MyEscapeURL(c.in), c.out) << c.in;
}

TEST_F(SettingsTest, TheFeedbackMailKeepsItsWholeBody) {
  engine::DeviceInfo d = engine::deviceInfo();
  // The model name holds the two characters MyEscapeURL would let through. A bare & would end the
  // body field and a bare # would start a fragment, and in both cases the rest of the mail would
  // be lost.
  d.model = "Phone A&B #2";
  engine::setDeviceInfo(d);
  std::string url = SettingsPanel::FeedbackMailUrl();
  EXPECT_EQ(url.rfind("mailto:feedback@example.invalid?subject=FEEDBACK/SUGGESTION%20for%20TANGLEWIT%202&body=", 0), 0u)
      << url;
  // Skips the 6 characters of "&body=", so any & found from here on would belong to the text
  // itself.
  std::string body = url.substr(url.find("&body=") + 6);
  EXPECT_EQ(body.find('&'), std::string::npos);
  EXPECT_EQ(body.find('#'), std::string::npos);
  EXPECT_NE(body.find("Phone%20A%26B%20%232"), std::string::npos) << body;
  EXPECT_NE(body.find("Game%20version:%202.0.0"), std::string::npos) << body;
  EXPECT_TRUE(engine::UrlOpener::isAllowed(url));
}

TEST_F(SettingsTest, TheSwitchesShowAndChangeTheirState) {
  openSettings();
  EXPECT_EQ(sprite("Canvas/Panel/SoundOn"), "emoji:🟢");
  EXPECT_EQ(sprite("Canvas/Panel/SoundOff"), "emoji:⚪");
  // On and off are two separate buttons showing one state: the active one is coloured, green for
  // on and red for off, and the other is white. Tapping one must therefore repaint both.
  tap("Canvas/Panel/SoundOff");
  EXPECT_FALSE(AudioManager::instance()->SoundOn());
  EXPECT_EQ(sprite("Canvas/Panel/SoundOn"), "emoji:⚪");
  EXPECT_EQ(sprite("Canvas/Panel/SoundOff"), "emoji:🔴");
  tap("Canvas/Panel/MusicOff");
  EXPECT_FALSE(AudioManager::instance()->MusicOn());
  tap("Canvas/Panel/MusicOn");
  EXPECT_TRUE(AudioManager::instance()->MusicOn());
  EXPECT_EQ(sprite("Canvas/Panel/MusicOn"), "emoji:🟢");

  auto& n = *game.services().notifications;
  auto& push = *game.services().push;
  tap("Canvas/Panel/NotificationsOff");
  // The default passed here is the opposite of the expected value, so a key that was never written
  // fails the check. The read after switching on does the same with 0.
  EXPECT_EQ(engine::preferences().getInt("notifications_on", 1), 0);
  EXPECT_TRUE(n.items.empty());
  EXPECT_EQ(push.topicCalls.back(), (std::pair<std::string, bool>{"main", false}));
  EXPECT_EQ(sprite("Canvas/Panel/NotificationsOff"), "emoji:🔴");
  // A pause while off schedules nothing.
  goAwayAndBack();
  EXPECT_TRUE(n.items.empty());
  tap("Canvas/Panel/NotificationsOn");
  EXPECT_EQ(engine::preferences().getInt("notifications_on", 0), 1);
  // Switching on schedules the notifications at once, without waiting for the next pause.
  EXPECT_EQ(n.items.size(), 3u);
  EXPECT_EQ(push.topicCalls.back(), (std::pair<std::string, bool>{"main", true}));
  EXPECT_EQ(sprite("Canvas/Panel/NotificationsOn"), "emoji:🟢");
}

TEST_F(SettingsTest, EachSocialRewardIsPaidOnceOnTheReturnAfterItsPage) {
  openSettings();
  int coins = gm().coins();
  tap("Canvas/Panel/FollowUs");
  // No app takes the photo app's link on the desktop: the web page opens 1 s on.
  game.advance(0.9);
  EXPECT_TRUE(opened.empty());
  // Together 1.1 s have passed, just beyond the one-second wait for the app link.
  game.advance(0.2);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/photos/tanglewit"});
  goAwayAndBack();
  EXPECT_EQ(gm().coins(), coins + 50);
  EXPECT_EQ(engine::preferences().getInt("instagramClaimed"), 1);
  EXPECT_FALSE(shown("Canvas/Panel/FollowUs/InstagramBonus"));

  tap("Canvas/Panel/Share");
  // A share goes through the focus handler and not the launcher, so it shows up in shared and
  // leaves opened alone.
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_NE(shared[0].find("https://example.invalid/get/tanglewit2"), std::string::npos) << shared[0];
  EXPECT_EQ(count("c_share_settings"), 1);
  goAwayAndBack();
  // The share is worth 25, on top of the 50 for the photo page: 50 + 25 = 75.
  EXPECT_EQ(gm().coins(), coins + 75);
  EXPECT_EQ(engine::preferences().getInt("shareClaimed"), 1);

  // Both rounds open the page and return, but the second finds the reward claimed. The total rises
  // by 50 once, from 75 to 125.
  for (int i = 0; i < 2; ++i) {
    tap("Canvas/Panel/LikeUs");
    goAwayAndBack();
  }
  EXPECT_EQ(gm().coins(), coins + 125) << "the social page pays once";

  // A later visit shows the badges of what was given hidden.
  openSettings();
  for (const char* badge : {"Canvas/Panel/LikeUs/FacebookBonus", "Canvas/Panel/FollowUs/InstagramBonus",
                            "Canvas/Panel/Share/ShareBonus"})
    EXPECT_FALSE(shown(badge)) << badge;
}

// Each return settles a single pending reward, in the order of the taps: the first pays the social
// page, the second the photo page. The key checks between them show that the second reward is
// neither lost nor marked as claimed before it is paid.
TEST_F(SettingsTest, TwoPagesBeforeOneReturnArePaidOverTwoReturns) {
  openSettings();
  int coins = gm().coins();
  tap("Canvas/Panel/LikeUs");
  tap("Canvas/Panel/FollowUs");
  goAwayAndBack();
  EXPECT_EQ(gm().coins(), coins + 50);
  EXPECT_TRUE(engine::preferences().hasKey("facebookClaimed"));
  EXPECT_FALSE(engine::preferences().hasKey("instagramClaimed"));
  goAwayAndBack();
  EXPECT_EQ(gm().coins(), coins + 100);
}

// Choosing another language switches Strings at once, closes the popup and reloads the settings
// scene. Objects from before the reload are gone, so every check afterwards looks its component up
// again by path.
TEST_F(SettingsTest, ANewLanguageReloadsTheScreenWithItsTexts) {
  openSettings();
  EXPECT_EQ(text("Canvas/Panel/LanguageButton/Value"), "English");
  EXPECT_TRUE(shown("Canvas/Panel/OtherGames"));
  tap("Canvas/Panel/LanguageButton");
  game.advance(0.4);
  EXPECT_TRUE(SelectLanguagePanel::isOpened.get());
  EXPECT_TRUE(component<engine::Image>("Canvas/LanguagePopup/Card/EN").enabled()) << "the highlight";
  EXPECT_FALSE(component<engine::Image>("Canvas/LanguagePopup/Card/TR").enabled());

  // The language in use changes nothing; the popup stays open.
  tap("Canvas/LanguagePopup/Card/EN");
  // Gives a reload the time to show itself if one had wrongly been started.
  game.frames(2);
  EXPECT_TRUE(SelectLanguagePanel::isOpened.get());
  EXPECT_EQ(Strings::curLang(), Language::EN);

  tap("Canvas/LanguagePopup/Card/TR");
  EXPECT_EQ(Strings::curLang(), Language::TR);
  EXPECT_FALSE(SelectLanguagePanel::isOpened.get());
  ASSERT_TRUE(game.runUntilScene("Settings"));
  game.frames(2);
  // Fetched after the switch, so the expected texts come from the Turkish table. Comparing with
  // the table and not with literals lets translations be reworded without touching this case.
  const auto& tr = Strings::cur();
  EXPECT_EQ(text("Canvas/Panel/LanguageButton/Value"), tr.at("settings_english"));
  EXPECT_EQ(text("Canvas/Panel/Title"), tr.at("settings_title"));
  EXPECT_EQ(text("Canvas/Panel/Feedback/Label"), tr.at("settings_feedback"));
  EXPECT_TRUE(component<engine::Image>("Canvas/LanguagePopup/Card/TR").enabled());

  // German has no other-games entry.
  tap("Canvas/Panel/LanguageButton");
  game.advance(0.4);
  tap("Canvas/LanguagePopup/Card/DE");
  ASSERT_TRUE(game.runUntilScene("Settings"));
  game.frames(2);
  EXPECT_FALSE(shown("Canvas/Panel/OtherGames"));
  EXPECT_EQ(text("Canvas/Panel/Title"), Strings::cur().at("settings_title"));
}

TEST_F(SettingsTest, TheBackKeyClosesTheLanguagePopupFirst) {
  openSettings();
  tap("Canvas/Panel/LanguageButton");
  game.advance(0.4);
  back();
  EXPECT_FALSE(SelectLanguagePanel::isOpened.get());
  // The key was used up by the popup; had it reached the screen as well, the scene would have
  // changed.
  EXPECT_EQ(game.activeScene(), "Settings");
}

TEST_F(SettingsTest, TheOtherGamesScreenShowsThePromotionOfTheLanguage) {
  struct Case {
    Language lang;
    bool english, turkish;
  } cases[] = {{Language::EN, true, false}, {Language::TR, false, true}, {Language::DE, false, false}};
  // Called with a language, curLang sets it and reports success; called without one, it reads the
  // current language. The scene is loaded after the switch because the promotion shown depends on
  // the language, and German has none.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(languageName(c.lang)));
    ASSERT_TRUE(Strings::curLang(c.lang));
    game.loadScene("OtherGames");
    EXPECT_EQ(shown("Canvas/Panel/EnglishPromo"), c.english);
    EXPECT_EQ(shown("Canvas/Panel/TurkishPromo"), c.turkish);
  }
  ASSERT_TRUE(Strings::curLang(Language::TR));
  game.loadScene("OtherGames");
  tap("Canvas/Panel/Back");
  EXPECT_TRUE(game.runUntilScene("Settings"));
}

TEST_F(SettingsTest, SettingsReachOtherGamesAndItsLinksOpenTheStorePages) {
  openSettings();
  tap("Canvas/Panel/OtherGames");
  ASSERT_TRUE(game.runUntilScene("OtherGames"));
  game.frames(1);
  auto& label = component<engine::Label>("Canvas/Panel/EnglishPromo/Text");
  std::vector<std::string> ids;
  // Links are collected in layout order, so a position in ids is also the index that
  // findLinkAtScreen returns for that link.
  for (const auto& l : label.layout().links) ids.push_back(l.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"lumen_tiles", "fold_riddle", "tanglewit"}));
  // Tap each link where it is drawn.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Scans the 1080 by 1920 screen in steps of 6 units, row by row, and stops both loops at the
    // first point that hits link i. That is at most 320 x 180 = 57600 probes per link. A link
    // drawn smaller than the step could slip between the points, and the assertion below would
    // then name its id.
    std::optional<engine::Vec2> at;
    for (float y = 0; y < 1920 && !at; y += 6)
      for (float x = 0; x < 1080 && !at; x += 6)
        if (label.findLinkAtScreen({x, y}) == static_cast<int>(i)) at = engine::Vec2{x, y};
    ASSERT_TRUE(at) << ids[i];
    game.input().tap(*at);
    game.frames(1);
  }
  // Comparing the whole vector also proves that each tap opened one page and no other.
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=invalid.example.lumentiles",
                                               "market://details?id=invalid.example.foldriddle",
                                               "market://details?id=invalid.example.tanglewit2"}));
  back();
  EXPECT_TRUE(game.runUntilScene("Settings")) << "the back key returns to settings";
}

TEST(OpenHyperlinks, LinkIdsNameTheStorePages) {
  // A game is needed even for this static function, because the link depends on the current
  // language: under Turkish the same id leads to a page ending in .tr.
  harness::Game game(menus_test::shippedAssets());
  EXPECT_EQ(OpenHyperlinks::StoreLinkFor("lumen_tiles"), "market://details?id=invalid.example.lumentiles");
  EXPECT_EQ(OpenHyperlinks::StoreLinkFor("fold_riddle"), "market://details?id=invalid.example.foldriddle");
  EXPECT_EQ(OpenHyperlinks::StoreLinkFor("tanglewit"), "market://details?id=invalid.example.tanglewit2");
  EXPECT_EQ(OpenHyperlinks::StoreLinkFor("elsewhere"), "");
  ASSERT_TRUE(Strings::curLang(Language::TR));
  EXPECT_EQ(OpenHyperlinks::StoreLinkFor("lumen_tiles"), "market://details?id=invalid.example.lumentiles.tr");
}

TEST_F(SettingsTest, TheTopBarsSettingsButtonOpensSettingsAndCloseReturnsToTheLevel) {
  openLevel(Story::Tom, 1);
  std::string level = game.activeScene();
  tap("SettingsButton");
  ASSERT_TRUE(game.runUntilScene("Settings"));
  game.frames(1);
  tap("Canvas/Panel/Close");
  EXPECT_TRUE(game.runUntilScene(level));
}

}  // namespace
