/*
 * Keeps progress, skip marks and gift dates as separate entries of the preference store, and works
 * out from them which stories are complete and which extras may appear. The forms without a story
 * argument act on currentStory, so that must be set before they are used. Levels are indexes into
 * the current language's list from Strings::levels(), and the scene number is looked up there.
 * Because lists differ per language, the same stored index can name another level, or none, after
 * a language change.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/extension_methods/prefs_extended.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/clock.h"
#include "engine/prefs/store.h"

namespace progress_keys {
// These strings are the saved format: changing one makes existing progress read as its default.
// For Joe the key is "JoecurrentLevel".
std::string currentLevel(Story s) { return fmt::format("{}currentLevel", storyName(s)); }
std::string lastUnlockedLevel(Story s) { return fmt::format("{}lastUnlockedLevel", storyName(s)); }
std::string lastPlayedLevel(Story s) { return fmt::format("{}lastPlayedLevel", storyName(s)); }
// Built from the index in the level list, not from the scene's number.
std::string skipped(Story s, int levelIndex) { return fmt::format("skipped{}{}", storyName(s), levelIndex); }
}  // namespace progress_keys

namespace keys = progress_keys;

namespace {
engine::Preferences& prefs() { return engine::preferences(); }
}  // namespace

// Memory and store are both updated before the event, so a listener that reads coins() gets the
// new amount.
void GameManager::coins(int value) {
  _coins = value;
  prefs().setInt(keys::kCoins, value);
  DataChangedEvent.invoke("coins");
}

int GameManager::currentLevel() const { return GetCurrentLevel(currentStory); }
void GameManager::currentLevel(int level) { SetCurrentLevel(currentStory, level); }
int GameManager::lastUnlockedLevel() const { return GetLastUnlockedLevel(currentStory); }
void GameManager::lastUnlockedLevel(int level) { SetLastUnlockedLevel(currentStory, level); }

int GameManager::GetCurrentLevel(Story story) const { return prefs().getInt(keys::currentLevel(story), 0); }
void GameManager::SetCurrentLevel(Story story, int level) { prefs().setInt(keys::currentLevel(story), level); }

int GameManager::GetLastUnlockedLevel(Story story) const {
  // The default is 1, not 0: index 0 is the start screen, so the first real level is open from the
  // beginning.
  return prefs().getInt(keys::lastUnlockedLevel(story), 1);
}
void GameManager::SetLastUnlockedLevel(Story story, int level) {
  // Going back to an earlier level therefore never locks a later one. On a fresh store, level 1
  // writes nothing, as it equals the default.
  if (level > GetLastUnlockedLevel(story)) prefs().setInt(keys::lastUnlockedLevel(story), level);
}

int GameManager::GetLastPlayedLevel(Story story) const { return prefs().getInt(keys::lastPlayedLevel(story), 1); }
void GameManager::SetLastPlayedLevel(Story story, int level) { prefs().setInt(keys::lastPlayedLevel(story), level); }

Story GameManager::lastPlayedStory() const {
  int v = prefs().getInt(keys::kLastPlayedStory, static_cast<int>(Story::Emily));
  // The stored number is checked before the cast, because other code uses the result as a story
  // without testing it.
  if (v < 0 || v >= kStoryCount) {
    engine::logWarning("stored lastPlayedStory {} names no story; reading Emily", v);
    return Story::Emily;
  }
  return static_cast<Story>(v);
}
void GameManager::lastPlayedStory(Story story) { prefs().setInt(keys::kLastPlayedStory, static_cast<int>(story)); }

int GameManager::totalLevelPlayedCounter() const { return prefs().getInt(keys::kTotalLevelPlayedCounter, 0); }
void GameManager::totalLevelPlayedCounter(int value) { prefs().setInt(keys::kTotalLevelPlayedCounter, value); }

// The pointer leads into the map held by Strings; use it at once and do not keep it. A story
// missing from the map gives null, which callers must test.
const std::vector<int>* GameManager::levelList(Story story) const {
  const auto& lists = Strings::levels();
  auto it = lists.find(story);
  return it == lists.end() ? nullptr : &it->second;
}

std::string GameManager::currentLevelLocal() const {
  const std::vector<int>* list = levelList(currentStory);
  int index = currentLevel();
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
    engine::logWarning("{} has no level at index {} in {}", storyName(currentStory), index,
                       languageName(Strings::curLang()));
    return {};
  }
  // The index picks the number: with a list of 0, 3, 12, index 2 of Joe gives "Joe12".
  return fmt::format("{}{}", storyName(currentStory), (*list)[static_cast<size_t>(index)]);
}

bool GameManager::IsStoryCompleted(Story story) const {
  const std::vector<int>* list = levelList(story);
  if (!list || list->empty()) return true;  // nothing to play
  // The last entry is not playable, so 12 entries are complete at an unlocked value of 11, which
  // passing index 10 writes. A list of two entries counts as complete from the start, since the
  // default of 1 already fits.
  return GetLastUnlockedLevel(story) + 1 == static_cast<int>(list->size());
}

bool GameManager::isAllCompleted() const {
  for (int i = 0; i < kStoryCount; ++i)
    if (!IsStoryCompleted(static_cast<Story>(i))) return false;
  return true;
}

bool GameManager::IsLevelSkipped(int levelIndex) const {
  return prefs().getInt(keys::skipped(currentStory, levelIndex), 0) == 1;
}
void GameManager::SetLevelSkipped(int levelIndex) { prefs().setInt(keys::skipped(currentStory, levelIndex), 1); }
void GameManager::SetLevelNotSkipped(int levelIndex) { prefs().setInt(keys::skipped(currentStory, levelIndex), 0); }

// The first call for a language parses storyOrderStr and keeps the result, so a new order string
// has no effect on a language whose entry in storyOrders already exists. The reference stays valid
// while that entry does, as a std::map does not move its elements.
const std::vector<Story>& GameManager::storyOrder() {
  Language lang = Strings::curLang();
  auto it = storyOrders.find(lang);
  if (it != storyOrders.end()) return it->second;
  std::vector<Story>& order = storyOrders[lang];
  std::string_view rest = storyOrderStr.get();
  while (true) {
    auto slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    // Names that parse to no story, and stories without levels in this language, are left out
    // silently.
    if (auto s = parseStory(part)) {
      const std::vector<int>* list = levelList(*s);
      if (list && !list->empty()) order.push_back(*s);
    }
    // Tested after the part is handled, so the last name, which has no slash behind it, is still
    // taken.
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return order;
}

// Three gates in turn: the player's share, the first level allowed, and the spacing between
// levels.
bool GameManager::CanShowCrossPromo() {
  auto& p = prefs();
  int bucket;
  // The number is drawn once and stored, so a player stays on the same side of the ratio between
  // runs. A 30 passes a ratio of 50 and fails one of 20.
  if (p.hasKey(keys::kCrossPromoId)) {
    bucket = p.getInt(keys::kCrossPromoId, 0);
  } else {
    bucket = context().random().range(0, 100);
    p.setInt(keys::kCrossPromoId, bucket);
  }
  const RemoteSettingsLink& remote = MenuLinks::remote();
  if (bucket >= remote.showCrossPromoRatio()) return false;
  int level = currentLevel();
  int after = remote.showCrossPromoAfterLevel();
  if (level < after) return false;
  // The rule comes from a remote answer: any int, so the sums are wider.
  std::int64_t d = std::int64_t{level} - after;
  std::int64_t every = remote.showCrossPromoEveryXLevels();
  // With a start of 5 and a step of 3, levels 5, 8 and 11 qualify. A step of 0 allows level 5
  // alone and also avoids a division by zero; -1 allows every level from 5 on.
  std::int64_t value = every == 0 ? d : every == -1 ? 0 : d % every;
  return value == 0;
}

bool GameManager::isNotificationBulbGiftWaitingToBeOpen() const {
  // The default of maxValue means that with no date stored, or an unreadable one, the gift is not
  // waiting.
  return engine::clock().now() > PrefsExtended::GetDateTime(keys::kGiveBulbGiftAt, engine::DateTime::maxValue());
}

bool GameManager::DailyGiftReady() const {
  return engine::clock().now() > PrefsExtended::GetDateTime(keys::kGiveDailyGiftAt, engine::DateTime::maxValue());
}

void GameManager::SetDailyGiftTomorrow() {
  // One day after this moment rather than at midnight: a gift taken at 18:00 is ready again just
  // after 18:00 the next day.
  PrefsExtended::SetDateTime(keys::kGiveDailyGiftAt, engine::clock().now().addDays(1));
}

const std::map<Story, std::vector<int>>& GameManager::currentLanguageLevelList() const { return Strings::levels(); }

int GameManager::orientation() { return engine::Input::get().deviceOrientationValue(); }

void GameManager::InitLevelList() {
  const std::vector<int>* list = levelList(currentStory);
  if (!list || list->empty()) {
    currentLevel(0);
    return;
  }
  // Only the upper end is limited: a stored 15 with 12 entries becomes 11. This matters when the
  // current language has a shorter list than the one the index was saved under.
  currentLevel(std::min(currentLevel(), static_cast<int>(list->size()) - 1));
}

std::string GameManager::levelOnShow() const {
  const std::string& active = context().activeScene().name();
  // A scene without such an entry, for example a menu, falls through to the current level, whose
  // name is empty if the index is outside the list.
  if (Strings::cur().count("question_" + active)) return active;
  return currentLevelLocal();
}
