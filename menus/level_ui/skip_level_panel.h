#pragma once

#include "menus/level_ui/popup_panel.h"
#include "menus/level_ui/popup_styles.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// Skip the level for coins: opening is free, the confirm pays and skips.
class SkipLevelPanel final : public PopupShape<SkipLevelPanel> {
 public:
  static constexpr int cost = 20;

  engine::Handle<engine::Button> skipButton;
  engine::Handle<engine::Label> costTextField;

  SkipLevelPanel() : PopupShape(popup_styles::SkipLevelPanel) {}

  void Awake() override;
  void Start() override;
  void Open();
  void Close() override;
  // The confirm: pays and skips, only while the level is still open (once
  // it has passed the skip would be refused and the coins lost).
  void Confirm();
};
