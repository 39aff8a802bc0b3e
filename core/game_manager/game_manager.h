#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager/story.h"
#include "core/localization/language.h"
#include "engine/audio/audio_mixer.h"
#include "engine/context/context_static.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/reflect/asset_ref.h"
#include "engine/services/local_notifications.h"

namespace engine {
class DateTime;
class FallbackRewardedAd;
class PushMessaging;
struct PushMessage;
class Scene;
class Transform;
}  // namespace engine

class AutoDestroySelf;

// A rich-text font substitution (scene data); nothing reads the material.
struct FontMaterial {
  std::string font;
  std::string material;
};

// An event carrying the name of a changed value.
class StringEvent : public engine::Event<std::string> {};

// The persistent hub: coins, the story being played, every story's progress
// in the preference store, the effect templates that end a level and the
// fonts per language. The first instance of a context becomes instance()
// and survives scene loads; a later copy destroys its own object at once.
//
// Progress is read from the store on every access; only the coins are held
// in memory. Properties read as name() and are written as name(value).
//
// The scene flow (opening and passing levels, scene loads, the back key),
// start-up and the outside services live in further files of this class.
class GameManager : public engine::Component {
 public:
  // The carousel's story order, names separated by '/'; the loading step
  // replaces it with the remote value.
  static engine::ContextStatic<std::string> storyOrderStr;
  // Why the last rewarded advert was asked for.
  static engine::ContextStatic<RewardedType> lastRewardedType;
  // The coins a rewarded advert of type normal gives.
  static constexpr int coinAdReward = 20;

  // storyOrder per language, built once per language.
  std::map<Language, std::vector<Story>> storyOrders;
  // The story whose last level was just passed and completed it.
  std::optional<Story> newCompletedStory;
  // Stories to announce as newly opened (every story is open from the start).
  std::deque<Story> isStoryNewUnlocked;

  // Scene data: the effect templates, the group pooled sounds play on, the
  // fonts per language and the font substitutions.
  // Templates whose root carries an AutoDestroySelf.
  engine::TemplateRef correctPrefab;
  engine::TemplateRef wrongPrefab;
  std::shared_ptr<engine::AudioMixerGroup> soundMixer;
  std::map<Language, std::string> fontsBold;
  std::map<Language, std::string> fontsregular;
  std::map<std::string, FontMaterial> fontMaps;

  // Raised with "coins" whenever the coins are written.
  StringEvent DataChangedEvent;
  // Next-level presses of this run; the next-level screen counts them.
  int bonusCounter = -1;
  Story currentStory = Story::Emily;

  std::vector<int> analyticsMilestoneLevels{5, 10, 20, 50, 100, 250, 300};
  std::vector<int> socialMilestoneLevels{5, 10, 20, 50, 100};

  // The live instance of the current context, or null.
  static GameManager* instance();

  // --- Progress ---------------------------------------------------------
  int coins() const { return _coins; }
  // Stores the value and raises DataChangedEvent, also when it is unchanged.
  void coins(int value);

  // Of the current story.
  int currentLevel() const;
  void currentLevel(int level);
  int lastUnlockedLevel() const;
  // Raises only.
  void lastUnlockedLevel(int level);

  int GetCurrentLevel(Story story) const;
  void SetCurrentLevel(Story story, int level);
  int GetLastUnlockedLevel(Story story) const;
  // Writes only when level is above the stored value.
  void SetLastUnlockedLevel(Story story, int level);
  int GetLastPlayedLevel(Story story) const;
  void SetLastPlayedLevel(Story story, int level);

  Story lastPlayedStory() const;
  void lastPlayedStory(Story story);
  int totalLevelPlayedCounter() const;
  void totalLevelPlayedCounter(int value);

  // The level's scene name: the story's name and its number at index
  // currentLevel ("Joe12"); empty when the story has no such entry.
  std::string currentLevelLocal() const;
  // The level whose texts are on show: the active scene itself when it has a
  // question of its own that is not the current level's (a scene on no
  // list, opened by --scene), else currentLevelLocal().
  std::string levelOnShow() const;
  // True for a story without levels in the current language: nothing is
  // left to play in it.
  bool IsStoryCompleted(Story story) const;
  bool isAllCompleted() const;

  // Skip marks of the current story.
  bool IsLevelSkipped(int levelIndex) const;
  void SetLevelSkipped(int levelIndex);
  void SetLevelNotSkipped(int levelIndex);

  // The carousel's stories for the current language: the names of
  // storyOrderStr that have levels, in order (twice if named twice).
  const std::vector<Story>& storyOrder();
  // Whether the next-level screen may show the cross-promotion.
  bool CanShowCrossPromo();

  // Gift dates (local clock).
  bool isNotificationBulbGiftWaitingToBeOpen() const;
  bool DailyGiftReady() const;
  void SetDailyGiftTomorrow();

  const std::map<Story, std::vector<int>>& currentLanguageLevelList() const;
  // The device orientation, read afresh: unknown 0, portrait 1, portrait
  // upside down 2, landscape left 3, landscape right 4, face up 5, face down 6.
  static int orientation();

  // Keeps currentLevel inside the current story's list (0 without one).
  void InitLevelList();

  // --- Scene flow (game_manager_flow.cpp) -------------------------------
  // Every scene change goes through LoadScene or LoadSceneAsync. A load of
  // the current level's scene is an opening; it passes at most once.
  void OpenLevel(int levelIndex);
  void LevelPassed(bool isSkipped = false);
  // LevelPassed() calls (not skips) since this manager was made, also those
  // the road ignored (a scene on no list asks and stays).
  int passesAsked() const { return passesAsked_; }
  void SkipLevel();
  // After wait seconds (timed on the first component of parent's object),
  // a correct effect under parent that passes the level when it has gone.
  static void WinGame(engine::Transform& parent, float wait);
  // Stop the marked sounds, then load at once / in the background.
  static void LoadScene(const std::string& sceneName);
  static void LoadSceneAsync(const std::string& sceneName);
  void OpenSettingsPanel();
  void OpenLevelsPanel();
  void OpenBonusScene();
  void OpenWheelScene();
  void OpenRateLevel();
  // Nothing: the shop is reached through the menus.
  void OpenShopPanel() {}
  // Sends the app to the background; the process keeps running.
  static void Quit();
  // The front end's way to the background (the window minimises); null
  // headless, where Quit only logs.
  static engine::ContextStatic<std::function<void()>> moveTaskToBack;
  // One of the popups that swallow the back key is open.
  static bool hintOrAdPanelOn();
  // The back key.
  void Update() override;
  // The current level's scene is loaded and not passed yet.
  bool levelOpen() const;

 private:
  struct Opening {
    engine::Handle<engine::Scene> scene;
    Story story = Story::Tom;
    int index = 0;
    bool passed = false;
  };
  void hookSceneFlow();
  void onSceneLoaded(engine::Scene& scene);
  // Whether the active scene is an opening that may still pass (logged when not).
  bool mayPass(const char* what);
  std::optional<Opening> opening_;
  int passesAsked_ = 0;
  bool flowHooked_ = false;

 public:
  // --- end of scene flow ------------------------------------------------

  // --- Lifecycle --------------------------------------------------------
  void Awake() override;

  // A copy that destroyed itself at creation.
  bool isCopy() const { return isCopy_; }

  // --- Start-up, pause and resume, adverts ------------------------------
  // Deployment settings, taken from the context's settings at creation.
  std::string adMediationAppKey;
  std::string fallbackRewardedId;
  // The fallback network's current rewarded advert.
  std::shared_ptr<engine::FallbackRewardedAd> fallbackRewardedAd;

  // Whole seconds from 1970-01-01 UTC to dateTime (a local time of the
  // clock's zone unless it says it is UTC), cut towards zero.
  static int LocalTime2JavascriptTime(const engine::DateTime& dateTime);
  // Opens the due gift: the notification gift before the daily gift, only
  // while an advert is ready unless forced.
  void GiveNotificationGift(bool force);

  void ShowRewarded(RewardedType type);
  bool IsRewardedReady() const;
  // Hands a watched advert's reward to whoever lastRewardedType names.
  void RewardedWatched();

  void InitAdMediation();
  void InitFallbackAds();
  void CreateAndLoadRewardedAd();
  void InitSocialSdk();
  void InitPushMessaging();
  void InitPushMessaging2();
  void PushSubscribe();
  void PushUnsubscribe();
  void InitOfferwall();

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  // Creation after the instance is set: controllers, coins, level lists.
  void OnCreated();
  void StartServices();
  // Sends "clicked_notification_" for a notification record not sent yet.
  void ReportNotificationCallback();
  void ActivateSocialApp();
  void OnPushMessage(const engine::PushMessage& message);
  // The settings switch, or its stored value while the settings are absent.
  static bool IsNotificationsOn();

  // The notification record seen at the last ask; the same record again is
  // the same opening, not a new one.
  std::optional<engine::NotificationCallback> lastNotificationRecord_;
  // The push service whose handlers are ours, to take them off at the end.
  std::shared_ptr<engine::PushMessaging> pushWithHandlers_;
  engine::ListenerKey pushMessageKey_{};
  engine::ListenerKey pushTokenKey_{};
  // The ad-mediation service started: only then can it have an advert.
  bool adMediationOn_ = false;

 private:
  // The current story's level list, or null when it has none.
  const std::vector<int>* levelList(Story story) const;

  int _coins = 0;
  bool isCopy_ = false;
};

// Preference keys of the game's progress.
namespace progress_keys {
std::string currentLevel(Story s);
std::string lastUnlockedLevel(Story s);
std::string lastPlayedLevel(Story s);
std::string skipped(Story s, int levelIndex);
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kLastPlayedStory = "lastPlayedStory";
inline constexpr const char* kTotalLevelPlayedCounter = "totalLevelPlayedCounter";
inline constexpr const char* kFeedbackWaiting = "feedback_waiting";
inline constexpr const char* kCrossPromoId = "cross_promo_id";
inline constexpr const char* kGiveBulbGiftAt = "give_bulb_gift_at";
inline constexpr const char* kGiveDailyGiftAt = "give_daily_gift_at";
}  // namespace progress_keys
