/*
 * Runs the popup that offers an advert: Open remembers where the offer was made, and Watch puts
 * the card away and hands that source to ShowRewarded. ShowRewarded is static, so an advert can
 * also be asked for without a popup.
 */
#include "menus/rewards/watch_ad_panel.h"

#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "menus/menu_support.h"

const char* WatchAdPanel::sourceName(Source source) {
  switch (source) {
    case Source::c_rewarded_shop_close: return "c_rewarded_shop_close";
    case Source::c_rewarded_play_screen: return "c_rewarded_play_screen";
    case Source::c_rewarded_end_screen: return "c_rewarded_end_screen";
  }
  // Reached when no case matches; such a value is logged as the shop close, the member's default.
  return "c_rewarded_shop_close";
}

void WatchAdPanel::ShowRewarded(Source source) {
  if (GameManager* gm = GameManager::instance()) gm->ShowRewarded(RewardedType::normal);
  menu_support::logEvent(sourceName(source));
}

void WatchAdPanel::Awake() {
  PopupShape::Awake();
  if (skipButton) skipButton->onClick().addListener([this] { Watch(); }, this);
  setOpened(false);
}

void WatchAdPanel::Open(Source from) {
  source = from;
  setOpened(true);
  slideIn();
}

void WatchAdPanel::Close() {
  setOpened(false);
  slideOut();
}

void WatchAdPanel::Watch() {
  setOpened(false);
  jumpOut();
  ShowRewarded(source);
}
