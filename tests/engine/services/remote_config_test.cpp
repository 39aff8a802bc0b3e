/*
 * Checks how configuration values are fetched, activated and read, from shipped files, from
 * overrides in the data folder and from a real HTTP server on the loopback address. The cloud
 * configuration has two stages: a fetch stores values aside, and activateFetched() puts them in
 * force over the defaults. The remote configuration has one: a successful fetch replaces config()
 * and a callback tells the outcome. Fetches finish on later frames, so the tests pump the world
 * until the task or callback is there. Failures must leave the values in force as they were.
 */
#include "engine/services/remote_config.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <chrono>
#include <thread>

#include "engine/log/log.h"
#include "services_test_support.h"

using engine::CloudConfig;
using engine::ConfigFetchResult;
using engine::ConfigValues;
using engine::DesktopCloudConfig;
using engine::DesktopConfigSource;
using engine::DesktopRemoteConfig;
using engine::Json;
using engine::RemoteConfig;
using services_test::TempDir;
using services_test::World;
using services_test::writeText;

namespace {

// Eleven names, against nine in the defaults that Fixture::cloud() sets, so a read of story_order
// shows which of the two is in force.
const char* kElevenStories = "Fitness/Prison/Agent/Family/Joe/SmithJoe/Tom/Emily/Betty/SmithJoe2/CaptainMary";

// A configuration server on 127.0.0.1; "/slow" answers only when the server
// closes, so a short time-out always wins.
class ConfigServer {
 public:
  // Binding comes before the thread starts, so port_ is final before url() can be called, and the
  // system picks a free port. The listening call blocks, hence the thread.
  ConfigServer() {
    server_.Get("/config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"story_order": "Tom/Emily", "rate_level_index_ios": 1, "rate_level_index_android": 7})",
                      "application/json");
    });
    server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 503;
      res.set_content("down", "text/plain");
    });
    server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>not json</html>", "text/html");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // The predicate covers both a wake-up without cause and a server that is already closing.
      // The 20 seconds are only an upper bound, far above the time-outs of 0.3 and 0.5 seconds
      // used against this path.
      gate_.wait_for(lock, std::chrono::seconds(20), [this] { return closing_; });
      res.set_content("{}", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is a no-op until the server runs, so the destructor could
    // otherwise leave the thread in accept() for good.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters: raise the flag, wake a waiting "/slow" handler, stop the server, then join.
  // Without the wake-up, closing could wait for that handler until its 20 seconds are over.
  ~ConfigServer() {
    {
      // Setting the flag under the lock keeps the handler from missing the wake-up between testing
      // closing_ and starting to wait.
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    gate_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable gate_;
  // Guarded by mutex_; "/slow" waits for it to become true.
  bool closing_ = false;
};

struct Fixture {
  TempDir dir;
  World world{dir.path()};

  // Builds a cloud configuration with the defaults already set. Options made with 2 read
  // remote_config_2.json, those made with 1 read remote_config_1.json, which is why the tests
  // write files of these names.
  std::shared_ptr<DesktopCloudConfig> cloud(DesktopConfigSource::Options o = engine::desktopConfigOptions(2)) {
    auto c = std::make_shared<DesktopCloudConfig>(world.ctx, DesktopConfigSource(world.ctx, std::move(o)));
    c->setDefaults(ConfigValues(Json{{"story_order", "Joe/Agent/Family/Betty/Prison/Emily/Tom/Fitness/SmithJoe"},
                                     {"First_Interstitial_Level", 5}}));
    return c;
  }
  // Starts a fetch and runs frames until it ends. The checks do not abort, since the fatal ones
  // need a function returning void; a fetch that never ends therefore yields a default result
  // instead of a read from an unfinished task.
  ConfigFetchResult fetchAndWait(CloudConfig& c) {
    auto task = c.fetch();
    EXPECT_FALSE(task.done()) << "a fetch never ends inside the call";
    EXPECT_TRUE(world.pumpUntil([&] { return task.done(); }));
    return task.done() ? task.get() : ConfigFetchResult{};
  }
  // Options that read from the given address instead of the files; the time-out is in seconds.
  DesktopConfigSource::Options server(const std::string& url, double timeout = 10) {
    auto o = engine::desktopConfigOptions(2);
    o.url = url;
    o.useUrl = true;
    o.timeoutSeconds = timeout;
    return o;
  }
};

}  // namespace

TEST(DesktopCloudConfig, ShippedValuesNameAllElevenStoriesOnceActivated) {
  Fixture f;
  auto c = f.cloud();
  auto r = f.fetchAndWait(*c);
  ASSERT_TRUE(r.ok) << r.error;
  // The source names where the values came from, here the shipped assets, as the data folder is
  // empty.
  EXPECT_NE(r.source.find("assets"), std::string::npos);
  // Fetched values are invisible until activated.
  EXPECT_EQ(c->getString("story_order"), "Joe/Agent/Family/Betty/Prison/Emily/Tom/Fitness/SmithJoe");
  EXPECT_TRUE(c->activateFetched());
  EXPECT_FALSE(c->activateFetched()) << "nothing new to activate";
  EXPECT_EQ(c->getString("story_order"), kElevenStories);
  EXPECT_EQ(c->getInt("First_Interstitial_Level"), 5);
  EXPECT_FALSE(c->hasKey("no_such_key"));
  EXPECT_EQ(c->getInt("no_such_key", 42), 42);
}

TEST(DesktopCloudConfig, DataFolderFileOverridesTheShippedOne) {
  Fixture f;
  // Same name as the shipped file; the copy in the data folder takes precedence.
  writeText(f.dir / "remote_config_2.json", R"({"story_order": "Betty/Tom"})");
  auto c = f.cloud();
  ASSERT_TRUE(f.fetchAndWait(*c).ok);
  c->activateFetched();
  EXPECT_EQ(c->getString("story_order"), "Betty/Tom");
  // A key the file lacks reads its default.
  EXPECT_EQ(c->getInt("First_Interstitial_Level"), 5);
}

TEST(DesktopCloudConfig, BrokenOrMissingFilesFailAndKeepTheDefaults) {
  struct Case {
    const char* name;
    // The override goes into the data folder under the shipped file's name, as one file name is
    // looked up in both places.
    const char* local;  // null: no data-folder file
    const char* shipped;
    // A fragment that must occur in the reported error, not the whole text.
    const char* error;
  };
  const Case cases[] = {
      {"broken override", "{\"story_order\": ", "remote_config_2.json", "line 1"},
      {"override not an object", "[1, 2]", "remote_config_2.json", "expected an object"},
      {"nested value", R"({"story_order": {"a": 1}})", "remote_config_2.json", "expected a string, number or bool"},
      {"no shipped file", nullptr, "no_such_config.json", "no_such_config.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    auto o = engine::desktopConfigOptions(2);
    o.fileName = c.shipped;
    if (c.local) writeText(f.dir / c.shipped, c.local);
    engine::LogCapture log;
    auto cloud = f.cloud(o);
    // A broken override fails the fetch even though a good shipped file of that name exists: there
    // is no silent fall back to it.
    auto r = f.fetchAndWait(*cloud);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_EQ(log.count("fetch failed"), 1);
    // A failed fetch leaves nothing to activate, so the nine default stories stay in force.
    EXPECT_FALSE(cloud->activateFetched());
    EXPECT_EQ(cloud->getString("story_order"), "Joe/Agent/Family/Betty/Prison/Emily/Tom/Fitness/SmithJoe");
  }
}

TEST(DesktopCloudConfig, FromALoopbackServer) {
  // Declared before the fixture and so destroyed after it: the server outlives the client that
  // talks to it. The other server tests keep the same order.
  ConfigServer server;
  Fixture f;
  auto c = f.cloud(f.server(server.url("/config")));
  auto r = f.fetchAndWait(*c);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.source, server.url("/config"));
  c->activateFetched();
  EXPECT_EQ(c->getString("story_order"), "Tom/Emily");
}

TEST(DesktopCloudConfig, ServerFailuresAndTimeOutReachTheCaller) {
  ConfigServer server;
  struct Case {
    const char* path;
    // Ten seconds leaves a prompt answer ample room; only "/slow" gets a short limit, so its case
    // alone ends by time-out.
    double timeout;
    bool timedOut;
    const char* error;
  };
  const Case cases[] = {
      {"/fail", 10, false, "HTTP status 503"},
      {"/garbage", 10, false, "line 1"},
      {"/slow", 0.5, true, "/slow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Fixture f;
    auto cloud = f.cloud(f.server(server.url(c.path), c.timeout));
    auto r = f.fetchAndWait(*cloud);
    EXPECT_FALSE(r.ok);
    // A time-out is told apart from other failures: a 503 or a malformed body sets only the error.
    EXPECT_EQ(r.timedOut, c.timedOut);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_FALSE(cloud->activateFetched());
    EXPECT_EQ(cloud->getInt("First_Interstitial_Level"), 5);
  }
}

TEST(DesktopRemoteConfig, FetchCompletedCarriesTheStatusAndTheConfiguration) {
  Fixture f;
  auto rc = std::make_shared<DesktopRemoteConfig>(f.world.ctx,
                                                  DesktopConfigSource(f.world.ctx, engine::desktopConfigOptions(1)));
  std::vector<RemoteConfig::Response> answers;
  rc->onFetchCompleted.addListener([&](const RemoteConfig::Response& r) { answers.push_back(r); });
  // Null until a fetch has succeeded, so callers have to check before reading.
  EXPECT_EQ(rc->config(), nullptr);
  rc->fetchConfigs({}, {});
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(f.world.pumpUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0].status, RemoteConfig::Status::Success);
  ASSERT_NE(rc->config(), nullptr);
  EXPECT_TRUE(rc->config()->hasKey("rate_level_index_ios"));
  // The shipped file says 4, while the test server would say 7, so this value also shows that the
  // file was read.
  EXPECT_EQ(rc->config()->getInt("rate_level_index_android", 0), 4);
  EXPECT_EQ(rc->config()->getInt("show_cross_promo_ratio", 0), 20);

  // A failed fetch later keeps the last good configuration.
  writeText(f.dir / "remote_config_1.json", "not json");
  // The same object fetches again and meets the new override, so the file is looked for at each
  // fetch rather than once at construction.
  rc->fetchConfigs({}, {});
  ASSERT_TRUE(f.world.pumpUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers[1].status, RemoteConfig::Status::Failed);
  EXPECT_FALSE(answers[1].error.empty());
  ASSERT_NE(rc->config(), nullptr);
  // Still the 4 from the first fetch: the failure neither cleared nor replaced the configuration.
  EXPECT_EQ(rc->config()->getInt("rate_level_index_android", 0), 4);
}

TEST(DesktopRemoteConfig, ServerThatNeverAnswersTimesOut) {
  ConfigServer server;
  Fixture f;
  auto rc = std::make_shared<DesktopRemoteConfig>(f.world.ctx,
                                                  DesktopConfigSource(f.world.ctx, f.server(server.url("/slow"), 0.3)));
  std::optional<RemoteConfig::Response> answer;
  rc->onFetchCompleted.addListener([&](const RemoteConfig::Response& r) { answer = r; });
  rc->fetchConfigs({}, {});
  ASSERT_TRUE(f.world.pumpUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer->status, RemoteConfig::Status::Failed);
  EXPECT_TRUE(answer->timedOut);
  // No earlier fetch succeeded, so there is no configuration to keep.
  EXPECT_EQ(rc->config(), nullptr);
}

TEST(ConfigValues, TypedReadsConvertOrFallBack) {
  // One value for each kind of conversion. The fallback -1 used below equals none of them, so a
  // fallback cannot pass for a converted value.
  ConfigValues v(Json{{"int", 7},
                      {"text_int", "12"},
                      {"float", 2.5},
                      {"text", "hello"},
                      {"flag", true},
                      {"text_flag", "false"},
                      {"huge", 1e300}});
  EXPECT_EQ(v.getInt("int", -1), 7);
  // Text holding a whole number is converted: "12" reads as 12, and as 12.0 through getFloat().
  EXPECT_EQ(v.getInt("text_int", -1), 12);
  EXPECT_EQ(v.getInt("float", -1), -1) << "2.5 is no integer";
  // 1e300 is a number but far beyond an int, so the fallback is returned rather than a conversion
  // that would overflow.
  EXPECT_EQ(v.getInt("huge", -1), -1);
  EXPECT_EQ(v.getInt("text", -1), -1);
  EXPECT_EQ(v.getInt("missing", -1), -1);
  EXPECT_DOUBLE_EQ(v.getFloat("float", 0), 2.5);
  EXPECT_DOUBLE_EQ(v.getFloat("text_int", 0), 12);
  EXPECT_EQ(v.getString("int"), "7");
  EXPECT_EQ(v.getString("flag"), "true");
  EXPECT_EQ(v.getString("missing", "dflt"), "dflt");
  EXPECT_TRUE(v.getBool("flag", false));
  EXPECT_FALSE(v.getBool("text_flag", true));
  EXPECT_TRUE(v.getBool("text", true)) << "no bool: the fallback";
  // Only an object has keys; an array at the top gives an empty set of values.
  EXPECT_TRUE(ConfigValues(Json::array()).empty());
}
