#pragma once

#include <map>

#include "core/localization/language.h"
#include "engine/ui/button.h"
#include "menus/level_ui/popup_panel.h"
#include "menus/level_ui/popup_styles.h"

// The language popup of the settings screen: one button per language, the
// current one highlighted. A new language reloads the settings screen, so
// every text comes back in it.
class SelectLanguagePanel final : public PopupShape<SelectLanguagePanel> {
 public:
  std::map<Language, engine::Handle<engine::Button>> buttons;

  SelectLanguagePanel() : PopupShape(popup_styles::SelectLanguagePanel) {}

  void Start() override;
  void Open();
  void Close() override;
  // Nothing happens for the language in use (the popup stays open).
  void ChangeLanguage(Language lang);
};
