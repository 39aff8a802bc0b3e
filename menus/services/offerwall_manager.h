#pragma once

#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/services/offerwall.h"

// Connects the game to the offerwall service: prepares the placement
// "Offerwall", polls the "Lamps" balance every 300 s (and on every return
// to the app) and pays newly earned Lamps out as coins one for one,
// remembering how many it has paid.
class OfferwallManager {
 public:
  static constexpr const char* kPlacementName = "Offerwall";
  static constexpr const char* kCurrency = "Lamps";
  static constexpr const char* kWithdrawnKey = "TotalWithdrawnOfferwallCredits";
  static constexpr float kPollSeconds = 300;

  // None until the service has connected.
  static std::shared_ptr<engine::OfferwallPlacement>& offerwallPlacement();
  static engine::Event<>& OnOfferwallReady();
  static int TotalWithdrawnOfferwallCredits();
  static void TotalWithdrawnOfferwallCredits(int value);

  static void Init();
  static void GetNewCoins();
  static bool IsOfferwallReady();
  static void ShowOfferwall();

  // The balance answer: pays what is new in Lamps.
  static void HandleBalance(const std::string& currencyName, int balance);

 private:
  static void InitializePlacements();
};

// Kept for the scenes that hold one: it does nothing.
class AdManager {
 public:
  AdManager() = default;
};
