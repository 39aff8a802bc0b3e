#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/platform/result.h"

namespace engine {

class Context;

// A named placement of the offerwall service.
class OfferwallPlacement {
 public:
  explicit OfferwallPlacement(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool contentReady = false;  // set by the service

 private:
  std::string name_;
};

// The offerwall: connection, placements and the virtual-currency balance.
// Every notification arrives on the frame thread.
class Offerwall {
 public:
  virtual ~Offerwall() = default;
  virtual bool isConnected() const = 0;
  virtual std::shared_ptr<OfferwallPlacement> createPlacement(const std::string& name) = 0;
  virtual void requestContent(const std::shared_ptr<OfferwallPlacement>& p) = 0;
  virtual bool isContentReady(const OfferwallPlacement& p) const { return p.contentReady; }
  virtual void showContent(const std::shared_ptr<OfferwallPlacement>& p) = 0;
  // Answered by onBalance or onBalanceFailed.
  virtual void getCurrencyBalance() = 0;

  Event<> onConnectSuccess;
  Event<const std::string&> onConnectFailure;
  Event<OfferwallPlacement&> onRequestSuccess;
  Event<OfferwallPlacement&, const std::string&> onRequestFailure;
  Event<OfferwallPlacement&> onContentReady;
  Event<OfferwallPlacement&> onContentShow;
  Event<OfferwallPlacement&> onContentDismiss;
  Event<const std::string&, int> onBalance;  // currency name, balance
  Event<const std::string&> onBalanceFailed;
};

// The desktop's offerwall connects a moment after start (unless the settings
// say it fails) and keeps the currency balance in a file of the data folder,
// {"currency": NAME, "balance": N}, NAME the product's currency
// (desktop.offerwallCurrency); each showing of the wall stands for a
// completed offer and adds desktop.offerwallPerShow to it. A broken
// balance file fails the balance request; it is never overwritten.
class DesktopOfferwall : public Offerwall, public std::enable_shared_from_this<DesktopOfferwall> {
 public:
  static constexpr const char* kFileName = "offerwall_balance.json";

  explicit DesktopOfferwall(Context& ctx);
  // Starts the connection (the real SDK connects at app start).
  void start();

  bool isConnected() const override { return connected_; }
  std::shared_ptr<OfferwallPlacement> createPlacement(const std::string& name) override;
  void requestContent(const std::shared_ptr<OfferwallPlacement>& p) override;
  void showContent(const std::shared_ptr<OfferwallPlacement>& p) override;
  void getCurrencyBalance() override;

  struct Balance {
    std::string currency;
    int balance = 0;
  };
  // The stand-in balance: none stored reads as 0 Lamps.
  Result<Balance> readBalance() const;
  Status writeBalance(const Balance& b) const;

 private:
  template <class F>
  void later(double seconds, F fn);

  Context& ctx_;
  std::filesystem::path file_;
  bool connected_ = false;
};

}  // namespace engine
