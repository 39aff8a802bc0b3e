/*
 * Runs the bonus screen from the choice of a pack to the next level. Start settles the reward and
 * wires the buttons; a pick locks the packs and asks for an advert; AdWatched plays the opening
 * and later shows the collect button, which pays. Collecting and declining both end in Continue,
 * which lets only the first of them through. The reward is fixed before any pack is picked, so the
 * choice of pack does not change it.
 */
#include "menus/rewards/bonus_panel.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/prefs/store.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "menus/menu_support.h"

namespace {

constexpr float kDeclineDelay = 2;
// Seconds from the watched advert until the collect button appears, leaving the picked pack time
// to open.
constexpr float kCollectDelay = 2.5f;
constexpr float kContinueAfterCollect = 1;

}  // namespace

engine::ContextStatic<engine::Handle<BonusPanel>> BonusPanel::instance_{};

BonusPanel* BonusPanel::instance() { return instance_.get().get(); }

// Each bound belongs to the higher step: 0.2 gives 20, 0.33f gives 25 and 0.66f gives 30.
int BonusPanel::RewardForDraw(float v) {
  if (v < 0.33f) return 20;
  if (v < 0.66f) return 25;
  return 30;
}

void BonusPanel::Start() {
  instance_ = engine::Handle<BonusPanel>(this);
  // Through this link the core can reach AdWatched without knowing the class.
  MenuLinks::current().bonusPanel.set(this);

  auto& prefs = engine::preferences();
  // Only the key's presence counts; the stored 1 is not read here.
  if (prefs.hasKey(kBonusSceneClaimed)) {
    reward = RewardForDraw(context().random().value());
  } else {
    // Stored at the start: a first visit left without an advert is spent too.
    prefs.setInt(kBonusSceneClaimed, 1);
    reward = kFirstVisitReward;
  }
  for (auto& field : rewardTextField)
    if (engine::Label* label = field.get()) Strings::SetText(*label, fmt::format("x{}", reward));

  if (engine::Button* collectBtn = collectButton.get()) {
    // Hidden until AdWatched shows it, so the coins cannot be collected before the advert.
    collectBtn->gameObject().setActive(false);
    collectBtn->onClick().addListener([this] { collect(); }, this);
  }
  if (engine::Label* noThanks = noThanksButton.get()) {
    noThanks->gameObject().setActive(false);
    if (auto* declineBtn = noThanks->gameObject().getComponent<engine::Button>())
      declineBtn->onClick().addListener([this] { decline(); }, this);
  }
  ExtensionMethods::WaitAndDo(this, kDeclineDelay, [this] {
    engine::Label* noThanks = noThanksButton.get();
    // An advert watched within the 2 s has already hidden the text, and it must not come back.
    if (adWatched || !noThanks) return;
    noThanks->gameObject().setActive(true);
    // Starting from fully transparent makes the change to black a fade-in.
    noThanks->setColor(engine::Color::clear());
    engine::tween::color(*noThanks, engine::Color::black(), 0.5f);
  });

  std::array<engine::Button*, 3> packs{pack1.get(), pack2.get(), pack3.get()};
  for (int k = 0; k < 3; ++k)
    if (packs[static_cast<std::size_t>(k)])
      packs[static_cast<std::size_t>(k)]->onClick().addListener([this, k] { pick(k); }, this);
}

void BonusPanel::pick(int pack) {
  menu_support::logEvent("c_rewarded_bonus_screen");
  // Locking all three packs allows one pick, and so one advert request, per visit.
  for (auto* p : {pack1.get(), pack2.get(), pack3.get()})
    if (p) p->setInteractable(false);
  (pack == 0 ? pack1Clicked : pack == 1 ? pack2Clicked : pack3Clicked) = true;
  // The clicked flag has to be set before this call, because AdWatched finds the picked pack by
  // it.
  if (GameManager* gm = GameManager::instance()) gm->ShowRewarded(RewardedType::bonus);
}

void BonusPanel::AdWatched() {
  adWatched = true;
  if (engine::Label* noThanks = noThanksButton.get()) noThanks->gameObject().setActive(false);

  std::array<engine::Button*, 3> packs{pack1.get(), pack2.get(), pack3.get()};
  std::array<bool, 3> clicked{pack1Clicked, pack2Clicked, pack3Clicked};
  // Stays -1 if no pack was clicked; the pack animations are then skipped, but the collect button
  // still comes.
  int chosen = -1;
  for (int k = 0; k < 3 && chosen < 0; ++k)
    if (clicked[static_cast<std::size_t>(k)]) chosen = k;
  if (chosen >= 0) {
    for (int k = 0; k < 3; ++k) {
      engine::Button* p = packs[static_cast<std::size_t>(k)];
      if (!p) continue;
      auto* animator = p->gameObject().getComponent<engine::Animator>();
      if (k == chosen) {
        // As the last sibling the picked pack is drawn over the other two.
        p->transform().setAsLastSibling();
        if (animator) animator->play("clicked");
      } else {
        // A running animator could overwrite the scale that the tween is shrinking to 0.
        if (animator) animator->setEnabled(false);
        engine::tween::scale(p->transform(), 0, 0.5f);
      }
    }
  }
  ExtensionMethods::WaitAndDo(this, kCollectDelay, [this] {
    engine::Button* collectBtn = collectButton.get();
    if (!collectBtn) return;
    collectBtn->gameObject().setActive(true);
    // Grows from nothing to 1.5 in half a second; OutBack overshoots slightly before settling.
    collectBtn->transform().setLocalScale({0, 0, 0});
    engine::tween::scale(collectBtn->transform(), 1.5f, 0.5f).setEase(engine::tween::Ease::OutBack);
  });
}

void BonusPanel::collect() {
  // Locked first, so a second press in the second before Continue cannot pay again.
  if (engine::Button* collectBtn = collectButton.get()) collectBtn->setInteractable(false);
  if (GameManager* gm = GameManager::instance())
    gm->coins(gm->coins() + reward);
  else
    engine::logError("bonus screen: no game manager for {} coins", reward);
  menu_support::playSound(SoundType::dailyGift);
  ExtensionMethods::WaitAndDo(this, kContinueAfterCollect, [this] { Continue(); });
}

void BonusPanel::decline() {
  if (engine::Label* noThanks = noThanksButton.get())
    if (auto* declineBtn = noThanks->gameObject().getComponent<engine::Button>()) declineBtn->setInteractable(false);
  Continue();
}

void BonusPanel::Continue() {
  // The screen runs on while the next scene loads; a second way out would
  // open the level after the next one.
  if (leaving_) return;
  leaving_ = true;
  menu_support::openLevelAfterCurrent();
}

void registerBonusPanel(engine::TypeRegistry& r) {
  r.type<BonusPanel>("BonusPanel")
      .field("pack1", &BonusPanel::pack1)
      .field("pack2", &BonusPanel::pack2)
      .field("pack3", &BonusPanel::pack3)
      .field("noThanksButton", &BonusPanel::noThanksButton)
      .field("collectButton", &BonusPanel::collectButton)
      .field("rewardTextField", &BonusPanel::rewardTextField)
      .method("Continue", &BonusPanel::Continue);
}
