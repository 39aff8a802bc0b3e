/*
 * Runs the prize wheel from the advert request to leaving the scene. Pressing the spin button only
 * asks for an advert; Spin, reached through the menu link, then draws a segment, turns the wheel
 * and passes the segment to GiveReward. The prize card grows, the effect is applied, and
 * afterPrize either offers another spin or goes on to the next level. Delayed steps of the spin
 * hold a handle and check it, since the scene may be gone by the time they run.
 */
#include "menus/rewards/wheel_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/extension_methods/extension_methods.h"
#include "core/extension_methods/prefs_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/platform/clock.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "menus/menu_support.h"
#include "menus/rewards/wheel_languages.h"

namespace {

constexpr float kSkipDelay = 2;
constexpr float kCardSeconds = 1;
// Matches countDown, whose last text is due 3 seconds after its first; a shorter time would take
// the card away mid-count.
constexpr float kShowPrizeSeconds = 3;

// The sale card's text: "{0}% OFF HINTS" in the current language.
std::string saleText(int percent) {
  const auto& texts = Strings::cur();
  auto it = texts.find("reward_wheel_1_day_hint2");
  // A text that is missing and one that cannot be formatted both end in the warning and the plain
  // fallback, for example "-10%", so the card is not left blank.
  if (it != texts.end())
    if (auto text = formatWithOne(it->second, std::to_string(percent))) return *text;
  engine::logWarning("wheel: no usable text \"reward_wheel_1_day_hint2\" in {}", Strings::CurStringFileName());
  return fmt::format("-{}%", percent);
}

void showObject(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->gameObject().setActive(on);
}

}  // namespace

// Held as a handle, so it reads as null once the wheel is destroyed and needs no clearing in an
// OnDestroy.
engine::ContextStatic<engine::Handle<WheelPanel>> WheelPanel::instance_{};

std::vector<Language> WheelPanel::supportedLanguages() { return wheelSupportedLanguages(); }

WheelPanel* WheelPanel::instance() { return instance_.get().get(); }

void WheelPanel::Start() {
  instance_ = engine::Handle<WheelPanel>(this);
  MenuLinks::current().wheelPanel.set(this);

  // For the first 2 seconds the skip button cannot be pressed and its label is transparent; then
  // it becomes pressable at once while the label fades to black over 1 second.
  if (engine::Button* skipBtn = skipButtom.get()) {
    skipBtn->onClick().removeAllListeners();
    skipBtn->onClick().addListener([this] { skip(); }, this);
    skipBtn->setInteractable(false);
  }
  if (engine::Label* label = skipButtonTextField.get()) label->setColor(engine::Color::clear());
  ExtensionMethods::WaitAndDo(this, kSkipDelay, [this] {
    if (engine::Button* skipBtn = skipButtom.get()) skipBtn->setInteractable(true);
    if (engine::Label* label = skipButtonTextField.get())
      engine::tween::color(*label, engine::Color::black(), 1).setEase(engine::tween::Ease::Linear);
  });

  if (engine::Button* spin = spinButton.get()) {
    // Cleared first so that one press asks for one advert, even if a listener was already
    // attached.
    spin->onClick().removeAllListeners();
    // The button stays pressable: the advert covers the screen while it plays.
    spin->onClick().addListener(
        [] {
          if (GameManager* gm = GameManager::instance()) gm->ShowRewarded(RewardedType::wheel);
          // Logged for every press, whether or not there was a game manager to ask.
          menu_support::logEvent("c_rewarded_spinwheel");
        },
        this);
  }
}

// With the default weights the running totals are 1, 1.1, 2.1, 2.3 and so on: r = 1.05 passes the
// first total and gives segment 1, while r = 1 still gives segment 0.
int WheelPanel::GetRandom(const std::vector<float>& weights, float r) {
  float total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (r <= total) return static_cast<int>(i);
  }
  // Reached with an empty list or an r above the sum.
  return 0;
}

// Weights are relative and need not add up to 1. The sum is built in the same order as the running
// total, so the top of the range still lands on a segment.
int WheelPanel::GetRandom(const std::vector<float>& weights) {
  float sum = 0;
  for (float w : weights) sum += w;
  return GetRandom(weights, engine::Context::current().random().range(0.0f, sum));
}

void WheelPanel::Spin() { Spin(GetRandom(weights)); }

void WheelPanel::Spin(int val) {
  // Scene weights of another length could draw a segment the wheel lacks.
  if (val < 0 || val >= kSegments) {
    engine::logError("wheel: no segment {}; no spin", val);
    return;
  }
  menu_support::playClip(*this, spinAudio);
  // Hides the card of the previous prize; GiveReward scales it up again from zero.
  if (engine::GameObject* card = bonusField.get()) card->transform().setLocalScale({0, 0, 0});
  // Both buttons stay hidden until afterPrize, so the player can neither start a second spin nor
  // skip while this one runs.
  showObject(spinButton, false);
  showObject(skipButtom, false);
  menu_support::setLocalisedText(spinButtonTextField.get(), "reward_wheel_spin_again", "wheel");

  engine::GameObject* turning = wheel.get();
  // Without a wheel object there is nothing to animate, but the advert has been watched, so the
  // prize is given straight away.
  if (!turning) {
    GiveReward(static_cast<Reward>(val));
    return;
  }
  // The tween carries the wheel object as its id, so this stops a spin still in progress. The
  // reset to zero matters because the end angle below is measured from an unturned wheel.
  engine::tween::TweenSystem::current().kill(turning);
  turning->transform().setLocalEulerAngles({0, 0, 0});
  // Beyond 360: the wheel turns clockwise through every whole turn and rests
  // with segment val under the pointer.
  float end = -(static_cast<float>(turns) * 360.0f + static_cast<float>(val) * 45.0f);
  // With 5 turns and segment 3 the end is -(1800 + 135) = -1935 degrees: five whole turns, then
  // the 135 degrees that segment 3 sits from the pointer.
  engine::tween::localRotate(turning->transform(), {0, 0, end}, dur, engine::tween::RotateMode::FastBeyond360)
      .setEase(ease, overShoot)
      .setId(turning)
      .onComplete([self = engine::Handle<WheelPanel>(this), val] {
        if (self) self->GiveReward(static_cast<Reward>(val));
      });
}

// The fields decide what happens later: a positive coin count is paid, a sale key gets an end
// date, and a non-empty timer is shown and counted down.
WheelPanel::Prize WheelPanel::prizeOf(Reward reward) {
  switch (reward) {
    case Reward::coin20: return {"<sprite=0>+20", "", 20, nullptr, "c_spinwheel_x20"};
    case Reward::vip: return {"VIP", "10:00", 0, nullptr, "c_spinwheel_vip"};
    case Reward::coin30: return {"<sprite=0>+30", "", 30, nullptr, "c_spinwheel_x30"};
    case Reward::sale10: return {saleText(10), "60:00", 0, "hint_sale10_until", "c_spinwheel_sale10"};
    case Reward::coin40: return {"<sprite=0>+40", "", 40, nullptr, "c_spinwheel_x40"};
    case Reward::sale50: return {saleText(50), "60:00", 0, "hint_sale50_until", "c_spinwheel_sale50"};
    case Reward::coin50: return {"<sprite=0>+50", "", 50, nullptr, "c_spinwheel_x50"};
    case Reward::sale20: return {saleText(20), "60:00", 0, "hint_sale20_until", "c_spinwheel_sale20"};
  }
  return {};
}

void WheelPanel::GiveReward(Reward reward) {
  Prize prize = prizeOf(reward);
  if (engine::Label* card = bonusTextField.get()) Strings::SetText(*card, prize.cardText);
  if (engine::Label* timer = timerField.get()) {
    timer->gameObject().setActive(!prize.timer.empty());
    if (!prize.timer.empty()) timer->setText(prize.timer);
  }
  // Runs once the card is fully grown, so coins and sale dates are stored only then; if the wheel
  // is destroyed before that, nothing is given. The prize is captured by copy because GiveReward
  // has returned by then.
  auto granted = [self = engine::Handle<WheelPanel>(this), prize] {
    WheelPanel* wheelPanel = self.get();
    if (!wheelPanel) return;
    ExtensionMethods::WaitAndDo(wheelPanel, kShowPrizeSeconds, [wheelPanel] { wheelPanel->afterPrize(); });
    if (!prize.timer.empty()) wheelPanel->countDown(prize.timer);
    menu_support::playClip(*wheelPanel, wheelPanel->giftAudio);
    wheelPanel->applyEffect(prize);
  };
  // Without a card the prize is still given, just without the animation.
  engine::GameObject* card = bonusField.get();
  if (!card) {
    granted();
    return;
  }
  engine::tween::scale(card->transform(), 1, kCardSeconds).setEase(engine::tween::Ease::OutBack).onComplete(granted);
}

void WheelPanel::countDown(const std::string& from) {
  // Only the two leading digits are read, as minutes; std::stoi throws if the text does not start
  // with a number.
  int minutes = std::stoi(from.substr(0, 2));
  // Shows just the first four seconds of the timer: "60:00" becomes 59:59 at once, then 59:58,
  // 59:57 and 59:56 one second apart. It changes the label only; the sale's real end is the date
  // stored by applyEffect.
  for (int step = 1; step <= 4; ++step) {
    int left = minutes * 60 - step;
    std::string text = fmt::format("{:02}:{:02}", left / 60, left % 60);
    auto show = [self = engine::Handle<WheelPanel>(this), text] {
      WheelPanel* wheelPanel = self.get();
      if (!wheelPanel) return;
      if (engine::Label* timer = wheelPanel->timerField.get()) timer->setText(text);
    };
    if (step == 1)
      show();
    else
      ExtensionMethods::WaitAndDo(this, static_cast<float>(step - 1), show);
  }
}

void WheelPanel::applyEffect(const Prize& prize) {
  if (prize.coins > 0) {
    if (GameManager* gm = GameManager::instance())
      gm->coins(gm->coins() + prize.coins);
    else
      engine::logError("wheel: no game manager for {} coins", prize.coins);
  }
  // Stores the moment the sale ends, not its length. Winning the same sale again counts from now
  // and does not add to the time left.
  if (prize.saleKey) PrefsExtended::SetDateTime(prize.saleKey, engine::clock().now().addSeconds(
                                                                   static_cast<double>(saleDur.count())));
  menu_support::logEvent(prize.event);
}

// Another spin needs another advert, so when none is ready the player is taken onward instead of
// being shown a button that could not work.
void WheelPanel::afterPrize() {
  GameManager* gm = GameManager::instance();
  if (!gm || !gm->IsRewardedReady()) {
    Continue();
    return;
  }
  auto again = [self = engine::Handle<WheelPanel>(this)] {
    WheelPanel* wheelPanel = self.get();
    if (!wheelPanel) return;
    showObject(wheelPanel->spinButton, true);
    showObject(wheelPanel->skipButtom, true);
  };
  engine::GameObject* card = bonusField.get();
  if (!card) {
    again();
    return;
  }
  engine::tween::scale(card->transform(), 0, 0.5f).onComplete(again);
}

void WheelPanel::skip() {
  // Both buttons are locked because the screen stays visible while the next scene loads.
  if (spinButton) spinButton->setInteractable(false);
  if (skipButtom) skipButtom->setInteractable(false);
  Continue();
}

void WheelPanel::Continue() {
  // The wheel runs on while the next scene loads; a second way out (a late
  // prize after the skip) would open the level after the next one.
  if (leaving_) return;
  leaving_ = true;
  menu_support::openLevelAfterCurrent();
}

void WheelPanel::TestSale() {
  saleDur = std::chrono::minutes(3);
  // A shorter list is padded with zeros so that indices 1 and 7 exist.
  if (weights.size() < kSegments) weights.resize(kSegments, 0);
  weights[1] = 1;
  // With the other weights at their defaults the sum is 4005.3, so segment 7 comes up in about
  // 99.9% of draws.
  weights[7] = 4000;
}

// Lists what can be set by name; saleDur is not among them, so it keeps its 60 minutes unless
// TestSale changes it.
void registerWheelPanel(engine::TypeRegistry& r) {
  r.type<WheelPanel>("WheelPanel")
      .field("weights", &WheelPanel::weights)
      .field("spinAudio", &WheelPanel::spinAudio)
      .field("giftAudio", &WheelPanel::giftAudio)
      .field("wheel", &WheelPanel::wheel)
      .field("turns", &WheelPanel::turns)
      .field("dur", &WheelPanel::dur)
      .field("ease", &WheelPanel::ease)
      .field("overShoot", &WheelPanel::overShoot)
      .field("spinButton", &WheelPanel::spinButton)
      .field("spinButtonTextField", &WheelPanel::spinButtonTextField)
      .field("skipButtom", &WheelPanel::skipButtom)
      .field("skipButtonTextField", &WheelPanel::skipButtonTextField)
      .field("bonusField", &WheelPanel::bonusField)
      .field("bonusTextField", &WheelPanel::bonusTextField)
      .field("timerField", &WheelPanel::timerField)
      .method("Continue", &WheelPanel::Continue)
      .method("TestSale", &WheelPanel::TestSale);
}
