/*
 * Implements three gift popups. GiftPanel is opened on request and pays once its 24 hours have
 * passed. The other two share OfferedGiftPanel, which tracks one showing at a time: Open starts
 * it, GiveGift settles it once, plain or doubled, and Close ends it. The base calls opening,
 * giving, advertAsked and lostUnclaimed at the points where the two panels differ. Delayed
 * callbacks check the showing's state or number, so that one left over from an earlier showing
 * does not act on a later one.
 */
#include "menus/rewards/gift_panels.h"

#include <fmt/format.h>

#include "core/extension_methods/extension_methods.h"
#include "core/extension_methods/prefs_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/clock.h"
#include "engine/prefs/store.h"
#include "engine/services/services.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/menu_support.h"

namespace {

using menu_support::logEvent;
using menu_support::playSound;

constexpr double kTicksPerHour = 3600.0 * static_cast<double>(engine::DateTime::kTicksPerSecond);

void show(const engine::Handle<engine::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

void interactable(const engine::Handle<engine::Button>& b, bool on) {
  if (b) b->setInteractable(on);
}

void setCost(const engine::Handle<engine::Label>& label, int amount) {
  if (label) Strings::SetText(*label, fmt::format("X {}", amount));
}

// The sound source on the popup's own object, when the scene gave it one.
void playOwnSource(engine::Component& panel) {
  if (auto* source = panel.gameObject().getComponent<engine::AudioSource>()) source->play();
}

void addCoins(int amount) {
  if (GameManager* gm = GameManager::instance()) gm->coins(gm->coins() + amount);
}

// False without a game manager as well, so the panels then fall back to the plain claim.
bool advertReady() {
  GameManager* gm = GameManager::instance();
  return gm && gm->IsRewardedReady();
}

// A missing key gives an empty string, without the warning that menu_support::setLocalisedText
// logs.
std::string text(const std::string& key) {
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

// The stored index of the next third-day title, 0 to 3 (anything else
// counts as 0).
int titleIndex() {
  int i = engine::preferences().getInt(NotificationBulbGiftPanel::kTitleLoopKey, 0);
  return i >= 0 && i < 4 ? i : 0;
}

// The core's link slot for an offered gift. Every type except DailyGiftPanel gets the bulb gift's
// slot, so a third offered panel would need a branch of its own.
template <class Self>
PanelLink<GiftPanelLink>& linkOf() {
  if constexpr (std::is_same_v<Self, DailyGiftPanel>) return MenuLinks::current().dailyGiftPanel;
  else return MenuLinks::current().notificationBulbGiftPanel;
}

}  // namespace

// --- GiftPanel ---------------------------------------------------------------

bool GiftPanel::CanOpenGift() {
  auto& prefs = engine::preferences();
  // No stored time means no gift was ever taken, so the first one is due at once.
  if (!prefs.hasKey(kLastGiftTimeKey)) return true;
  engine::Clock& clock = engine::clock();
  engine::DateTime last = PrefsExtended::GetDateTime(kLastGiftTimeKey, engine::DateTime::minValue());
  // Real hours, so a daylight-saving change does not make the day 23 or 25.
  auto since = static_cast<double>(clock.utcTicks() - engine::toUniversal(last, *clock.zone()).ticks());
  // Strictly more than 24 hours: at exactly 24 the gift is not due yet. A clock set back to before
  // the last gift gives a negative span, which is not due either.
  return since > 24 * kTicksPerHour;
}

void GiftPanel::Awake() {
  PopupShape::Awake();
  if (skipButton) skipButton->onClick().addListener([this] { Take(); }, this);
}

void GiftPanel::Start() {
  PopupPanel::Start();
  setCost(costTextField, cost);
}

void GiftPanel::Open() {
  setOpened(true);
  show(giftUp, true);
  show(giftDown, true);
  // One check decides both objects, so either the gift or the come-back note is shown, not both.
  bool can = CanOpenGift();
  show(content, can);
  show(comeBackTomorrow, !can);
  interactable(skipButton, true);
  slideIn();
  // Take may have left the opened picture on from an earlier gift.
  if (bgImage && spriteNormal) bgImage->setSprite(spriteNormal.name);
}

void GiftPanel::Take() {
  // The button is the card's; a tap that reached it with the gift not due
  // (the note showing) takes nothing.
  if (!CanOpenGift()) return;
  // Stops a second press during the opening animation; Open unlocks the button again.
  interactable(skipButton, false);
  if (anim) anim->play("giftopen");
  show(particles, true);
  playOwnSource(*this);
  addCoins(cost);
  if (bgImage && spriteOpened) bgImage->setSprite(spriteOpened.name);
  // From here CanOpenGift answers false for 24 hours, which makes a further Take return early and
  // the next Open show the note. The time is stored as local time and converted to universal time
  // when it is compared.
  PrefsExtended::SetDateTime(kLastGiftTimeKey, engine::clock().now());
  // The halves stay for a second so the opening animation can be seen; Open brings them back.
  ExtensionMethods::WaitAndDo(this, 1, [this] {
    show(giftUp, false);
    show(giftDown, false);
  });
}

void GiftPanel::Close() {
  setOpened(false);
  show(content, false);
  slideOut();
  if (anim) anim->play("giftclose");
}

// --- The offered gifts ---------------------------------------------------------

template <class Self>
void OfferedGiftPanel<Self>::Awake() {
  if (Self::instance() && Self::instance() != this) {
    // The copy's other callbacks may still run after destroy is asked for. Start, OnDestroy and
    // Open test this flag and return, so the copy leaves the first panel's instance and gift
    // alone.
    copy_ = true;
    this->context().destroy(this->gameObject());
    return;
  }
  PopupShape<Self>::Awake();
  // Done only after the copy check, so the link keeps pointing at the panel that stays.
  linkOf<Self>().set(static_cast<Self*>(this));
  if (claimButton)
    claimButton->onClick().addListener(
        [this] {
          GiveGift(false);
          logEvent(Self::kClaimedNormal);
        },
        this);
  if (adButton)
    adButton->onClick().addListener(
        [this] {
          // The pulse runs under the button's handle as its id, so this ends it once the button is
          // pressed.
          engine::tween::TweenSystem::current().kill(adButton);
          interactable(adButton, false);
          // Before the ask: an advert may end within it.
          advertAsked();
          if (GameManager* gm = GameManager::instance()) gm->ShowRewarded(Self::kAdvert);
          logEvent(Self::kClaimedWithAd);
        },
        this);
}

template <class Self>
void OfferedGiftPanel<Self>::Start() {
  if (copy_) return;
  PopupPanel::Start();
  setCost(costTextField, Self::cost);
}

template <class Self>
void OfferedGiftPanel<Self>::OnDestroy() {
  if (copy_) return;
  PopupShape<Self>::OnDestroy();
  // Only a gift that was offered and not yet given counts as lost; one already given or closed
  // needs nothing.
  if (showing_ && !given_) lostUnclaimed();
}

template <class Self>
void OfferedGiftPanel<Self>::Open() {
  if (copy_) return;
  // Offers come again at 2, 4, 8, 10 and 15 s: one showing per gift, or a
  // claim already made would be pressable again.
  if (showing_) {
    engine::logInfo("{}: already offered; the offer again changes nothing", this->name());
    return;
  }
  showing_ = true;
  given_ = false;
  // Delayed callbacks remember this number. One set during showing 3 finds 4 after the next offer
  // and does nothing.
  ++showingNumber_;
  if (this->started()) {
    opening();
    return;
  }
  // Offered as its scene loads, before its start would park it again.
  ExtensionMethods::WaitAndDo(this, 0, [this] {
    // The gift may have been closed or given in the frame between, and then it must not slide in.
    if (showing_ && !given_) opening();
  });
}

template <class Self>
void OfferedGiftPanel<Self>::GiveGift(bool isDouble) {
  // Claim and advert reward can both arrive for one gift. Whichever comes first is paid; the other
  // finds given_ set, or showing_ cleared by Close, and is refused.
  if (!showing_ || given_) {
    engine::logInfo("{}: {} gift came with none offered or after it was given; nothing paid", this->name(),
                    isDouble ? "a doubled" : "a");
    return;
  }
  given_ = true;
  engine::tween::TweenSystem::current().kill(adButton);
  interactable(claimButton, false);
  interactable(adButton, false);
  // If cost were 10, a plain claim would pay 10 and a doubled one 20; the label is changed to
  // match.
  int amount = isDouble ? 2 * Self::cost : Self::cost;
  setCost(costTextField, amount);
  show(particles, true);
  // Each panel pays in its own way: the bulb gift at once, the daily gift after its coin
  // animation.
  giving(amount);
}

template <class Self>
void OfferedGiftPanel<Self>::Close() {
  // Lets the next Open through; until then further offers are turned away.
  showing_ = false;
  this->setOpened(false);
  this->slideOut();
}

template <class Self>
void OfferedGiftPanel<Self>::pulseAdButton() {
  auto& tweens = engine::tween::TweenSystem::current();
  // Killed before it is started, or two endless pulses would work on the same scale.
  tweens.kill(adButton);
  if (!adButton) return;
  // Grows to 2.25 in a second and back, without end, until something kills this id.
  engine::tween::scale(adButton->transform(), 2.25f, 1)
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setId(adButton);
}

template <class Self>
void OfferedGiftPanel<Self>::showAdButtonIfReady() {
  if (adButton) adButton->gameObject().setActive(advertReady());
}

// The template's members are defined in this .cpp, so other translation units can link only
// against the instantiations made here. A new offered panel needs its own line.
template class OfferedGiftPanel<DailyGiftPanel>;
template class OfferedGiftPanel<NotificationBulbGiftPanel>;

// --- DailyGiftPanel --------------------------------------------------------------

void DailyGiftPanel::setClaimColours(float alpha) {
  if (claimButtonImage) claimButtonImage->setColor({1, 1, 1, alpha});
  for (auto* label : {claimButtonText.get(), claimButtonText2.get()})
    if (label) label->setColor({0, 0, 0, alpha});
}

void DailyGiftPanel::opening() {
  if (advertReady()) {
    // The plain claim waits 2 s in favour of the advert.
    interactable(claimButton, false);
    setClaimColours(0);
    interactable(adButton, true);
    // Kept by value: by the time the delay ends, another showing may have begun.
    int number = showingNumber();
    ExtensionMethods::WaitAndDo(this, kHoldBackSeconds, [this, number] {
      // A locked advert button means the advert was already asked for, and advertAsked then
      // decides when the plain claim is freed.
      if (number != showingNumber() || !adButton || !adButton->interactable()) return;
      freeClaim();
    });
  } else {
    interactable(claimButton, true);
    setClaimColours(1);
  }
  showAdButtonIfReady();
  pulseAdButton();
  slideIn();
  show(particles, false);
  // The coin starts at scale 0 and grows to 1 in giving.
  if (coinPop) coinPop->transform().setLocalScale({0, 0, 0});
}

void DailyGiftPanel::freeClaim() {
  // The hold-back timer and several advert events can all end up here. The first one unlocks the
  // claim, and the later ones find it interactable and return, so the fade does not restart.
  if (!showing() || given() || !claimButton || claimButton->interactable()) return;
  interactable(claimButton, true);
  using engine::tween::Ease;
  if (claimButtonImage) engine::tween::color(*claimButtonImage, {1, 1, 1, 1}, 1).setEase(Ease::Linear);
  for (auto* label : {claimButtonText.get(), claimButtonText2.get()})
    if (label) engine::tween::color(*label, {0, 0, 0, 1}, 1).setEase(Ease::Linear);
}

void DailyGiftPanel::advertAsked() {
  // Asked within the hold-back, the plain claim stays locked while the
  // advert runs. An advert that ends without its reward (closed early, or
  // never shown) would leave the popup with no button to press and no way
  // out, so its end frees the plain claim; a reward that comes later still
  // doubles an unclaimed gift.
  if (claimButton && claimButton->interactable()) return;
  int number = showingNumber();
  // The listeners sit on services that may outlive this panel, so they hold a handle and not a
  // bare pointer.
  engine::Handle<DailyGiftPanel> self(this);
  auto ended = [self, number] {
    if (self && self->showingNumber() == number) self->freeClaim();
  };
  GameManager* gm = GameManager::instance();
  // With no advert ready there may be no end event to wait for, so the claim is freed at once.
  if (!gm || !gm->IsRewardedReady()) {
    freeClaim();
    return;
  }
  // Both advert sources are listened to, as either may be the one that shows. A listener that
  // fires late is stopped by the showing number or by the checks in freeClaim.
  if (auto& ads = engine::services().adMediation) {
    ExtensionMethods::AddListenerOnce(ads->onRewardedVideoClosed, ended);
    ExtensionMethods::AddListenerOnce(ads->onShowFailed, [ended](const std::string&) { ended(); });
  }
  if (auto& ad = gm->fallbackRewardedAd) {
    ExtensionMethods::AddListenerOnce(ad->onClosed, ended);
    ExtensionMethods::AddListenerOnce(ad->onFailedToShow, [ended](const std::string&) { ended(); });
  }
}

void DailyGiftPanel::giving(int amount) {
  setOpened(true);
  // With a coin image the coins arrive about 2 s after the claim, one of waiting and one of
  // growing, and the popup closes at about 3 s. Without the image both come a second earlier.
  ExtensionMethods::WaitAndDo(this, 1, [this, amount] {
    if (!coinPopPopAudio.empty()) ExtensionMethods::Play(engine::AudioSystem::of(context()).clip(coinPopPopAudio.name), false);
    auto pay = [this, amount] {
      playOwnSource(*this);
      addCoins(amount);
      if (GameManager* gm = GameManager::instance()) gm->SetDailyGiftTomorrow();
      ExtensionMethods::WaitAndDo(this, 1, [this] { Close(); });
    };
    if (!coinPop) {
      pay();
      return;
    }
    // The tween keeps its own copy of pay, which outlives this callback.
    engine::tween::scale(coinPop->transform(), 1, 1).onComplete(pay);
  });
}

// --- NotificationBulbGiftPanel -------------------------------------------------------

std::string NotificationBulbGiftPanel::GetTitleText() {
  int i = titleIndex();
  std::string title = text(fmt::format("day3_gift_title{}", i + 1));
  engine::preferences().setInt(kTitleLoopKey, (i + 1) % 4);
  return title;
}

// Leaves the index as it is, so the notification carries the title the popup will show next: a
// stored 1 gives day3_gift_title2 in both.
std::string NotificationBulbGiftPanel::GetNotifTitle() { return text(fmt::format("day3_gift_title{}", titleIndex() + 1)); }

std::string NotificationBulbGiftPanel::GetNotifText() {
  return text(fmt::format("day3_gift_notif_title{}", titleIndex() + 1));
}

void NotificationBulbGiftPanel::opening() {
  if (titleField) Strings::SetText(*titleField, GetTitleText());
  show(box, true);
  // A tween left from an earlier opening would pull the halves apart again after they are put back
  // together.
  engine::tween::TweenSystem::current().kill(giftUp);
  for (auto* half : {giftUp.get(), giftDown.get()})
    if (half) half->transform().setAnchoredPosition({0, 0});
  interactable(claimButton, true);
  interactable(adButton, true);
  pulseAdButton();
  slideIn();
  showAdButtonIfReady();
}

void NotificationBulbGiftPanel::giving(int amount) {
  engine::tween::TweenSystem::current().kill(box);
  playOwnSource(*this);
  // Paid before the animation, so the coins do not depend on the tween finishing.
  addCoins(amount);
  setOpened(true);
  // The setter holds copies of the handles and tests them each time, since either half may be gone
  // while the tween runs.
  engine::Handle<engine::GameObject> up = giftUp;
  engine::Handle<engine::GameObject> down = giftDown;
  // The getter and setter need one value that lives beyond this call, hence the shared pointer.
  auto v = std::make_shared<float>(0.0f);
  // Moves the halves apart over a second: at 100 the upper one is at 100 and the lower at -100,
  // ending at 400 and -400. The id is the one that opening kills. Close follows a second after the
  // end.
  engine::tween::to<float>(
      [v] { return *v; },
      [v, up, down](const float& value) {
        *v = value;
        if (up) up->transform().setAnchoredPosition({0, value});
        if (down) down->transform().setAnchoredPosition({0, -value});
      },
      400.0f, 1)
      .setId(giftUp)
      .setTarget(this)
      .onComplete([this] { ExtensionMethods::WaitAndDo(this, 1, [this] { Close(); }); });
}

void NotificationBulbGiftPanel::Close() {
  OfferedGiftPanel::Close();
  show(box, false);
}

void NotificationBulbGiftPanel::lostUnclaimed() {
  // Its due date was cleared when it was offered: without this the gift
  // would go with the scene and come back only in three days.
  engine::logInfo("the third-day gift went with its scene unclaimed; it stays due");
  // The present moment becomes the due time, in place of a date three days ahead.
  PrefsExtended::SetDateTime(progress_keys::kGiveBulbGiftAt, engine::clock().now());
}
