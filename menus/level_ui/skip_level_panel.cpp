/*
 * Sells a level skip for coins in two steps. Open checks the balance and slides the card in
 * without charging; Confirm, wired to the button in Awake, takes the coins and asks the game
 * manager to skip.
 */
#include "menus/level_ui/skip_level_panel.h"

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "menus/menu_support.h"

void SkipLevelPanel::Awake() {
  PopupShape::Awake();
  if (skipButton) skipButton->onClick().addListener([this] { Confirm(); }, this);
}

void SkipLevelPanel::Start() {
  PopupPanel::Start();
  if (costTextField) Strings::SetText(*costTextField, fmt::format("X{}", cost));
}

void SkipLevelPanel::Open() {
  GameManager* gm = GameManager::instance();
  if (!gm) return;
  // With 19 coins the shop opens instead; exactly 20 are enough for the popup.
  if (gm->coins() < cost) {
    menu_support::playSound(SoundType::buttonClick);
    gm->OpenShopPanel();
    return;
  }
  setOpened(true);
  slideIn();
  // Logged in English only; {:03} pads level 7 to 007.
  if (Strings::curLang() == Language::EN)
    menu_support::logEvent(fmt::format("Skip_{}_{:03}", storyName(gm->currentStory), gm->currentLevel()));
}

void SkipLevelPanel::Close() {
  setOpened(false);
  slideOut();
}

void SkipLevelPanel::Confirm() {
  GameManager* gm = GameManager::instance();
  if (!gm || !gm->levelOpen()) {
    engine::logInfo("SkipLevelPanel: the level is no longer open; nothing charged");
    return;
  }
  setOpened(false);
  gm->coins(gm->coins() - cost);
  // A slide still running could move the card off the position set next.
  popTween.kill();
  if (popUp) popUp->transform().setAnchoredPosition({0, -1500});
  if (bg) bg->setActive(false);
  gm->SkipLevel();
}
