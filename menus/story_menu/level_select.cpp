/*
 * Builds the level pages of the current story and sets the look of their buttons from the player's
 * progress. LevelsPanel::Start makes the pages from a prefab, numbers the buttons through Init and
 * shows the page of the last unlocked level: for level 7 that is (7 - 1) / 5 = 1, the second page.
 * Level numbers start at 1 and are indexes into the story's level list, whose first and last
 * entries are not offered as levels.
 */
#include "menus/story_menu/level_select.h"

#include <algorithm>
#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_error.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/menu_support.h"

namespace {

// "LEVEL 7" in the current language (the bare number without the text).
std::string levelCaption(int level) {
  const auto& texts = Strings::cur();
  std::string n = std::to_string(level);
  auto it = texts.find("level_title");
  if (it == texts.end()) return n;
  // The bare number also stands in when the text cannot be formatted with it.
  return formatWithOne(it->second, n).value_or(n);
}

}  // namespace

// Call it once per button, as each call adds another click listener. The listener reads isEnabled
// and level at the time of the click, so a later UpdateSelf can lock or unlock the button without
// wiring it again.
LevelPanel_LevelButton& LevelPanel_LevelButton::Init(int levelIndex) {
  level = levelIndex;
  if (levelTextField) Strings::SetText(*levelTextField, levelCaption(level));
  if (button)
    button->onClick().addListener(
        [this] {
          if (!isEnabled) return;
          menu_support::playSound(SoundType::buttonClick);
          if (GameManager* gm = GameManager::instance()) gm->OpenLevel(level);
        },
        this);
  UpdateSelf();
  return *this;
}

void LevelPanel_LevelButton::UpdateSelf() {
  GameManager* gm = GameManager::instance();
  // Without a game manager the button counts as locked, which also keeps the two lines below from
  // using a null pointer.
  isEnabled = gm && gm->lastUnlockedLevel() >= level;
  bool skipped = isEnabled && gm->IsLevelSkipped(level);
  // With level 7 the last unlocked, 6 is solved, 7 is the one to play and 8 is locked. A skipped
  // level keeps its skipped look even when later ones are open.
  bool solved = isEnabled && !skipped && gm->lastUnlockedLevel() > level && !solvedSprite.name.empty();
  const engine::SpriteRef& sprite = !isEnabled ? disabledSprite
                                    : skipped  ? skippedSprite
                                    : solved   ? solvedSprite
                                               : enabledSprite;
  if (imageRenderer) imageRenderer->setSprite(sprite.name);
  if (skippedTextField) skippedTextField->setActive(skipped);
}

void LevelsPanel::Start() {
  GameManager* gm = GameManager::instance();
  auto* scenes = menu_support::sceneManager();
  if (!gm || !scenes) {
    engine::logError("LevelsPanel: no game manager or scene manager; no pages");
    return;
  }
  const auto& levels = Strings::levels();
  auto it = levels.find(gm->currentStory);
  int count = it == levels.end() ? 0 : static_cast<int>(it->second.size());
  // The two entries taken off are the first and the last of the list. For 14 entries n is 12, and
  // rounding up gives (12 + 4) / 5 = 3 pages.
  int n = std::max(0, count - 2);
  int pageCount = (n + kPerPage - 1) / kPerPage;
  for (int i = 0; i < pageCount; ++i) {
    LevelPage* page = nullptr;
    try {
      page = &scenes->instantiate<LevelPage>(levelPagePrefab, &gameObject());
    } catch (const std::exception& e) {
      engine::logError("LevelsPanel: cannot make page {}: {}", i, e.what());
      return;
    }
    pages.emplace_back(&page->gameObject());
    // The first page hides its back button and the last its forward button, so the listeners pass
    // OpenPage indexes from 0 to pageCount - 1.
    if (page->backButton) {
      if (i == 0)
        page->backButton->gameObject().setActive(false);
      else
        page->backButton->onClick().addListener([this, i] { OpenPage(i - 1); }, this);
    }
    if (page->forwardButton) {
      if (i == pageCount - 1)
        page->forwardButton->gameObject().setActive(false);
      else
        page->forwardButton->onClick().addListener([this, i] { OpenPage(i + 1); }, this);
    }
    for (int j = 0; j < static_cast<int>(page->buttons.size()); ++j) {
      LevelPanel_LevelButton* b = page->buttons[static_cast<size_t>(j)].get();
      if (!b) continue;
      // Counts from 0 while levels count from 1, hence a + 1 below. For 14 entries a = 11 gives
      // level 12, the last one, and a = 12 is hidden.
      int a = kPerPage * i + j;
      if (a > count - 3)
        b->gameObject().setActive(false);
      else
        b->Init(a + 1);
    }
  }
  // A story without a playable level has no page to show.
  if (pageCount > 0) showOnly(std::clamp((gm->lastUnlockedLevel() - 1) / kPerPage, 0, pageCount - 1));
}

void LevelsPanel::OpenPage(int pageIndex) {
  menu_support::playSound(SoundType::buttonClick);
  showOnly(pageIndex);
}

// Sets all pages and not just the old and new one, so it needs no record of the page shown before.
void LevelsPanel::showOnly(int pageIndex) {
  for (int i = 0; i < static_cast<int>(pages.size()); ++i)
    if (auto* p = pages[static_cast<size_t>(i)].get()) p->setActive(i == pageIndex);
}

void LevelsPanel::Close() {
  menu_support::playSound(SoundType::buttonClick);
  if (GameManager* gm = GameManager::instance()) gm->OpenLevel(gm->currentLevel());
}
