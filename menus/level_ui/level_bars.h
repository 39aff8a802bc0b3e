#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

// The level screen's top bar: home, settings, level list, and the watch-ad
// button (the shop hook, which does nothing yet).
class TopPanel : public engine::Component {
 public:
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Button> settingsButton;
  engine::Handle<engine::Button> levelsButton;
  engine::Handle<engine::Button> watchAdButton;

  void Start() override;
};

// The level screen's bottom bar: two hints, an advert for coins and the
// skip, with their prices; the next useful hint and the skip bounce now and
// then.
class LevelBottomPanel : public engine::Component {
 public:
  engine::Handle<engine::Button> hintButton;
  std::vector<engine::Handle<engine::GameObject>> hint1PriceField;
  engine::Handle<engine::Button> hint2Button;
  std::vector<engine::Handle<engine::GameObject>> hint2PriceField;
  engine::Handle<engine::Button> giftButton;
  engine::Handle<engine::Button> adButton;
  engine::Handle<engine::Button> skipButton;
  engine::Handle<engine::Label> rewardedCostField;
  engine::Handle<engine::Label> hintCostField;
  engine::Handle<engine::Label> hint2CostField;
  engine::Handle<engine::Label> skipCostField;

  static constexpr float kSkipBounceEvery = 120;
  static constexpr float kHintBounceEvery = 15;

  void Start() override;

  // +0.15 of the current scale and back, twice (1 s in all).
  static void Bounce(engine::Button& button);

 private:
  // The price displays and the second hint's button, from the purchases.
  void refresh();
  // Runs step every `every` seconds for as long as the bar lives.
  void every(float seconds, void (LevelBottomPanel::*step)());
  void bounceSkip();
  void bounceHint1();
  void bounceHint2();
};

// The coin balance, following every change.
class CoinsPanel : public engine::Component {
 public:
  engine::Handle<engine::Label> coinsTextField;

  void Start() override;

 private:
  void show();
};
