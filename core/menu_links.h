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

// Where a rewarded advert of type normal was asked for; its name is sent.
enum class WatchAdSource : int { c_rewarded_shop_close = 0, c_rewarded_play_screen = 1, c_rewarded_end_screen = 2 };

// The popups whose static isOpened flag swallows the back key.
enum class Popup : int { ShowHintPanel, ShowHint2Panel, WatchAdPanel, GiftPanel, SkipLevelPanel, SelectLanguagePanel };
inline constexpr int kPopupCount = 6;

// What the scene flow reads of the popups and the shop.
class PopupsLink {
 public:
  virtual ~PopupsLink() = default;
  // The popup's static isOpened flag.
  virtual bool isOpened(Popup) const { return false; }
  // The shop screen's flag: the next opened level offers the watch-ad popup.
  virtual bool shopOpenedShowAd() const { return false; }
  virtual void clearShopOpenedShowAd() {}
  // Opens the watch-ad popup on its instance; false when it has none.
  virtual bool openWatchAdPanel(WatchAdSource) { return false; }
};

// The links of the current context. A null registration means the default.
struct MenuLinks {
  std::shared_ptr<RemoteSettingsLink> remoteSettings;
  std::shared_ptr<GiftPanelsLink> giftPanels;
  std::shared_ptr<PopupsLink> popups;

  static MenuLinks& current();
  static const RemoteSettingsLink& remote();
  static const GiftPanelsLink& gifts();
  static PopupsLink& popupsLink();
};

bool containsLanguage(const std::vector<Language>& list, Language l);
