/*
 * Runs the consent flow of a whole game against a small local web server that plays the
 * geolocation service. Each test puts a lookup address into the game settings, then calls start(),
 * because the lookup is made during the start of the game. settle() then waits until the answer
 * has been worked through, and the test reads two things: whether the consent canvas is visible
 * and what the Gdpr_Control preference holds. The server answers on its own threads, so what it
 * shares with the test is either atomic or guarded by its mutex.
 */
#include "menus/services/gdpr_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/platform/http.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"
#include "menus/services/services_fixture.h"

namespace {

using services_test::gameAssets;
using services_test::pumpUntil;

// A geolocation service on 127.0.0.1: "/geo" answers with the status and
// body the test set; while held, it answers only once released.
class GeoServer {
 public:
  // The port is known as soon as it is bound, before the thread starts, so url() is right once the
  // constructor returns. The loop at the end waits for the server to run, so the destructor's
  // stop() has a running server to act on.
  GeoServer() {
    server_.Get("/geo", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the gate, so a test can see that a request has arrived while its answer is
      // still held back.
      ++hits;
      std::unique_lock lock(mutex_);
      // Waiting gives up the mutex, so answer() and hold() can still take it. The 20 seconds are
      // an upper bound: after them the handler answers even if nobody released it. Status and body
      // are read after the wait, so a change made during the hold still counts.
      gate_.wait_for(lock, std::chrono::seconds(20), [this] { return !held_ || closing_; });
      res.status = status_;
      res.set_content(body_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A handler may still be waiting at the gate, and join() cannot finish before it does. Setting
  // closing_ lets it through at once. The lock ends before the notification, so the woken handler
  // can take the mutex.
  ~GeoServer() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    gate_.notify_all();
    server_.stop();
    thread_.join();
  }
  void answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  void hold(bool on) {
    {
      std::lock_guard lock(mutex_);
      held_ = on;
    }
    gate_.notify_all();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/geo"; }
  // Atomic because the server's threads raise it while the test thread reads and resets it.
  std::atomic<int> hits{0};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable gate_;
  int status_ = 200;
  std::string body_ = "{}";
  bool held_ = false;
  bool closing_ = false;
};

// Copies the settings, changes the one field and puts the whole back, so the other settings stay
// as they are. Call it after the game is created and before start().
void useGeolocation(const std::string& url) {
  GameSettings s = gameSettings();
  s.ipGeolocationUrl = url;
  setGameSettings(s);
}

// Searches the loaded scenes, not just the active one, since the canvas lives on through scene
// loads. Gives null when no scene has the path.
engine::GameObject* findAnywhere(harness::Game& game, const char* path) {
  for (auto& s : game.ctx().scenes())
    if (engine::GameObject* g = s->find(path)) return g;
  return nullptr;
}

// A canvas that does not exist counts as not shown, and so does one under an inactive parent.
bool canvasShown(harness::Game& game) {
  engine::GameObject* c = findAnywhere(game, "Consent/GdprCanvas");
  return c && c->activeInHierarchy();
}

// 0 means not settled, whether the key is missing or holds 0; 1 means settled.
int gdprControl() { return engine::preferences().getInt("Gdpr_Control", 0); }

// Starts the game as the app does, and lets the start screen come up.
void start(harness::Game& game) {
  game.loadScene("Loading");
  game.frames(1);
  // The cloud configuration is answered as failed, so the start screen has to come up without one.
  game.services().cloudConfig->answer(false);
  ASSERT_TRUE(game.runUntilScene("StartScreen", 1));
}

// Until the lookup has come back and its continuation ran.
void settle(harness::Game& game, GeoServer* server) {
  // With no request sent yet, nothing is in flight either, and the second wait would end too
  // early. Waiting for a hit first rules that out. Pass null where no server can count hits.
  if (server) {
    ASSERT_TRUE(pumpUntil(game, [&] { return server->hits > 0; }));
  }
  ASSERT_TRUE(pumpUntil(game, [] { return engine::http().inFlight() == 0; }));
  game.frames(3);
}

std::vector<std::string> events(harness::Game& game) { return game.services().analytics->events; }

TEST(Consent, TheAnswerDecidesWhetherToAsk) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool asks;
    // Gdpr_Control after the answer. 1 means settled without asking, which also goes for an empty,
    // malformed or non-text country. 0 means either that the canvas is up and waiting, or that the
    // answer was unusable, as with a missing country, US without a region, or HTTP 500.
    int stored;
  } cases[] = {
      {"DE", 200, R"({"country": "DE", "region": "Berlin"})", true, 0},
      {"GB", 200, R"({"country": "GB"})", true, 0},
      {"US California", 200, R"({"country": "US", "region": "California"})", true, 0},
      {"US Texas", 200, R"({"country": "US", "region": "Texas"})", false, 1},
      {"TR", 200, R"({"country": "TR", "region": "Istanbul"})", false, 1},
      {"an empty country", 200, R"({"country": ""})", false, 1},
      {"a malformed country", 200, R"({"country": "Germany"})", false, 1},
      {"a country that is no text", 200, R"({"country": 49})", false, 1},
      {"no country", 200, R"({"region": "Bavaria"})", false, 0},
      {"US without a region", 200, R"({"country": "US"})", false, 0},
      {"not JSON", 200, "<html>busy</html>", false, 0},
      {"a JSON list", 200, R"(["DE"])", false, 0},
      {"HTTP 500", 500, R"({"country": "US", "region": "Texas"})", false, 0},
  };
  GeoServer server;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness::Game game(gameAssets());
    // One server serves all the cases, so the count starts anew for each, while the game is a
    // fresh one.
    server.hits = 0;
    server.answer(c.status, c.body);
    useGeolocation(server.url());
    start(game);
    settle(game, &server);
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(canvasShown(game), c.asks);
    EXPECT_EQ(gdprControl(), c.stored);
  }
}

TEST(Consent, ARefusedConnectionLeavesItUnsettled) {
  harness::Game game(gameAssets());
  // Nothing is expected to listen on port 1, so the connection is refused at once. There is no
  // server to count hits, hence the null passed to settle().
  useGeolocation("http://127.0.0.1:1/geo");
  start(game);
  settle(game, nullptr);
  EXPECT_FALSE(canvasShown(game));
  EXPECT_EQ(gdprControl(), 0);
}

TEST(Consent, OnceSettledNoLookupIsMade) {
  GeoServer server;
  server.answer(200, R"({"country": "DE"})");
  harness::Game game(gameAssets());
  useGeolocation(server.url());
  // Stored before the start, as an earlier run would have left it. The server would answer DE,
  // which otherwise brings up the canvas, so a stray lookup would show in both checks.
  engine::preferences().setInt("Gdpr_Control", 1);
  start(game);
  game.advance(0.5);
  EXPECT_EQ(server.hits, 0);
  EXPECT_FALSE(canvasShown(game));
}

TEST(Consent, ASlowAnswerShowsTheCanvasOverTheStartScreenAndAcceptingSettlesIt) {
  for (bool california : {false, true}) {
    SCOPED_TRACE(california ? "California" : "DE");
    GeoServer server;
    server.answer(200, california ? R"({"country": "US", "region": "California"})" : R"({"country": "DE"})");
    // Held before the game starts, so the lookup cannot slip through before the start screen is
    // up.
    server.hold(true);
    harness::Game game(gameAssets());
    useGeolocation(server.url());
    start(game);
    ASSERT_TRUE(pumpUntil(game, [&] { return server.hits > 0; }));
    game.advance(1);
    EXPECT_FALSE(canvasShown(game));
    server.hold(false);
    settle(game, &server);
    ASSERT_EQ(game.activeScene(), "StartScreen");
    ASSERT_TRUE(canvasShown(game));
    const std::string suffix = california ? "_US_Ca" : "";

    // The texts of the language, the showing event after 2 s.
    auto* header = findAnywhere(game, "Consent/GdprCanvas/Card/Header")->getComponent<engine::Label>();
    EXPECT_EQ(header->text(), Strings::cur().at("gdpr_consent_title"));
    EXPECT_TRUE(findAnywhere(game, "Consent/GdprCanvas/Card/Description")->activeSelf());
    EXPECT_FALSE(findAnywhere(game, "Consent/GdprCanvas/Card/DescriptionAR")->activeSelf());
    // 1.5 s is still short of the 2 s delay; the further 1 s makes 2.5 s, and the event must be
    // there.
    game.advance(1.5);
    EXPECT_TRUE(events(game).empty());
    game.advance(1);
    EXPECT_EQ(events(game), std::vector<std::string>{"c_open_consent" + suffix});

    // The canvas outlives scene loads until accepted.
    game.loadScene("StartScreen");
    ASSERT_TRUE(canvasShown(game));
    game.input().tap("Consent/GdprCanvas/Card/Accept");
    game.frames(2);
    EXPECT_FALSE(canvasShown(game));
    EXPECT_EQ(gdprControl(), 1);
    // The allow event is looked for only after 2.2 s, which leaves room for a delay like that of
    // the opening event. The list is compared whole, so neither event may come twice.
    game.advance(2.2);
    EXPECT_EQ(events(game), (std::vector<std::string>{"c_open_consent" + suffix, "c_allow_consent" + suffix}));
  }
}

TEST(Consent, InArabicTheArabicTextShowsAndItsLinksOpen) {
  GeoServer server;
  server.answer(200, R"({"country": "FR"})");
  harness::Game game(gameAssets());
  ASSERT_TRUE(Strings::curLang(Language::AR));
  useGeolocation(server.url());
  std::vector<std::string> opened;
  // Takes the place of the real launcher, so no browser opens. The address is read from the last
  // argument, and true reports a successful launch.
  engine::urlOpener().setLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  start(game);
  settle(game, &server);
  ASSERT_TRUE(canvasShown(game));
  engine::GameObject* ar = findAnywhere(game, "Consent/GdprCanvas/Card/DescriptionAR");
  EXPECT_TRUE(ar->activeInHierarchy());
  EXPECT_FALSE(findAnywhere(game, "Consent/GdprCanvas/Card/Description")->activeSelf());
  auto* label = ar->getComponent<engine::Label>();
  ASSERT_EQ(label->layout().links.size(), 2u) << label->text();

  // Tap where the privacy link is drawn.
  std::optional<engine::Vec2> at;
  // Tries points 8 units apart, at most 135 x 240 of them, and both loops end at the first one on
  // the link. This way the test needs no fixed position that a change of text or font would shift.
  for (float y = 0; y < 1920 && !at; y += 8)
    for (float x = 0; x < 1080 && !at; x += 8)
      if (int i = label->findLinkAtScreen({x, y}); i >= 0 && label->layout().links[static_cast<size_t>(i)].id ==
                                                              "https://example.invalid/legal/privacy")
        at = engine::Vec2{x, y};
  ASSERT_TRUE(at);
  game.input().tap(*at);
  game.frames(1);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/legal/privacy"});
}

}  // namespace
