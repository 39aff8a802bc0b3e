#pragma once

#include <string>
#include <vector>

#include "core/game_manager/story.h"
#include "core/localization/language.h"
#include "core/menu_links.h"
#include "engine/reflect/asset_ref.h"
#include "menus/level_ui/popup_panel.h"
#include "menus/level_ui/popup_styles.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

// The once-a-day gift the player opens from the level's gift button: 20
// coins, or a come-back-tomorrow note within a day of the last opening.
class GiftPanel final : public PopupShape<GiftPanel> {
 public:
  static constexpr int cost = 20;
  static constexpr const char* kLastGiftTimeKey = "lastGiftTime";

  engine::Handle<engine::GameObject> comeBackTomorrow;
  engine::Handle<engine::Image> bgImage;
  engine::SpriteRef spriteOpened;
  engine::SpriteRef spriteNormal;
  engine::Handle<engine::GameObject> particles;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Button> skipButton;
  engine::Handle<engine::GameObject> content;
  engine::Handle<engine::GameObject> giftUp;
  engine::Handle<engine::GameObject> giftDown;
  engine::Handle<engine::Label> costTextField;

  GiftPanel() : PopupShape(popup_styles::GiftPanel) {}

  // No stored opening, or the last one more than 24 hours ago.
  static bool CanOpenGift();

  void Awake() override;
  void Start() override;
  void Open();
  void Close() override;

 private:
  void Take();
};

// What the daily and the third-day gift popups share: one live copy (a
// second removes its object), linked on the menu links as it becomes the
// instance, and one payment per showing: an offer repeated while a showing
// is on changes nothing, and a reward that comes after the gift was given
// (an advert watched after a plain claim) pays nothing more.
template <class Self>
class OfferedGiftPanel : public PopupShape<Self>, public GiftPanelLink {
 public:
  engine::Handle<engine::GameObject> particles;
  engine::Handle<engine::Button> claimButton;
  engine::Handle<engine::Button> adButton;
  engine::Handle<engine::Label> costTextField;

  static std::vector<Language> supportedLanguages() { return GiftPanelsLink::giftLanguages(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Open() final;
  void GiveGift(bool isDouble) final;
  void Close() override;

  // Between an Open and the Close that ends it.
  bool showing() const { return showing_; }
  // The gift of this showing has been given (or is on its way).
  bool given() const { return given_; }

 protected:
  explicit OfferedGiftPanel(PopupStyle style) : PopupShape<Self>(style) {}
  // The popup's own parts of Open and GiveGift.
  virtual void opening() = 0;
  virtual void giving(int amount) = 0;
  // A popup destroyed while its gift was offered and not given.
  virtual void lostUnclaimed() {}
  // The advert button was pressed; the advert is asked for next.
  virtual void advertAsked() {}
  // Counts the showings, so a late callback can tell it belongs to an
  // earlier one.
  int showingNumber() const { return showingNumber_; }
  // The pulse of the advert button (id: the button).
  void pulseAdButton();
  void showAdButtonIfReady();

 private:
  bool showing_ = false;
  bool given_ = false;
  bool copy_ = false;
  int showingNumber_ = 0;
};

// The daily gift the game offers by itself: 20 coins, 40 with an advert;
// while an advert is ready the plain claim is held back for 2 s.
class DailyGiftPanel final : public OfferedGiftPanel<DailyGiftPanel> {
 public:
  static constexpr int cost = 20;
  static constexpr float kHoldBackSeconds = 2;
  static constexpr const char* kClaimedNormal = "c_daily_gift_claimed_normal";
  static constexpr const char* kClaimedWithAd = "c_daily_gift_claimed_with_rewarded";
  static constexpr RewardedType kAdvert = RewardedType::daily;

  engine::AudioClipRef coinPopPopAudio;
  engine::Handle<engine::Image> claimButtonImage;
  engine::Handle<engine::Label> claimButtonText;
  engine::Handle<engine::Label> claimButtonText2;
  engine::Handle<engine::GameObject> pack;
  engine::Handle<engine::GameObject> coinPop;

  DailyGiftPanel() : OfferedGiftPanel(popup_styles::DailyGiftPanel) {}

 private:
  void opening() override;
  void giving(int amount) override;
  void advertAsked() override;
  void setClaimColours(float alpha);
  // Makes the plain claim pressable, fading its colours in.
  void freeClaim();
};

// The third-day gift, announced by a notification: 25 coins, 50 with an
// advert; its title goes round four texts.
class NotificationBulbGiftPanel final : public OfferedGiftPanel<NotificationBulbGiftPanel> {
 public:
  static constexpr int cost = 25;
  static constexpr const char* kClaimedNormal = "c_day3_gift_claimed_normal";
  static constexpr const char* kClaimedWithAd = "c_day3_gift_claimed_with_rewarded";
  static constexpr RewardedType kAdvert = RewardedType::notif;
  static constexpr const char* kTitleLoopKey = "day3_gift_text_loop_val";

  engine::Handle<engine::GameObject> box;
  engine::Handle<engine::GameObject> giftUp;
  engine::Handle<engine::GameObject> giftDown;
  engine::Handle<engine::Label> titleField;

  NotificationBulbGiftPanel() : OfferedGiftPanel(popup_styles::NotificationBulbGiftPanel) {}

  // This opening's title; the next opening shows the next of the four.
  std::string GetTitleText();
  // The title and the text the next opening will show, for its notification.
  static std::string GetNotifTitle();
  static std::string GetNotifText();

  void Close() override;

 private:
  void opening() override;
  void giving(int amount) override;
  void lostUnclaimed() override;
};
