/*
 * Checks how the offerwall's balance becomes coins, when the balance is asked for, and when the
 * wall counts as ready. The wall reports a total, not what is new, so the manager keeps the sum
 * already paid in the preferences and pays only the difference. The tests play the wall through a
 * fake: they connect it, answer balances, and count the requests the manager makes.
 */
#include "menus/services/offerwall_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager/game_manager.h"
#include "engine/prefs/store.h"
#include "menus/services/services_fixture.h"

namespace {

using services_test::gameAssets;

// A started game whose hub has started the offerwall manager.
struct Started {
  // The game must be declared before the wall, because the reference is taken from the game's
  // services while the members are being set up.
  harness::Game game{gameAssets()};
  engine::doubles::FakeOfferwall& wall = *game.services().offerwall;
  Started() {
    game.loadScene("Loading");
    game.frames(1);
  }
  int coins() { return game.gameManager().coins(); }
};

// Paid is the balance less the total so far, and never below zero: 45 - 30 pays 15. A drop to 10
// pays nothing and leaves the total at 45, so a later 50 pays only 5. Other currencies change
// neither.
TEST(OfferwallManager, NewLampsArePaidOnceAsCoins) {
  Started s;
  s.wall.connect(true);
  struct Step {
    const char* name;
    const char* currency;
    int balance;
    int paid;       // coins added by this answer
    int withdrawn;  // the running total after it
  } steps[] = {
      {"30 earned", "Lamps", 30, 30, 30},
      {"the same 30 again", "Lamps", 30, 0, 30},
      {"45: 15 new", "Lamps", 45, 15, 45},
      {"a lower balance (a reset account)", "Lamps", 10, 0, 45},
      {"another currency", "Gems", 500, 0, 45},
      {"back above the total", "Lamps", 50, 5, 50},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    int before = s.coins();
    s.wall.answerBalance(step.currency, step.balance);
    EXPECT_EQ(s.coins() - before, step.paid);
    EXPECT_EQ(OfferwallManager::TotalWithdrawnOfferwallCredits(), step.withdrawn);
    // Both are in the store, as one write.
    EXPECT_EQ(engine::preferences().getInt("coins"), s.coins());
    EXPECT_EQ(engine::preferences().getInt("TotalWithdrawnOfferwallCredits"), step.withdrawn);
  }
}

TEST(OfferwallManager, PaidLampsStayPaidAtTheNextStart) {
  // Declared outside the lambda so that the folder outlives both games. The first game is gone
  // before the second starts, so the paid total can reach it only through the stored data.
  harness::TempFolder data("data");
  // One start of the same installation, answered with 30 Lamps.
  auto startAndAnswer = [&] {
    harness::GameOptions o = gameAssets();
    o.dataFolder = data.path();
    harness::Game game(o);
    game.loadScene("Loading");
    game.frames(1);
    game.services().offerwall->connect(true);
    game.services().offerwall->answerBalance("Lamps", 30);
    return game.gameManager().coins();
  };
  int coins = startAndAnswer();
  // The first start pays the 30. The second finds 30 already withdrawn and pays 0, so the coins
  // are equal.
  EXPECT_EQ(startAndAnswer(), coins);
}

TEST(OfferwallManager, TheBalanceIsPolledEvery300SecondsAndOnResume) {
  Started s;
  EXPECT_EQ(s.wall.balanceRequests, 0) << "no poll before the connection";
  s.wall.connect(true);
  ASSERT_EQ(s.wall.placements.size(), 1u);
  EXPECT_EQ(s.wall.placements[0]->name(), "Offerwall");
  EXPECT_EQ(s.wall.requested.size(), 1u);
  // Connecting asks for the balance at once; the 300 seconds run from there.
  EXPECT_EQ(s.wall.balanceRequests, 1);
  s.game.advance(299);
  EXPECT_EQ(s.wall.balanceRequests, 1);
  // 299 s and 2 s make 301 s, just past the interval.
  s.game.advance(2);
  EXPECT_EQ(s.wall.balanceRequests, 2);
  // The poll runs on the hub: a scene change does not stop it.
  s.game.loadScene("StartScreen");
  s.game.advance(300);
  EXPECT_EQ(s.wall.balanceRequests, 3);
  s.game.pause(true);
  s.game.pause(false);
  // Pause and resume together add one request, well before the next timed one is due.
  EXPECT_EQ(s.wall.balanceRequests, 4);
}

TEST(OfferwallManager, ReadinessShowingAndAFailedConnection) {
  {
    Started s;
    int ready = 0;
    OfferwallManager::OnOfferwallReady().addListener([&] { ++ready; });
    EXPECT_FALSE(OfferwallManager::IsOfferwallReady());
    s.wall.connect(true);
    // A connection is not enough: ready means that content for our own placement has arrived.
    EXPECT_FALSE(OfferwallManager::IsOfferwallReady());
    // Another placement's content says nothing about ours.
    s.wall.makeReady(s.wall.createPlacement("Other"));
    EXPECT_EQ(ready, 0);
    s.wall.makeReady(OfferwallManager::offerwallPlacement());
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(OfferwallManager::IsOfferwallReady());
    OfferwallManager::ShowOfferwall();
    EXPECT_EQ(s.wall.shows, 1);
    EXPECT_EQ(s.wall.requested.size(), 2u) << "asked again at once for the next showing";
  }
  {
    // A new game, so nothing of the connected wall above is left over.
    Started s;
    s.wall.connect(false, "no network");
    EXPECT_EQ(OfferwallManager::offerwallPlacement(), nullptr);
    EXPECT_FALSE(OfferwallManager::IsOfferwallReady());
    s.game.advance(301);
    EXPECT_EQ(s.wall.balanceRequests, 0) << "no poll";
  }
}

TEST(OfferwallManager, AWallConnectedBeforeInitIsPreparedAtOnce) {
  harness::Game game(gameAssets());
  // Connected before the manager starts, so the test raises no connection event. The manager has
  // to look at the state itself during its start.
  game.services().offerwall->connected = true;
  game.loadScene("Loading");
  game.frames(1);
  EXPECT_EQ(game.services().offerwall->placements.size(), 1u);
  EXPECT_EQ(game.services().offerwall->balanceRequests, 1);
}

}  // namespace
