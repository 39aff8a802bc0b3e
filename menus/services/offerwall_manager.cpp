/*
 * Pays out the part of a service balance that has not been paid yet, and keeps content for one
 * placement requested. Init puts the handlers on the service; once it is connected,
 * InitializePlacements creates the placement, requests its content and starts the poll. A poll
 * step only asks for the balance: the answer arrives through onBalance at HandleBalance, which
 * pays the difference from the stored total. Placement, ready event and poll flag share one state
 * per context, while the paid total lives in the preferences.
 */
#include "menus/services/offerwall_manager.h"

#include <algorithm>
#include <limits>

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "engine/context/context.h"
#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "engine/services/services.h"
#include "engine/time/scheduler.h"

namespace {

struct OfferwallState {
  std::shared_ptr<engine::OfferwallPlacement> placement;
  engine::Event<> onReady;
  // The service our handlers are on, so a second Init does not add them twice.
  std::weak_ptr<engine::Offerwall> handled;
  // Set when the poll starts and not cleared here, so preparing the placement again after another
  // connect does not start a second poll.
  bool polling = false;
};

engine::ContextStatic<OfferwallState> g_state;

engine::Offerwall* service() { return engine::services().offerwall.get(); }

// Owned by the game manager, so the poll lives as long as the game.
engine::Routine poll() {
  while (true) {
    // The request comes before the wait, so the first balance is asked for without a delay of 300
    // s.
    OfferwallManager::GetNewCoins();
    co_await engine::WaitSeconds{OfferwallManager::kPollSeconds};
  }
}

}  // namespace

std::shared_ptr<engine::OfferwallPlacement>& OfferwallManager::offerwallPlacement() { return g_state->placement; }
engine::Event<>& OfferwallManager::OnOfferwallReady() { return g_state->onReady; }

int OfferwallManager::TotalWithdrawnOfferwallCredits() { return engine::preferences().getInt(kWithdrawnKey, 0); }
void OfferwallManager::TotalWithdrawnOfferwallCredits(int value) { engine::preferences().setInt(kWithdrawnKey, value); }

void OfferwallManager::Init() {
  engine::logInfo("offerwall: init");
  std::shared_ptr<engine::Offerwall> wall = engine::services().offerwall;
  if (!wall) {
    engine::logWarning("offerwall: no offerwall service");
    return;
  }
  OfferwallState& s = g_state;
  // An expired service locks to null, which differs from the non-null wall, so a replacement
  // service gets handlers of its own.
  if (s.handled.lock() == wall) return;
  s.handled = wall;
  // Our handlers carry one key each, to be found again.
  auto key = [&s](std::uintptr_t n) { return engine::ListenerKey::of(&s, n); };

  // A service that is connected by now is prepared directly; otherwise the work waits for the
  // success event.
  if (wall->isConnected())
    InitializePlacements();
  else {
    wall->onConnectSuccess.addListener(key(1), [] { InitializePlacements(); });
    wall->onConnectFailure.addListener(key(2), [](const std::string& error) {
      engine::logError("offerwall: connection failed: {}", error);
    });
  }
  wall->onRequestSuccess.addListener(key(3), [](engine::OfferwallPlacement& p) {
    engine::logInfo("HandlePlacementRequestSuccess! {}", p.name());
  });
  wall->onRequestFailure.addListener(key(4), [](engine::OfferwallPlacement& p, const std::string& error) {
    engine::logInfo("HandlePlacementRequestFailure! {} error {}", p.name(), error);
  });
  wall->onContentReady.addListener(key(5), [](engine::OfferwallPlacement& p) {
    engine::logInfo("PLACEMENT IS READY! {}", p.name());
    // Compares addresses, so content for a placement that has since been replaced does not raise
    // the ready event.
    if (offerwallPlacement().get() == &p) OnOfferwallReady().invoke();
  });
  wall->onContentShow.addListener(key(6), [](engine::OfferwallPlacement& p) {
    engine::logInfo("HandlePlacementContentShow! {}", p.name());
  });
  wall->onContentDismiss.addListener(key(7), [](engine::OfferwallPlacement& p) {
    engine::logInfo("HandlePlacementContentDismiss! {}", p.name());
  });
  wall->onBalance.addListener(key(8), [](const std::string& currency, int balance) { HandleBalance(currency, balance); });
  wall->onBalanceFailed.addListener(key(9), [](const std::string& error) {
    engine::logWarning("offerwall: balance failed: {}", error);
  });
}

void OfferwallManager::InitializePlacements() {
  engine::logInfo("offerwall: preparing the placements");
  engine::Offerwall* wall = service();
  if (!wall) return;
  // Assigns through the returned reference, so a repeated call replaces the placement that
  // IsOfferwallReady and ShowOfferwall use.
  offerwallPlacement() = wall->createPlacement(kPlacementName);
  wall->requestContent(offerwallPlacement());

  OfferwallState& s = g_state;
  if (s.polling) return;
  // Without a game manager the flag stays false, and a later call can still start the poll.
  GameManager* gm = GameManager::instance();
  if (!gm) {
    engine::logWarning("offerwall: no game manager to run the credit poll on");
    return;
  }
  s.polling = true;
  gm->context().scheduler().start(gm, poll());
}

void OfferwallManager::GetNewCoins() {
  if (engine::Offerwall* wall = service()) wall->getCurrencyBalance();
}

bool OfferwallManager::IsOfferwallReady() {
  engine::Offerwall* wall = service();
  auto& p = offerwallPlacement();
  return wall && p && wall->isContentReady(*p);
}

void OfferwallManager::ShowOfferwall() {
  engine::Offerwall* wall = service();
  auto& p = offerwallPlacement();
  if (!wall || !p) {
    engine::logWarning("offerwall: not connected; nothing to show");
    return;
  }
  wall->showContent(p);
  // Requested again right after showing, so that the next opening has content of its own to wait
  // for.
  wall->requestContent(p);
}

void OfferwallManager::HandleBalance(const std::string& currencyName, int balance) {
  engine::logInfo("offerwall: {} balance {}", currencyName, balance);
  if (currencyName != kCurrency) return;
  int withdrawn = TotalWithdrawnOfferwallCredits();
  // The balance is treated as a running total: with 120 reported and 80 already paid, 40 are new.
  // A balance equal to or below the paid total gives zero or less and pays nothing. The
  // subtraction is done in 64 bits so it cannot overflow.
  long long fresh = static_cast<long long>(balance) - withdrawn;
  engine::logInfo("NEW CREDITS: {}", fresh);
  if (fresh <= 0) return;
  GameManager* gm = GameManager::instance();
  if (!gm) {
    // Not paid and not counted: the next poll pays it.
    engine::logWarning("offerwall: no game manager to pay {} coins to", fresh);
    return;
  }
  // The coins and the running total land together or not at all, so a kill
  // between the two never pays the same Lamps twice.
  auto& prefs = engine::preferences();
  auto batch = prefs.batch();
  // The sum is 64-bit because fresh is, and it is capped at the largest int before the cast, so a
  // huge payout cannot wrap to a negative number of coins.
  gm->coins(static_cast<int>(std::min<long long>(gm->coins() + fresh, std::numeric_limits<int>::max())));
  // Stores the whole balance, not the 40 just paid: if 120 is reported again, the difference is 0.
  TotalWithdrawnOfferwallCredits(balance);
  if (!batch.commit()) engine::logError("offerwall: the payout of {} coins could not be stored", fresh);
}
