#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The level-complete screen: next (which decides where the player goes),
// coins for a rewarded advert, and sharing with a one-time reward.
class NextLevelPanel final : public engine::Component {
 public:
  static constexpr const char* kRateShown = "rate_shown";

  engine::Handle<engine::GameObject> crossPromo;
  engine::Handle<engine::Button> adIcon;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::GameObject> shareBonusIcon;
  engine::Handle<engine::Label> coinAdRewardField;
  bool shareClicked = false;

  void Start() override;
  void OnApplicationPause(bool pause) override;

  // Counts the press in the game manager's bonusCounter and opens the
  // rating scene, the bonus screen, the wheel, the start screen or the next
  // level. Runs once per screen: the old scene runs on while the next one
  // loads, and a second run would count twice and skip a level.
  void GoToNextLevel();
  void Share();

 private:
  void onNext();
  bool advancing_ = false;
};
