#pragma once

#include "core/menu_links.h"
#include "menus/level_ui/popup_panel.h"
#include "menus/level_ui/popup_styles.h"

namespace engine {
class Button;
}

// The popup that offers a rewarded advert for coins, and the one call
// through which the menus ask for an advert of type normal.
class WatchAdPanel final : public PopupShape<WatchAdPanel> {
 public:
  using Source = WatchAdSource;

  // The card's button that starts the advert.
  engine::Handle<engine::Button> skipButton;
  Source source = Source::c_rewarded_shop_close;

  WatchAdPanel() : PopupShape(popup_styles::WatchAdPanel) {}

  // Asks the game manager for an advert of type normal, then logs where the
  // ask came from (whether or not an advert was ready).
  static void ShowRewarded(Source source);
  static const char* sourceName(Source source);

  void Awake() override;
  void Open(Source from);
  void Close() override;
  void Watch();
};
