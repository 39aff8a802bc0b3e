/*
 * Drives the desktop offerwall through connecting, requesting and showing content, and asking for
 * the balance, all on a simulated clock. Each callback adds a line of text to one shared list, so
 * a single comparison checks which events came, with what data and in which order. The balance
 * lives in a file in the data folder, which the tests write beforehand and the wall changes when
 * an offer is completed. Answers arrive on later frames, so each step is followed by advancing the
 * clock.
 */
#include "engine/services/offerwall.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "services_test_support.h"

using engine::DesktopOfferwall;
using engine::Settings;
using services_test::TempDir;
using services_test::World;
using services_test::writeText;

namespace {

// Bundles the wall with its folder, world and event list. The listeners capture this, so an
// instance must stay where it was built and not be copied or moved.
struct Wall {
  explicit Wall(Settings::Desktop d = {}) : world(dir.path(), d) {
    wall->onConnectSuccess.addListener([this] { calls.push_back("connected"); });
    wall->onConnectFailure.addListener([this](const std::string& e) { calls.push_back("connect failed: " + e); });
    wall->onContentReady.addListener([this](engine::OfferwallPlacement& p) { calls.push_back("ready " + p.name()); });
    wall->onContentShow.addListener([this](engine::OfferwallPlacement& p) { calls.push_back("shown " + p.name()); });
    wall->onContentDismiss.addListener(
        [this](engine::OfferwallPlacement& p) { calls.push_back("dismissed " + p.name()); });
    wall->onRequestFailure.addListener([this](engine::OfferwallPlacement& p, const std::string& e) {
      calls.push_back("request failed " + p.name() + ": " + e);
    });
    wall->onBalance.addListener([this](const std::string& currency, int balance) {
      calls.push_back("balance " + currency + " " + std::to_string(balance));
    });
    wall->onBalanceFailed.addListener([this](const std::string&) { calls.push_back("balance failed"); });
  }
  // The order matters: world is built from dir.path(), and wall from world.ctx.
  TempDir dir;
  World world;
  std::shared_ptr<DesktopOfferwall> wall = std::make_shared<DesktopOfferwall>(world.ctx);
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(DesktopOfferwall, ConnectsThenPlacementContentAndBalancesFromTheDataFolder) {
  // The currency is the product's, named by the settings.
  Settings::Desktop d;
  d.offerwallCurrency = "Lamps";
  Wall w(d);
  w.wall->start();
  EXPECT_FALSE(w.wall->isConnected());
  // Connecting takes simulated time; 1.1 seconds is enough for it here, and the check above shows
  // that start() itself does not finish it.
  w.world.advance(1.1);
  ASSERT_TRUE(w.wall->isConnected());

  auto placement = w.wall->createPlacement("Offerwall");
  w.wall->requestContent(placement);
  EXPECT_FALSE(w.wall->isContentReady(*placement));
  w.world.advance(0.6);
  EXPECT_TRUE(w.wall->isContentReady(*placement));

  // No balance file yet: nothing earned.
  w.wall->getCurrencyBalance();
  // Lets the first answer arrive before the file exists, which keeps the balances 0 and 30 apart
  // in the list.
  w.world.advance(0.05);
  writeText(w.dir / DesktopOfferwall::kFileName, R"({"currency": "Lamps", "balance": 30})");
  w.wall->getCurrencyBalance();
  w.world.advance(0.05);
  // Showing the wall stands for a completed offer of 10 Lamps.
  w.wall->showContent(placement);
  // Showing uses the content up at once, before the shown and dismissed events; another show would
  // need a new request.
  EXPECT_FALSE(w.wall->isContentReady(*placement));
  w.world.advance(0.05);
  w.wall->getCurrencyBalance();
  w.world.advance(0.05);
  // The last balance is the 30 from the file plus the 10 earned by the show.
  EXPECT_EQ(w.calls, (Calls{"connected", "ready Offerwall", "balance Lamps 0", "balance Lamps 30", "shown Offerwall",
                            "dismissed Offerwall", "balance Lamps 40"}));
}

TEST(DesktopOfferwall, FailuresAreReportedNotFatal) {
  Settings::Desktop d;
  d.offerwallConnects = false;
  Wall w(d);
  engine::LogCapture log;
  w.wall->start();
  w.world.advance(1.1);
  EXPECT_FALSE(w.wall->isConnected());
  auto p = w.wall->createPlacement("Offerwall");
  w.wall->requestContent(p);
  w.wall->getCurrencyBalance();
  w.world.advance(0.6);
  // The content was requested first, yet the balance failure comes first: that answer needs less
  // time than a content request.
  EXPECT_EQ(w.calls, (Calls{"connect failed: the service refused the connection", "balance failed",
                            "request failed Offerwall: not connected"}));
  EXPECT_EQ(log.count("connection failed"), 1);
}

TEST(DesktopOfferwall, BrokenBalanceFileFailsTheRequestAndIsLeftAlone) {
  // In turn the balance file is cut short, holds a negative balance, holds text for a number, and
  // lacks the currency.
  for (const char* text : {"{\"currency\": \"Lamps\", \"balance\": ", R"({"currency": "Lamps", "balance": -3})",
                           R"({"currency": "Lamps", "balance": "many"})", R"({"balance": 3})"}) {
    SCOPED_TRACE(text);
    Wall w;
    writeText(w.dir / DesktopOfferwall::kFileName, text);
    w.wall->start();
    w.world.advance(1.1);
    // Opened after connecting, so that messages from the start are not counted below.
    engine::LogCapture log;
    w.wall->getCurrencyBalance();
    auto p = w.wall->createPlacement("Offerwall");
    w.wall->requestContent(p);
    w.world.advance(0.6);
    // Showing would normally credit the balance. With an unreadable file it must not write a fresh
    // one over it.
    w.wall->showContent(p);
    w.world.advance(0.05);
    EXPECT_EQ(std::count(w.calls.begin(), w.calls.end(), "balance failed"), 1);
    EXPECT_GE(log.count("offerwall: "), 2);
    // Compares the first ten characters of the first line, such as {"currency for the first text.
    EXPECT_EQ(services_test::readLines(w.dir / DesktopOfferwall::kFileName).front().substr(0, 10),
              std::string(text).substr(0, 10));
  }
}
