// The scene flow of GameManager: opening and passing levels, scene loads,
// the menu scenes and the back key.
#include <fmt/format.h>

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/level_end.h"
#include "core/localization/strings.h"
#include "core/menu_links.h"
#include "core/settings/game_settings.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/scene.h"
#include "engine/object/transform.h"
#include "engine/prefs/store.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/services.h"

engine::ContextStatic<std::function<void()>> GameManager::moveTaskToBack{};

namespace {

// Null when there is no current context as well as when the context has no scene manager; the
// static loaders log both cases as the same error.
engine::SceneManager* sceneManager() {
  engine::Context* ctx = engine::Context::currentOrNull();
  return ctx ? ctx->system<engine::SceneManager>() : nullptr;
}

void stopSceneSounds() {
  if (AudioManager* am = AudioManager::instance()) am->StopAll();
}

// "Level_Started_EN_Joe_007"
std::string levelEventName(const char* what, Story story, int index) {
  // The number is the index in the story's level list, not the number in the scene's name, padded
  // to three digits.
  return fmt::format("Level_{}_{}_{}_{:03}", what, languageName(Strings::curLang()), storyName(story), index);
}

// The same name on the social-network SDK and the engine analytics channel.
void sendLevelEvent(const std::string& name) {
  auto& s = engine::services();
  if (s.social) s.social->logAppEvent(name);
  if (s.engineAnalytics) s.engineAnalytics->customEvent(name);
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

// The hook comes before the load, so that onSceneLoaded also hears of this very scene; otherwise a
// level loaded first of all would not be recorded as an opening and could not pass.
void GameManager::LoadScene(const std::string& sceneName) {
  if (GameManager* gm = instance()) gm->hookSceneFlow();
  stopSceneSounds();
  if (auto* sm = sceneManager())
    sm->loadScene(sceneName);
  else
    engine::logError("no scene manager: cannot load scene '{}'", sceneName);
}

void GameManager::LoadSceneAsync(const std::string& sceneName) {
  if (GameManager* gm = instance()) gm->hookSceneFlow();
  stopSceneSounds();
  if (auto* sm = sceneManager())
    sm->loadSceneAsync(sceneName);
  else
    engine::logError("no scene manager: cannot load scene '{}'", sceneName);
}

void GameManager::hookSceneFlow() {
  // May be called any number of times, and Update does so every frame: the flag keeps the listener
  // single. Without a scene manager the flag stays false, and the next call tries again.
  if (flowHooked_ || isCopy_) return;
  if (auto* sm = context().system<engine::SceneManager>()) {
    sm->sceneLoaded.addListener(this, &GameManager::onSceneLoaded);
    flowHooked_ = true;
  }
}

void GameManager::onSceneLoaded(engine::Scene& scene) {
  // Every load of the current level's scene is a new opening; any other
  // scene ends the opening.
  const std::vector<int>* list = levelList(currentStory);
  int index = currentLevel();
  // Index 0 is the start screen and never an opening. The range tests stand before
  // currentLevelLocal(), which would log a warning for an index outside the list.
  if (list && index > 0 && index < static_cast<int>(list->size()) && scene.name() == currentLevelLocal())
    opening_ = Opening{engine::Handle<engine::Scene>(scene), currentStory, index, false};
  else
    opening_.reset();
}

// The scene is compared by identity, not by name, so an opening belongs to one loaded scene. Story
// and index are compared too, because a menu or another caller may have changed them since the
// load.
bool GameManager::levelOpen() const {
  return opening_ && !opening_->passed && opening_->scene.get() == &context().activeScene() &&
         opening_->story == currentStory && opening_->index == currentLevel();
}

// Gate for LevelPassed and SkipLevel. The reasons are tested from the outside in: wrong scene,
// already passed, and what remains is a changed story or index.
bool GameManager::mayPass(const char* what) {
  if (levelOpen()) return true;
  if (!opening_ || opening_->scene.get() != &context().activeScene())
    engine::logInfo("{} ignored: scene '{}' is not an opened level", what, context().activeScene().name());
  else if (opening_->passed)
    engine::logInfo("{} ignored: {}{} has already passed in this opening", what, storyName(opening_->story),
                    opening_->index);
  else
    engine::logInfo("{} ignored: the current level changed since {} index {} was opened", what,
                    storyName(opening_->story), opening_->index);
  return false;
}

// Makes an index the current level and loads its scene; 0 or less means the start screen.
void GameManager::OpenLevel(int levelIndex) {
  hookSceneFlow();
  int level = std::max(0, levelIndex);
  if (level != 0) {
    const std::vector<int>* list = levelList(currentStory);
    // The last entry of a list is not playable. With 12 entries the indexes run from 0 to 11 and
    // the last playable one is 10, so 11 opens the start screen. A story without a list gives -1,
    // which turns away every level above 0.
    int lastPlayable = list ? static_cast<int>(list->size()) - 2 : -1;
    if (level > lastPlayable) {
      // No such level: the start screen, and nothing stored for the index.
      engine::logWarning("{} has no playable level at index {}: opening the start screen", storyName(currentStory),
                         level);
      level = 0;
    }
  }
  // Leaving the scene of the current opening: it can pass no more.
  opening_.reset();

  // Stored before the load, because currentLevelLocal() builds the scene name from it and
  // onSceneLoaded compares the arriving scene with it.
  currentLevel(level);
  lastUnlockedLevel(level);
  std::string scene;
  if (level != 0) {
    sendLevelEvent(levelEventName("Started", currentStory, level));
    // Only real levels are remembered as played; going to the start screen leaves the last played
    // story and level as they were.
    SetLastPlayedLevel(currentStory, level);
    lastPlayedStory(currentStory);
    scene = currentLevelLocal();
  } else {
    if (AudioManager* am = AudioManager::instance()) am->PlayMusic(am->music);
    scene = "StartScreen";
  }
  LoadSceneAsync(scene);

  if (auto* sm = context().system<engine::SceneManager>()) {
    // The flag is tested when a scene has arrived, not now, so the advert panel opens over the new
    // scene. The callback captures nothing and does not depend on this manager.
    ExtensionMethods::AddListenerOnce(sm->sceneLoaded, [](engine::Scene&) {
      PopupsLink& popups = MenuLinks::popupsLink();
      if (!popups.shopOpenedShowAd()) return;
      popups.openWatchAdPanel(WatchAdSource::c_rewarded_shop_close);
      popups.clearShopOpenedShowAd();
    });
  }
}

void GameManager::SkipLevel() {
  if (!mayPass("SkipLevel")) return;
  // The mark is written first, while currentLevel() is still the skipped level: LevelPassed(true)
  // moves on to another index, and a later write would mark that one.
  SetLevelSkipped(currentLevel());
  LevelPassed(true);
}

// Books the end of a level, then chooses the next scene. A normal pass goes to a screen between
// levels, while a skip opens the next level directly.
void GameManager::LevelPassed(bool isSkipped) {
  if (!mayPass(isSkipped ? "LevelPassed(skipped)" : "LevelPassed")) return;
  // Set before anything else, so a second call for the same opening, say from a second win effect,
  // is turned away by mayPass and counts nothing twice.
  opening_->passed = true;

  // Counts over all stories and includes skips and replays. With the default lists the 5th pass
  // reports c_level_complete_5 to both services, the 250th to analytics alone.
  int n = totalLevelPlayedCounter() + 1;
  totalLevelPlayedCounter(n);
  auto& s = engine::services();
  std::string milestone = fmt::format("c_level_complete_{}", n);
  if (contains(analyticsMilestoneLevels, n) && s.analytics) s.analytics->logEvent(milestone);
  if (contains(socialMilestoneLevels, n) && s.social) s.social->logAppEvent(milestone);

  int level = currentLevel();
  // Matches the level index whatever the story, and reports the first entry that fits.
  for (const auto& [index, token] : gameSettings().attributionMilestones) {
    if (index != level) continue;
    if (s.attribution) s.attribution->trackEvent(token);
    break;
  }

  if (!isSkipped) {
    sendLevelEvent(levelEventName("Completed", currentStory, level));
    // Passing a level properly clears the mark left by an earlier skip.
    SetLevelNotSkipped(level);
  }

  // Read before the raise so that a first completion can be told from a replay. With 12 entries,
  // passing index 10 lifts the value from 10 to 11 and the story is announced; on a replay it is
  // 11 both times and newCompletedStory stays untouched.
  int before = lastUnlockedLevel();
  lastUnlockedLevel(level + 1);

  const std::vector<int>* list = levelList(currentStory);
  bool lastLevel = list && level == static_cast<int>(list->size()) - 2;
  // After the last level a pass at index 10 stores 11 as last played, whereas a skip stores 1,
  // because OpenLevel(0) has reset the current level by then.
  if (lastLevel) {
    if (before < lastUnlockedLevel() && IsStoryCompleted(currentStory)) newCompletedStory = currentStory;
    if (isAllCompleted()) engine::preferences().setInt(progress_keys::kFeedbackWaiting, 1);
    if (isSkipped)
      OpenLevel(0);
    else
      LoadSceneAsync("FinalLevel");
    // Read afresh: a skip has just opened index 0.
    SetLastPlayedLevel(currentStory, currentLevel() + 1);
  } else if (isSkipped) {
    OpenLevel(level + 1);
  } else {
    // The current level stays at the index just passed; raising lastUnlockedLevel is all that
    // opens the next one here.
    LoadSceneAsync("NextLevel");
  }
}

void GameManager::WinGame(engine::Transform& parent, float wait) {
  engine::GameObject& object = parent.gameObject();
  // The wait is timed on the object's first component, and front() on an empty list would be
  // undefined behaviour.
  if (object.components().empty()) {
    engine::logError("WinGame: '{}' has no component to time the wait on", object.name());
    return;
  }
  // The object is captured as a handle and the manager is looked up only after the wait, since a
  // scene change in between may have removed either. In that case the win is logged and dropped.
  ExtensionMethods::WaitAndDo(object.components().front().get(), wait,
                              [target = engine::Handle<engine::GameObject>(object)] {
                                engine::GameObject* g = target.get();
                                GameManager* gm = instance();
                                if (!g || !gm) {
                                  engine::logError("WinGame: no game manager for the correct effect");
                                  return;
                                }
                                LevelEnd::Win("WinGame", gm->correctPrefab, *g);
                              });
}

void GameManager::OpenSettingsPanel() { LoadSceneAsync("Settings"); }
void GameManager::OpenLevelsPanel() { LoadSceneAsync("Levels"); }
void GameManager::OpenBonusScene() { LoadSceneAsync("BonusScreen"); }
void GameManager::OpenWheelScene() { LoadSceneAsync("WheelScreen"); }

// Sets the level without OpenLevel, so no start event is sent and the last played level is kept. A
// remote value of 7 makes index 8 current and unlocks it if it was not yet.
void GameManager::OpenRateLevel() {
  int level = MenuLinks::remote().rateAfterLevel() + 1;
  currentLevel(level);
  lastUnlockedLevel(level);
  LoadSceneAsync("LevelRate");
}

void GameManager::Quit() {
  const auto& toBack = moveTaskToBack.get();
  if (toBack)
    toBack();
  else
    engine::logInfo("the app goes to the background");
}

bool GameManager::hintOrAdPanelOn() {
  const PopupsLink& popups = MenuLinks::popupsLink();
  // Relies on the Popup values running from 0 to kPopupCount - 1 without gaps.
  for (int i = 0; i < kPopupCount; ++i)
    if (popups.isOpened(static_cast<Popup>(i))) return true;
  return false;
}

void GameManager::Update() {
  // Only the live instance handles the back key, so a copy awaiting destruction cannot act on the
  // same press.
  if (isCopy_ || instance() != this) return;
  hookSceneFlow();
  if (!engine::Input::get().backKeyDown() || hintOrAdPanelOn()) return;
  std::string scene = context().activeScene().name();
  if (scene == "StartScreen") {
    Quit();
    return;
  }
  if (scene == "OtherGames") {
    LoadSceneAsync("Settings");
    return;
  }
  bool levelScene = scene == "LevelRate";
  // A substring test, so "Joe12" counts as a level because it contains "Joe". Only stories with
  // levels in the current language are tried.
  for (const auto& entry : Strings::levels())
    if (scene.find(storyName(entry.first)) != std::string::npos) levelScene = true;
  // Back from a level leads to the start screen; from another scene, such as Settings, it reopens
  // the current level, or the start screen if that is 0.
  OpenLevel(levelScene ? 0 : currentLevel());
}
