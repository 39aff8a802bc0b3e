/*
 * Simulates an offerwall service with timers and a balance file. start() sets connected_ after a
 * delay; requestContent() needs that connection when its own delay ends and then marks the
 * placement ready; showContent() uses up that mark, credits the balance and reports the dismissal.
 * Apart from onContentShow, events are raised from scheduled callbacks, which later() drops once
 * the service is gone. The balance is read from the file each time, not cached.
 */
#include "engine/services/offerwall.h"

#include <limits>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/settings.h"

namespace engine {

namespace {
constexpr double kConnectSeconds = 1;
constexpr double kContentSeconds = 0.5;
}  // namespace

DesktopOfferwall::DesktopOfferwall(Context& ctx) : ctx_(ctx), file_(dataFolders().writable / kFileName) {}

template <class F>
void DesktopOfferwall::later(double seconds, F fn) {
  // shared_from_this() throws without a shared_ptr owner, so start() cannot be called from the
  // constructor.
  std::weak_ptr<DesktopOfferwall> weak = shared_from_this();
  ctx_.scheduler().after(nullptr, static_cast<float>(seconds), [weak, fn = std::move(fn)]() mutable {
    if (auto self = weak.lock()) fn(*self);
  });
}

void DesktopOfferwall::start() {
  later(kConnectSeconds, [](DesktopOfferwall& self) {
    if (!settings().desktop.offerwallConnects) {
      logError("offerwall: connection failed (desktop.offerwallConnects is off)");
      self.onConnectFailure.invoke("the service refused the connection");
      return;
    }
    self.connected_ = true;
    logInfo("offerwall: connected");
    self.onConnectSuccess.invoke();
  });
}

std::shared_ptr<OfferwallPlacement> DesktopOfferwall::createPlacement(const std::string& name) {
  return std::make_shared<OfferwallPlacement>(name);
}

void DesktopOfferwall::requestContent(const std::shared_ptr<OfferwallPlacement>& p) {
  if (!p) return;
  later(kContentSeconds, [p](DesktopOfferwall& self) {
    // Tested when the delay ends, not at the call: with the connection made at 1 s, a request at
    // 0.2 s fails at 0.7 s, while one at 0.6 s succeeds at 1.1 s.
    if (!self.connected_) {
      self.onRequestFailure.invoke(*p, "not connected");
      return;
    }
    // On a first request contentReady is still false for listeners of this event and true for
    // those of onContentReady.
    self.onRequestSuccess.invoke(*p);
    p->contentReady = true;
    self.onContentReady.invoke(*p);
  });
}

void DesktopOfferwall::showContent(const std::shared_ptr<OfferwallPlacement>& p) {
  if (!p || !p->contentReady || !connected_) {
    logWarning("offerwall: show of {} ignored: no content ready", p ? p->name() : std::string("(none)"));
    return;
  }
  // One mark allows one showing. It is cleared before the event, so a listener that calls
  // showContent() again is ignored.
  p->contentReady = false;
  onContentShow.invoke(*p);
  // The player completes an offer and comes back.
  later(0, [p](DesktopOfferwall& self) {
    auto b = self.readBalance();
    int earned = settings().desktop.offerwallPerShow;
    // A balance in another currency is left as it is, without a log line.
    if (b && b->currency == settings().desktop.offerwallCurrency && earned > 0) {
      Balance next = *b;
      // Compared before adding because the sum could overflow: with 10 earned, 2147483640 is above
      // 2147483637 and becomes 2147483647.
      next.balance = b->balance > std::numeric_limits<int>::max() - earned ? std::numeric_limits<int>::max()
                                                                            : b->balance + earned;
      if (Status st = self.writeBalance(next); !st) logError("offerwall: {}", st.error);
    } else if (!b) {
      logError("offerwall: {}", b.error());
    }
    // Raised even when the credit failed, and after the write, so a listener that asks for the
    // balance gets the new one.
    self.onContentDismiss.invoke(*p);
  });
}

void DesktopOfferwall::getCurrencyBalance() {
  later(0, [](DesktopOfferwall& self) {
    if (!self.connected_) {
      self.onBalanceFailed.invoke("not connected");
      return;
    }
    auto b = self.readBalance();
    if (!b) {
      logError("offerwall: {}", b.error());
      self.onBalanceFailed.invoke(b.error());
      return;
    }
    self.onBalance.invoke(b->currency, b->balance);
  });
}

Result<DesktopOfferwall::Balance> DesktopOfferwall::readBalance() const {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return Balance{settings().desktop.offerwallCurrency, 0};
  auto doc = loadJsonFile(file_);
  if (!doc) return Result<Balance>::failure(doc.error());
  JsonView view(*doc, file_.string());
  auto currency = view.string("currency");
  if (!currency) return Result<Balance>::failure(currency.error());
  auto balance = view.integer("balance");
  if (!balance) return Result<Balance>::failure(balance.error());
  if (*balance < 0 || *balance > std::numeric_limits<int>::max())
    return Result<Balance>::failure(fmt::format("{}: balance {} out of range", file_.string(), *balance));
  return Balance{*currency, static_cast<int>(*balance)};
}

Status DesktopOfferwall::writeBalance(const Balance& b) const {
  Json doc{{"currency", b.currency}, {"balance", b.balance}};
  return writeFileAtomic(file_, doc.dump(2) + "\n");
}

}  // namespace engine
