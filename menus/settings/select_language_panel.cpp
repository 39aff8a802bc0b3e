/*
 * Gives each language button a listener that passes its language to ChangeLanguage, and marks the
 * image of the one in use. A successful change ends by asking the game manager for the settings
 * panel, without sliding out; a failed load logs the language and takes the ordinary Close path.
 */
#include "menus/settings/select_language_panel.h"

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

void SelectLanguagePanel::Start() {
  PopupPanel::Start();
  Language current = Strings::curLang();
  for (auto& [lang, handle] : buttons) {
    engine::Button* button = handle.get();
    if (!button) continue;
    // The copy gives the listener its own language after the loop has moved on.
    Language l = lang;
    button->onClick().addListener([this, l] { ChangeLanguage(l); }, this);
    if (auto* image = button->getComponent<engine::Image>()) image->setEnabled(l == current);
    // The Arabic name reads right to left whatever the language in use.
    if (l == Language::AR)
      if (auto* caption = button->gameObject().getComponentInChildren<engine::Label>())
        Strings::FixArabText(*caption, caption->text());
  }
}

void SelectLanguagePanel::Open() {
  setOpened(true);
  slideIn();
}

void SelectLanguagePanel::Close() {
  setOpened(false);
  slideOut();
}

void SelectLanguagePanel::ChangeLanguage(Language lang) {
  if (lang == Strings::curLang()) return;
  if (!Strings::curLang(lang)) {
    engine::logError("settings: the texts of {} could not be loaded; the language stays", languageName(lang));
    Close();
    return;
  }
  setOpened(false);
  if (GameManager* gm = GameManager::instance()) gm->OpenSettingsPanel();
}
