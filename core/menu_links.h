#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/localization/language.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/services/local_notifications.h"
#include "engine/services/remote_config.h"
#include "engine/time/task.h"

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

// --- Start-up, pause and resume, adverts -----------------------------------
// The panels that receive an advert's reward or open a gift, and the menus'
// controllers that start-up and resume call. None is there by default: the
// core then does without (no reward, no offer, no call).

class BonusPanelLink {
 public:
  virtual ~BonusPanelLink() = default;
  virtual void AdWatched() = 0;
};

// The daily gift and the notification gift popups.
class GiftPanelLink {
 public:
  virtual ~GiftPanelLink() = default;
  virtual void Open() = 0;
  virtual void GiveGift(bool doubled) = 0;
};

class WheelPanelLink {
 public:
  virtual ~WheelPanelLink() = default;
  virtual void Spin() = 0;
};

class NotificationControllerLink {
 public:
  virtual ~NotificationControllerLink() = default;
  virtual void Init() {}
  // Cancels and reschedules the local notifications.
  virtual void SetNotification() {}
  virtual void SetBulbGiftNotification() {}
  // The record of the notification that opened the app or brought it back,
  // if any.
  virtual std::optional<engine::NotificationCallback> GetNotificationCallbackData() { return std::nullopt; }
};

class RemoteConfigControllerLink {
 public:
  virtual ~RemoteConfigControllerLink() = default;
  virtual void Init() {}
  // Raised once per completed fetch of the first service.
  engine::Event<> OnInited;
};

class CloudConfigControllerLink {
 public:
  virtual ~CloudConfigControllerLink() = default;
  // Registers the defaults with the second service and starts its fetch.
  virtual engine::Task<engine::ConfigFetchResult> Init() = 0;
};

class OfferwallManagerLink {
 public:
  virtual ~OfferwallManagerLink() = default;
  virtual void Init() {}
  virtual void GetNewCoins() {}
};

class SettingsPanelLink {
 public:
  virtual ~SettingsPanelLink() = default;
  virtual bool IsNotificationsOn() const = 0;
};

// A panel of some scene, reached through a weak handle: once its component
// is destroyed (its scene unloaded) it reads as absent.
template <class I>
class PanelLink {
 public:
  // panel is a component implementing I; null clears the link.
  template <class T>
  void set(T* panel) {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<I, T>);
    handle_ = engine::Handle<engine::Component>(static_cast<engine::Component*>(panel));
    iface_ = panel;
  }
  void reset() {
    handle_.reset();
    iface_ = nullptr;
  }
  I* get() const { return handle_ ? iface_ : nullptr; }

 private:
  engine::Handle<engine::Component> handle_;
  I* iface_ = nullptr;
};

// The links of the current context. A null registration means the default
// (or, for the panels and controllers above, absence).
struct MenuLinks {
  std::shared_ptr<RemoteSettingsLink> remoteSettings;
  std::shared_ptr<GiftPanelsLink> giftPanels;
  std::shared_ptr<PopupsLink> popups;

  // Start-up, pause and resume, adverts.
  PanelLink<BonusPanelLink> bonusPanel;
  PanelLink<GiftPanelLink> dailyGiftPanel;
  PanelLink<GiftPanelLink> notificationBulbGiftPanel;
  PanelLink<WheelPanelLink> wheelPanel;
  std::shared_ptr<NotificationControllerLink> notificationController;
  std::shared_ptr<RemoteConfigControllerLink> remoteConfigController;
  std::shared_ptr<CloudConfigControllerLink> cloudConfigController;
  std::shared_ptr<OfferwallManagerLink> offerwallManager;
  std::shared_ptr<SettingsPanelLink> settingsPanel;

  static MenuLinks& current();
  static const RemoteSettingsLink& remote();
  static const GiftPanelsLink& gifts();
  static PopupsLink& popupsLink();
};

bool containsLanguage(const std::vector<Language>& list, Language l);
