/*
 * Opens, sells and closes the hint popups, taking price, key suffix and event prefix from the Self
 * class. Purchases are kept as preference keys, while the open flag and the sliding come from the
 * popup base classes.
 */
#include "menus/level_ui/hint_panels.h"

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/prefs/store.h"
#include "engine/services/services.h"
#include "menus/menu_support.h"

template <class Self>
std::string HintPanel<Self>::purchaseKey() const {
  // The level name keeps purchases of different levels apart, and the suffix those of its two
  // hints. Without a game manager only the suffix remains.
  GameManager* gm = GameManager::instance();
  return (gm ? gm->levelOnShow() : std::string()) + Self::kKeySuffix;
}

template <class Self>
bool HintPanel<Self>::alreadyOpened() const {
  return engine::preferences().hasKey(purchaseKey());
}

template <class Self>
void HintPanel<Self>::alreadyOpened(bool) {
  engine::preferences().setInt(purchaseKey(), 1);
}

template <class Self>
void HintPanel<Self>::Open() {
  GameManager* gm = GameManager::instance();
  if (!gm) return;
  bool bought = alreadyOpened();
  if (!bought && gm->coins() < Self::cost) {
    menu_support::playSound(SoundType::buttonClick);
    gm->OpenShopPanel();
    return;
  }
  this->setOpened(true);
  if (!bought) {
    menu_support::playSound(SoundType::getCouns);
    // The check above keeps the balance from going negative: 12 coins at cost 10 leave 2.
    gm->coins(gm->coins() - Self::cost);
    alreadyOpened(true);
  }
  this->slideIn();
  if (Strings::curLang() == Language::EN)
    menu_support::logEvent(fmt::format("{}_{}_{:03}", Self::kEventPrefix, storyName(gm->currentStory), gm->currentLevel()));
}

template <class Self>
void HintPanel<Self>::Close() {
  this->setOpened(false);
  this->slideOut();
}

// The template bodies are in this .cpp, so a new hint popup needs its own instantiation here.
template class HintPanel<ShowHintPanel>;
template class HintPanel<ShowHint2Panel>;
