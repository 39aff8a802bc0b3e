#pragma once

#include <memory>
#include <vector>

#include "core/localization/language.h"

// The few things the core reads of the menus. The core declares them here
// with the values the game ships with; the menus register their own
// implementations on the context when they start. Until then (and in the
// core's tests) the defaults serve.

// Values that remote configuration may override.
class RemoteSettingsLink {
 public:
  virtual ~RemoteSettingsLink() = default;
  // Share of players (0..100) who may see the cross-promotion at all.
  virtual int showCrossPromoRatio() const { return 20; }
  // First level index at which it may be shown.
  virtual int showCrossPromoAfterLevel() const { return 5; }
  // Every how many levels after that (0: only once, -1: at every level).
  virtual int showCrossPromoEveryXLevels() const { return 3; }
  // The level after which the rating scene is offered.
  virtual int rateAfterLevel() const { return 4; }
};

// The languages the gift popups are offered in.
class GiftPanelsLink {
 public:
  virtual ~GiftPanelsLink() = default;
  virtual std::vector<Language> dailyGiftLanguages() const { return giftLanguages(); }
  virtual std::vector<Language> notificationBulbGiftLanguages() const { return giftLanguages(); }

  // Every language but CNS, CNT and HI.
  static std::vector<Language> giftLanguages();
};

// The links of the current context. A null registration means the default.
struct MenuLinks {
  std::shared_ptr<RemoteSettingsLink> remoteSettings;
  std::shared_ptr<GiftPanelsLink> giftPanels;

  static MenuLinks& current();
  static const RemoteSettingsLink& remote();
  static const GiftPanelsLink& gifts();
};

bool containsLanguage(const std::vector<Language>& list, Language l);
