#pragma once

#include <string>

#include "menus/level_ui/popup_panel.h"
#include "menus/level_ui/popup_styles.h"

// A hint popup: the first open of a level's hint buys it; later opens of
// that level's hint are free. Its text is a LocalizeMe of the card.
template <class Self>
class HintPanel : public PopupShape<Self> {
 public:
  // Whether this hint was bought for the current level; writing any value
  // marks it bought.
  bool alreadyOpened() const;
  void alreadyOpened(bool);

  // Too few coins for an unbought hint: only the click (and the empty shop
  // hook); the popup stays closed.
  void Open();
  void Close() override;

 protected:
  explicit HintPanel(PopupStyle style) : PopupShape<Self>(style) {}

 private:
  std::string purchaseKey() const;
};

class ShowHintPanel final : public HintPanel<ShowHintPanel> {
 public:
  static constexpr int cost = 10;
  static constexpr const char* kKeySuffix = "hint1";
  static constexpr const char* kEventPrefix = "Hint1";
  ShowHintPanel() : HintPanel(popup_styles::ShowHintPanel) {}
};

class ShowHint2Panel final : public HintPanel<ShowHint2Panel> {
 public:
  static constexpr int cost = 15;
  static constexpr const char* kKeySuffix = "hint2";
  static constexpr const char* kEventPrefix = "Hint2";
  ShowHint2Panel() : HintPanel(popup_styles::ShowHint2Panel) {}
};

extern template class HintPanel<ShowHintPanel>;
extern template class HintPanel<ShowHint2Panel>;
