#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "cross_promo_server.h"
#include "engine/context/context.h"
#include "engine/platform/files.h"
#include "engine/platform/url_opener.h"
#include "engine/text/label.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "menus/services/cross_promo/cross_promo_controller.h"
#include "menus/services/cross_promo/cross_promo_list.h"
#include "menus/services/cross_promo/cross_promo_script.h"
#include "menus/services/services_fixture.h"
#include "support/test_video.h"

namespace {

namespace fs = std::filesystem;
using cross_promo_test::PromoServer;
using services_test::pumpUntil;
using Strs = std::vector<std::string>;

// --- the list file --------------------------------------------------------

struct ListCase {
  const char* name;
  const char* body;
  bool hasGames;
  bool complete;
  Strs names;
  Strs packages;
  Strs videos;  // the file names, as they go into the folder
};

class ListFile : public testing::TestWithParam<ListCase> {};

TEST_P(ListFile, IsReadIntoFourEqualLists) {
  const ListCase& c = GetParam();
  CrossPromoList l = parseCrossPromoList(c.body, "https://cdn.example.invalid/v/", "/data/crosspromo");
  EXPECT_EQ(l.hasGames, c.hasGames);
  EXPECT_EQ(l.complete, c.complete);
  EXPECT_EQ(l.names, c.names);
  EXPECT_EQ(l.androidAppBundleID, c.packages);
  Strs remote, local;
  for (const std::string& v : c.videos) {
    remote.push_back("https://cdn.example.invalid/v/" + v);
    local.push_back("/data/crosspromo/" + v);
  }
  EXPECT_EQ(l.videoClipRemoteURL, remote);
  EXPECT_EQ(l.videoClipLocalURL, local);
}

const Strs kAB{"Alpha", "Beta"}, kABp{"alpha.pkg", "beta.pkg"}, kABv{"alpha.mp4", "beta.mp4"};

INSTANTIATE_TEST_SUITE_P(
    Table, ListFile,
    testing::Values(
        ListCase{"LF", "2\nAlpha\nalpha.pkg\nalpha.mp4\nBeta\nbeta.pkg\nbeta.mp4\n", true, true, kAB, kABp, kABv},
        ListCase{"CR", "2\rAlpha\ralpha.pkg\ralpha.mp4\rBeta\rbeta.pkg\rbeta.mp4", true, true, kAB, kABp, kABv},
        ListCase{"CRLF", "2\r\nAlpha\r\nalpha.pkg\r\nalpha.mp4\r\nBeta\r\nbeta.pkg\r\nbeta.mp4\r\n", true, true, kAB, kABp, kABv},
        ListCase{"EmptyLinesDroppedAndExtraLinesIgnored",
                 "2\n\nAlpha\nalpha.pkg\nalpha.mp4\r\n\r\nBeta\nbeta.pkg\nbeta.mp4\none more line\n", true, true, kAB, kABp, kABv},
        ListCase{"CountWithBlanksAndSign", " +1 \nAlpha\nalpha.pkg\nalpha.mp4\n", true, true, {"Alpha"}, {"alpha.pkg"}, {"alpha.mp4"}},
        ListCase{"CountNotANumber", "two\nAlpha\nalpha.pkg\nalpha.mp4\n", false, false, {}, {}, {}},
        ListCase{"CountWithTrailingText", "2 games\nAlpha\nalpha.pkg\nalpha.mp4\n", false, false, {}, {}, {}},
        ListCase{"CountTooLarge", "99999999999\nAlpha\nalpha.pkg\nalpha.mp4\n", false, false, {}, {}, {}},
        ListCase{"EmptyFile", "", false, false, {}, {}, {}},
        ListCase{"OnlyLineBreaks", "\r\n\n\r", false, false, {}, {}, {}},
        ListCase{"ZeroGames", "0\n", true, true, {}, {}, {}},
        ListCase{"NegativeCount", "-3\nAlpha\nalpha.pkg\nalpha.mp4\n", true, true, {}, {}, {}},
        ListCase{"ShortFileKeepsTheWholeGames", "3\nAlpha\nalpha.pkg\nalpha.mp4\nBeta\nbeta.pkg\n", true, false, {"Alpha"},
                 {"alpha.pkg"}, {"alpha.mp4"}},
        ListCase{"HugeCountOnAShortFile", "2000000000\nAlpha\nalpha.pkg\nalpha.mp4\n", true, false, {"Alpha"}, {"alpha.pkg"},
                 {"alpha.mp4"}},
        ListCase{"RefusedVideoNamesDropTheirGame",
                 "5\nA\na.pkg\n../../prefs.db\nB\nb.pkg\nsub/b.mp4\nC\nc.pkg\n..\nD\nd.pkg\n/etc/passwd\nBeta\nbeta.pkg\nbeta.mp4\n", true,
                 true, {"Beta"}, {"beta.pkg"}, {"beta.mp4"}},
        ListCase{"ABlankPackageLineIsAGameWithoutAStorePage", "1\nAlpha\n \t\nalpha.mp4\n", true, true, {"Alpha"}, {""},
                 {"alpha.mp4"}},
        ListCase{"RefusedPackageIdsDropTheirGame",
                 "4\nA\nx.y&referrer=evil\na.mp4\nB\nhttps://evil.example\nb.mp4\nC\nsingle\nc.mp4\nBeta\nbeta.pkg\nbeta.mp4\n", true, true,
                 {"Beta"}, {"beta.pkg"}, {"beta.mp4"}}),
    [](const testing::TestParamInfo<ListCase>& i) { return std::string(i.param.name); });

TEST(ListFile, AVideoNameIsEscapedInItsAddressOnly) {
  CrossPromoList l = parseCrossPromoList("1\nAlpha\nalpha.pkg\nmy clip#1?.mp4\n", "https://v/", "/d");
  ASSERT_EQ(l.names.size(), 1u);
  EXPECT_EQ(l.videoClipRemoteURL[0], "https://v/my%20clip%231%3F.mp4");
  EXPECT_EQ(l.videoClipLocalURL[0], "/d/my clip#1?.mp4");
}

TEST(ListFile, SuffixFollowsTheSystemLanguage) {
  using L = engine::SystemLanguage;
  const std::pair<L, const char*> cases[] = {
      {L::English, "_EN.txt"}, {L::Arabic, "_AR.txt"},     {L::German, "_DE.txt"},     {L::Spanish, "_ES.txt"},
      {L::French, "_FR.txt"},  {L::Indonesian, "_ID.txt"}, {L::Italian, "_IT.txt"},    {L::Japanese, "_JP.txt"},
      {L::Korean, "_KR.txt"},  {L::Polish, "_PL.txt"},     {L::Portuguese, "_PT.txt"}, {L::Russian, "_RU.txt"},
      {L::Thai, "_TH.txt"},    {L::Turkish, "_TR.txt"},    {L::Vietnamese, "_VN.txt"}, {L::Chinese, "_CN.txt"},
      {L::ChineseSimplified, ".txt"}, {L::ChineseTraditional, ".txt"}, {L::Czech, ".txt"}, {L::Hindi, ".txt"},
      {L::Malay, ".txt"},      {L::Unknown, ".txt"}};
  for (auto [language, suffix] : cases) EXPECT_EQ(crossPromoListSuffix(language), suffix) << engine::toString(language);
}

// --- the controller and the view, against the server ------------------------

std::string videoBytes(int blue) {
  tw_test::TempDir tmp{"clip"};
  tw_test::TestVideo v = tw_test::stripedVideo();
  v.frames = 20;  // two seconds
  v.colour = [blue](int, int, int) { return tw_test::Rgb{10, 20, static_cast<std::uint8_t>(blue)}; };
  EXPECT_EQ(tw_test::writeTestVideo(tmp / "v.mkv", v), "");
  return engine::readTextFile(tmp / "v.mkv").valueOr("");
}

std::string listOf(const std::vector<std::array<const char*, 3>>& games) {
  std::string s = std::to_string(games.size()) + "\n";
  for (const auto& g : games) s += fmt::format("{}\n{}\n{}\n", g[0], g[1], g[2]);
  return s;
}

class CrossPromo : public testing::Test {
 protected:
  // A run of the game on the shared data folder, its settings pointing at the server.
  std::unique_ptr<harness::Game> start(engine::SystemLanguage language = engine::SystemLanguage::English) {
    harness::GameOptions o = services_test::gameAssets();
    o.dataFolder = data.path();
    o.language = language;
    auto game = std::make_unique<harness::Game>(o);
    GameSettings s = gameSettings();
    s.crossPromoServerHttps = server.url("/lists/");
    s.crossPromoServerHttp = server.url("/plain/");
    s.crossPromoVideoServerHttps = server.url("/videos/");
    setGameSettings(s);
    logSink = game->ctx().log().addSink([this](engine::LogLevel l, std::string_view m) {
      if (l >= engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    return game;
  }
  CrossPromoController& controller(harness::Game& game) {
    auto& c = game.ctx().createObject("CrossPromo").addComponent<CrossPromoController>();
    c.remoteGameFilename = "games";
    return c;
  }
  // Runs the controller's routines to their end.
  void settle(harness::Game& game, CrossPromoController& c) {
    game.frames(2);
    ASSERT_TRUE(pumpUntil(game, [&] { return !c.busy(); }));
  }
  bool warned(const std::string& part) const {
    for (const std::string& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }
  fs::path videoFolder() const { return data.path() / CrossPromoController::kVideoFolder; }

  tw_test::TempDir data{"promo-data"};
  PromoServer server;
  std::vector<std::string> warnings;
  int logSink = 0;
};

TEST_F(CrossPromo, TheListIsChosenByTheSystemLanguageNotTheGames) {
  server.list("games_TR.txt", listOf({{"Alpha", "alpha.pkg", "alpha.mp4"}}));
  server.video("alpha.mp4", "a");
  auto game = start(engine::SystemLanguage::Turkish);
  CrossPromoController& c = controller(*game);
  settle(*game, c);
  ASSERT_FALSE(server.requests().empty());
  EXPECT_EQ(server.requests().front(), "/lists/games_TR.txt");
  ASSERT_TRUE(c.Names());
  EXPECT_EQ(*c.Names(), Strs{"Alpha"});
}

TEST_F(CrossPromo, VideosComeOneAtATimeInListOrderAndFailuresAreFetchedAgainNextRun) {
  server.list("games_EN.txt", listOf({{"Alpha", "alpha.pkg", "alpha.mp4"},
                                      {"Beta", "beta.pkg", "beta.mp4"},
                                      {"Gamma", "gamma.pkg", "gamma.mp4"},
                                      {"Delta", "delta.pkg", "delta.mp4"}}));
  server.video("alpha.mp4", std::string(5000, 'a'));
  server.cutOff("beta.mp4");  // cut off half-way
  // gamma.mp4 is missing: 404
  server.video("delta.mp4", std::string(7000, 'd'));
  {
    auto game = start();
    CrossPromoController& c = controller(*game);
    settle(*game, c);
    EXPECT_EQ(server.videoRequests(), (Strs{"alpha.mp4", "beta.mp4", "gamma.mp4", "delta.mp4"}));
    EXPECT_EQ(server.mostAtOnce(), 1);
    EXPECT_EQ(engine::readTextFile(videoFolder() / "alpha.mp4").valueOr(""), std::string(5000, 'a'));
    EXPECT_EQ(engine::readTextFile(videoFolder() / "delta.mp4").valueOr(""), std::string(7000, 'd'));
    // Nothing of the failed ones is left, not even a temp file.
    tw_test::TempDir& d = data;
    EXPECT_EQ(d.list(CrossPromoController::kVideoFolder), (Strs{"alpha.mp4", "delta.mp4"}));
    EXPECT_TRUE(warned("beta.mp4"));
    EXPECT_TRUE(warned("gamma.mp4"));
    ASSERT_TRUE(c.VideoClipLocalURL());
    EXPECT_EQ(c.VideoClipLocalURL()->size(), 4u) << "a failed video keeps its game";
  }
  // The next run fetches only what is missing.
  server.video("beta.mp4", std::string(6000, 'b'));
  server.video("gamma.mp4", std::string(4000, 'g'));
  {
    auto game = start();
    CrossPromoController& c = controller(*game);
    settle(*game, c);
    EXPECT_EQ(server.videoRequests(), (Strs{"alpha.mp4", "beta.mp4", "gamma.mp4", "delta.mp4", "beta.mp4", "gamma.mp4"}));
    EXPECT_EQ(engine::readTextFile(videoFolder() / "beta.mp4").valueOr(""), std::string(6000, 'b'));
  }
  // And the one after that fetches no video at all.
  {
    auto game = start();
    CrossPromoController& c = controller(*game);
    settle(*game, c);
    EXPECT_EQ(server.videoRequests().size(), 6u);
    EXPECT_EQ(server.requests().back(), "/lists/games_EN.txt");
  }
}

TEST_F(CrossPromo, AShortListStartsNoDownload) {
  server.list("games_EN.txt", "3\nAlpha\nalpha.pkg\nalpha.mp4\nBeta\nbeta.pkg\n");
  server.video("alpha.mp4", "a");
  auto game = start();
  CrossPromoController& c = controller(*game);
  settle(*game, c);
  EXPECT_TRUE(server.videoRequests().empty());
  ASSERT_TRUE(c.Names());
  EXPECT_EQ(*c.Names(), Strs{"Alpha"});
  EXPECT_TRUE(warned("ends in game 2"));
}

TEST_F(CrossPromo, AFailedListIsNotFetchedOverPlainHttpAndThereAreNoGames) {
  // The list exists, but the HTTPS address answers 404 for this language.
  server.list("other_EN.txt", listOf({{"Alpha", "alpha.pkg", "alpha.mp4"}}));
  auto game = start();
  CrossPromoController& c = controller(*game);
  settle(*game, c);
  EXPECT_EQ(server.requests(), Strs{"/lists/games_EN.txt"});
  EXPECT_FALSE(c.Names());
  EXPECT_EQ(c.GetShowIndex(), 0);
  EXPECT_TRUE(warned("games_EN.txt could not be fetched"));
}

TEST_F(CrossPromo, ShowIndexTakesTheGamesInTurn) {
  struct Case {
    const char* name;
    const char* list;  // null: no list read
    std::vector<int> calls;
  } cases[] = {
      {"NoList", nullptr, {0, 0, 0}},
      {"NoGames", "0\n", {0, 0, 0}},
      {"OneGame", "1\nA\na.pkg\na.mp4\n", {0, 0, 0}},
      {"ThreeGames", "3\nA\na.pkg\na.mp4\nB\nb.pkg\nb.mp4\nC\nc.pkg\nc.mp4\n", {1, 2, 0, 1, 2, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.list) server.list("games_EN.txt", k.list);
    auto game = start();
    CrossPromoController& c = controller(*game);
    if (!k.list) c.remoteGameFilename = "nothing";
    settle(*game, c);
    std::vector<int> got;
    for (std::size_t i = 0; i < k.calls.size(); ++i) got.push_back(c.GetShowIndex());
    EXPECT_EQ(got, k.calls);
  }
}

TEST_F(CrossPromo, ASecondControllerRemovesItself) {
  server.list("games_EN.txt", "0\n");
  auto game = start();
  CrossPromoController& first = controller(*game);
  CrossPromoController& second = controller(*game);
  EXPECT_EQ(CrossPromoController::instance(), &first);
  engine::Handle<CrossPromoController> gone(&second);
  settle(*game, first);
  EXPECT_FALSE(gone);
  EXPECT_EQ(server.requests().size(), 1u);
}

// The view with its parts, as a scene builds it.
struct View {
  CrossPromoScript* script = nullptr;
  engine::GameObject* bg = nullptr;
  engine::RawImage* raw = nullptr;
  engine::VideoPlayer* player = nullptr;
  engine::Label *title = nullptr, *name = nullptr, *play = nullptr;
};

View makeView(engine::Context& ctx) {
  View v;
  engine::GameObject& root = ctx.createObject("crossPromo");
  root.setActive(false);
  v.bg = &ctx.createObject("bg", &root);
  v.raw = &ctx.createObject("video", v.bg).addComponent<engine::RawImage>();
  v.player = &v.raw->gameObject().addComponent<engine::VideoPlayer>();
  v.title = &ctx.createObject("title", v.bg).addComponent<engine::Label>();
  v.name = &ctx.createObject("name", v.bg).addComponent<engine::Label>();
  v.play = &ctx.createObject("play", v.bg).addComponent<engine::Label>();
  v.script = &root.addComponent<CrossPromoScript>();
  v.script->bg = engine::Handle<engine::GameObject>(v.bg);
  v.script->rawImage = engine::Handle<engine::RawImage>(v.raw);
  v.script->videoPlayer = engine::Handle<engine::VideoPlayer>(v.player);
  v.script->titleText = engine::Handle<engine::Label>(v.title);
  v.script->nameText = engine::Handle<engine::Label>(v.name);
  v.script->buttonPlayText = engine::Handle<engine::Label>(v.play);
  v.script->logAnalyticsEvents = true;
  v.script->analyticsShowEventName = "c_cross_promo_show";
  v.script->analyticsClickEventName = "c_cross_promo_click";
  return v;
}

class CrossPromoView : public CrossPromo {
 protected:
  void SetUp() override {
    server.list("games_EN.txt", listOf({{"Alpha", "alpha.pkg", "alpha.mkv"},
                                        {"Beta <b>bold</b>", "beta.pkg", "beta.mkv"},
                                        {"Gamma", " ", "gamma.mkv"}}));
    server.video("alpha.mkv", videoBytes(50));
    server.video("beta.mkv", videoBytes(150));
    // gamma's video is missing
    game = start();
    settle(*game, controller(*game));
    engine::urlOpener().setLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    view = makeView(game->ctx());
  }
  // Shows the view again, as the next-level screen does.
  void show() {
    view.script->gameObject().setActive(false);
    view.script->gameObject().setActive(true);
    game->advance(0.3);
  }
  int shownBlue() const {
    if (!view.raw->pixels() || view.raw->pixels()->rgba.empty()) return -1;
    return view.raw->pixels()->rgba[2];
  }
  const std::vector<std::string>& events() { return game->services().analytics->events; }

  std::unique_ptr<harness::Game> game;
  View view;
  std::vector<std::string> opened;
};

TEST_F(CrossPromoView, EachShowingPlaysTheNextGamesVideoWithItsName) {
  show();
  EXPECT_TRUE(view.bg->activeSelf());
  EXPECT_EQ(view.script->showIndex, 1);
  EXPECT_EQ(view.name->text(), "Beta <b>bold</b>");
  EXPECT_FALSE(view.name->richText()) << "a downloaded name is never markup";
  EXPECT_EQ(view.title->text(), "TRY OUR OTHER GAME");
  EXPECT_EQ(view.play->text(), "PLAY");
  EXPECT_TRUE(view.player->isPlaying());
  EXPECT_NEAR(shownBlue(), 150, 2);
  EXPECT_EQ(events(), Strs{"c_cross_promo_show"});

  view.script->ButtonDownload();
  EXPECT_EQ(opened, Strs{"market://details?id=beta.pkg"});
  EXPECT_EQ(events(), (Strs{"c_cross_promo_show", "c_cross_promo_click"}));

  // Gamma: its frame and name show, its video never starts; its empty
  // package id opens nothing, the click still counts.
  show();
  EXPECT_EQ(view.script->showIndex, 2);
  EXPECT_TRUE(view.bg->activeSelf());
  EXPECT_EQ(view.name->text(), "Gamma");
  EXPECT_FALSE(view.player->isPrepared());
  game->advance(1);
  EXPECT_FALSE(view.player->isPlaying());
  view.script->ButtonDownload();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(events().back(), "c_cross_promo_click");
  EXPECT_EQ(std::count(events().begin(), events().end(), "c_cross_promo_show"), 1);

  show();
  EXPECT_EQ(view.script->showIndex, 0);
  EXPECT_EQ(view.name->text(), "Alpha");
  EXPECT_NEAR(shownBlue(), 50, 2);
  view.script->ButtonDownload();
  EXPECT_EQ(opened.back(), "market://details?id=alpha.pkg");
}

TEST_F(CrossPromoView, InTurkishTheLabelsAreTurkish) {
  ASSERT_TRUE(Strings::curLang(Language::TR));
  show();
  EXPECT_EQ(view.title->text(), "DİĞER OYUNUMUZU DENE");
  EXPECT_EQ(view.play->text(), "OYNA");
}

TEST_F(CrossPromoView, WithoutAControllerTheViewStaysHidden) {
  game->ctx().destroy(CrossPromoController::instance()->gameObject());
  game->frames(1);
  ASSERT_EQ(CrossPromoController::instance(), nullptr);
  view.bg->setActive(true);
  show();
  EXPECT_FALSE(view.bg->activeSelf());
  view.script->ButtonDownload();
  EXPECT_TRUE(opened.empty());
}

}  // namespace
