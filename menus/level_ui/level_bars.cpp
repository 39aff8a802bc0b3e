/*
 * Connects the level screen's bars to the game manager and the popups, and keeps prices and coins
 * up to date. The top bar forwards clicks to the game manager. The bottom bar opens popups, then
 * derives its button and price states from the stored purchases, which also decide which hint
 * bounces. The coin display redraws when the game manager reports a change.
 */
#include "menus/level_ui/level_bars.h"

#include <string>

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "menus/level_ui/hint_panels.h"
#include "menus/level_ui/skip_level_panel.h"
#include "menus/menu_support.h"
#include "menus/rewards/watch_ad_panel.h"

namespace {

// Plays the click, then runs what on the game manager.
template <class F>
void wire(const engine::Handle<engine::Button>& b, const engine::Component& owner, F what) {
  if (!b) return;
  b->onClick().addListener(
      [what] {
        menu_support::playSound(SoundType::buttonClick);
        // Looked up at each click, so the manager need not exist yet when the bar starts.
        if (GameManager* gm = GameManager::instance()) what(*gm);
      },
      &owner);
}

template <class Panel>
bool bought() {
  // A scene without the popup reads as not bought.
  Panel* p = Panel::instance();
  return p && p->alreadyOpened();
}

void showAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on) {
  for (const auto& g : objects)
    if (g) g->setActive(on);
}

void setNumber(const engine::Handle<engine::Label>& label, int n) {
  if (label) Strings::SetText(*label, std::to_string(n));
}

}  // namespace

void TopPanel::Start() {
  wire(homeButton, *this, [](GameManager& gm) { gm.OpenLevel(0); });
  wire(settingsButton, *this, [](GameManager& gm) { gm.OpenSettingsPanel(); });
  wire(levelsButton, *this, [](GameManager& gm) { gm.OpenLevelsPanel(); });
  wire(watchAdButton, *this, [](GameManager& gm) { gm.OpenShopPanel(); });
}

void LevelBottomPanel::Start() {
  if (hintButton)
    hintButton->onClick().addListener(
        [this] {
          if (ShowHintPanel* p = ShowHintPanel::instance()) p->Open();
          // Open records a purchase before it returns, so refreshing straight away already shows
          // the new state.
          refresh();
        },
        this);
  if (hint2Button)
    hint2Button->onClick().addListener(
        [this] {
          if (ShowHint2Panel* p = ShowHint2Panel::instance()) p->Open();
          refresh();
        },
        this);
  if (adButton)
    adButton->onClick().addListener([] { WatchAdPanel::ShowRewarded(WatchAdPanel::Source::c_rewarded_play_screen); },
                                    this);
  if (skipButton)
    skipButton->onClick().addListener(
        [] {
          if (SkipLevelPanel* p = SkipLevelPanel::instance()) p->Open();
        },
        this);

  every(kSkipBounceEvery, &LevelBottomPanel::bounceSkip);
  // Both hint timers run all the time, but their conditions exclude each other: the first bounces
  // until it is bought, the second only afterwards.
  every(kHintBounceEvery, &LevelBottomPanel::bounceHint1);
  every(kHintBounceEvery, &LevelBottomPanel::bounceHint2);

  // Purchases outlast the scene, so a hint bought on an earlier visit must show as bought from the
  // start.
  refresh();
  setNumber(rewardedCostField, GameManager::coinAdReward);
  setNumber(hintCostField, ShowHintPanel::cost);
  setNumber(hint2CostField, ShowHint2Panel::cost);
  setNumber(skipCostField, SkipLevelPanel::cost);
}

void LevelBottomPanel::refresh() {
  // The second hint can be pressed only once the first is bought. Prices are only ever hidden
  // here, never shown again.
  bool first = bought<ShowHintPanel>();
  if (hint2Button) hint2Button->setInteractable(first);
  if (first) showAll(hint1PriceField, false);
  if (bought<ShowHint2Panel>()) showAll(hint2PriceField, false);
}

void LevelBottomPanel::every(float seconds, void (LevelBottomPanel::*step)()) {
  // Each wait runs step and then starts the next wait, so 15 seconds gives bounces at about 15, 30
  // and 45, with none at the start.
  ExtensionMethods::WaitAndDo(this, seconds, [this, seconds, step] {
    (this->*step)();
    every(seconds, step);
  });
}

void LevelBottomPanel::bounceSkip() {
  if (skipButton) Bounce(*skipButton);
}

void LevelBottomPanel::bounceHint1() {
  // The instance is tested too, because without the popup bought() is false and the button would
  // bounce for a hint that cannot open.
  if (hintButton && ShowHintPanel::instance() && !bought<ShowHintPanel>()) Bounce(*hintButton);
}

void LevelBottomPanel::bounceHint2() {
  if (hint2Button && ShowHintPanel::instance() && bought<ShowHintPanel>() && !bought<ShowHint2Panel>())
    Bounce(*hint2Button);
}

void LevelBottomPanel::Bounce(engine::Button& button) {
  // Each yoyo loop goes one way, so the count must stay even: scale 1 runs 1.15, 1, 1.15, 1. An
  // odd count would leave the button enlarged.
  engine::tween::scale(button.transform(), engine::Vec3{0.15f, 0.15f, 0.15f}, 0.25f)
      .setRelative()
      .setLoops(4, engine::tween::LoopType::Yoyo);
}

void CoinsPanel::Start() {
  // The event reports later changes only, so the first balance is shown here.
  show();
  if (GameManager* gm = GameManager::instance())
    gm->DataChangedEvent.addListener(
        [this](const std::string& what) {
          // The event names what changed; other data leaves the label alone.
          if (what == "coins") show();
        },
        this);
}

void CoinsPanel::show() {
  if (GameManager* gm = GameManager::instance()) setNumber(coinsTextField, gm->coins());
}
