/*
 * Runs the level-complete screen and picks the screen that follows it. A press on next goes
 * through onNext to GoToNextLevel, which tries the rating scene, then the bonus or wheel by the
 * press count, and otherwise the next level. advancing_ is set once that choice starts and blocks
 * both a second run and the freeing of the button. Sharing only sets a flag, which is acted on
 * when the app resumes.
 */
#include "menus/level_ui/next_level_panel.h"

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/prefs/store.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menus/menu_support.h"
#include "menus/rewards/watch_ad_panel.h"
#include "menus/rewards/wheel_languages.h"
#include "menus/settings/social_rewards.h"

namespace {

// A screen of the flow that this build does not ship is skipped (logged),
// so that the player goes on instead of staying on a screen that loads
// nothing.
bool sceneShipped(const std::string& name) {
  engine::SceneManager* sm = menu_support::sceneManager();
  if (!sm) return false;
  // A scene that cannot be read counts as not shipped, so the exception does not break off the
  // advance.
  try {
    if (sm->files().scene(name)) return true;
  } catch (const std::exception& e) {
    engine::logError("next level: scene '{}' cannot be read: {}", name, e.what());
    return false;
  }
  engine::logError("next level: no scene '{}'; going on to the next level", name);
  return false;
}

}  // namespace

void NextLevelPanel::Start() {
  GameManager* gm = GameManager::instance();
  if (crossPromo) crossPromo->setActive(gm && gm->CanShowCrossPromo());
  if (nextButton) nextButton->onClick().addListener([this] { onNext(); }, this);
  if (coinAdRewardField)
    Strings::SetText(*coinAdRewardField, fmt::format("<size=50%>+</size>{}", GameManager::coinAdReward));
  if (adIcon)
    adIcon->onClick().addListener([] { WatchAdPanel::ShowRewarded(WatchAdPanel::Source::c_rewarded_end_screen); },
                                  this);
  social_rewards::hideClaimedBadge(social_rewards::kShareClaimed, shareBonusIcon);
}

void NextLevelPanel::onNext() {
  if (nextButton) nextButton->setInteractable(false);
  menu_support::playSound(SoundType::buttonClick);
  GoToNextLevel();
}

void NextLevelPanel::GoToNextLevel() {
  GameManager* gm = GameManager::instance();
  // Tested before advancing_ is set, so a missing manager does not use up the screen's single
  // advance.
  if (!gm) {
    engine::logError("next level: no game manager");
    return;
  }
  if (advancing_) return;
  advancing_ = true;

  // Counted before any choice, so a press that leads to the rating scene uses up its number as
  // well.
  int counter = ++gm->bonusCounter;
  int level = gm->currentLevel();
  // sceneShipped comes last in these conditions because it logs a missing scene; it should run
  // only when that scene is due.
  if (!engine::preferences().hasKey(kRateShown) && level == MenuLinks::remote().rateAfterLevel() &&
      sceneShipped("LevelRate")) {
    gm->OpenRateLevel();
    return;
  }
  // Counts 3, 9 and 15 are due the bonus screen, and 6, 12 and 18 the wheel. The test for counter
  // >= 0 matters because -6 % 6 is also 0.
  if (gm->IsRewardedReady() && counter >= 0 && counter % 6 == 3 && sceneShipped("BonusScreen")) {
    gm->OpenBonusScene();
    return;
  }
  if (gm->IsRewardedReady() && counter >= 0 && counter % 6 == 0) {
    // Languages the wheel does not support get the bonus screen instead. If the chosen scene is
    // not shipped, the code falls through to the next level.
    if (containsLanguage(wheelSupportedLanguages(), Strings::curLang())) {
      if (sceneShipped("WheelScreen")) {
        gm->OpenWheelScene();
        return;
      }
    } else if (sceneShipped("BonusScreen")) {
      gm->OpenBonusScene();
      return;
    }
  }
  menu_support::openLevelAfterCurrent();
}

void NextLevelPanel::Share() {
  menu_support::logEvent("c_share_end_level");
  // Set before the sheet opens, since returning from it may resume the app and OnApplicationPause
  // reads the flag then.
  shareClicked = true;
  social_rewards::openShareSheet();
}

void NextLevelPanel::OnApplicationPause(bool pause) {
  if (!pause) social_rewards::payFirst({{shareClicked, social_rewards::kShareCoins, social_rewards::kShareClaimed,
                                          shareBonusIcon}});
  // Once the advance has started the screen is on its way out: a freed
  // button would only start a second one.
  if (nextButton && !advancing_) nextButton->setInteractable(true);
}
