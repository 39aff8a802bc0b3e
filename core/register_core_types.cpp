/*
 * Describes the core components to the type registry, so that their fields can be read and set and
 * their methods called by registered name. Clips, mixers and mixer groups are exchanged as names:
 * the getters turn a pointer into its name, and the setters look the name up in the audio system
 * of the component's own context. The helpers for this come first, the functions that register
 * groups of types follow, and registerCoreTypes runs them all on one registry.
 */
#include "core/register_core_types.h"

#include <string>

#include "core/audio_manager/animator_audio_player.h"
#include "core/audio_manager/audio_manager.h"
#include "core/audio_manager/audio_source_pooled.h"
#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/gesture_types.h"
#include "core/components/interaction_types.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/level_base.h"
#include "core/loading_screen/loading_screen.h"
#include "core/localization/localization_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/reflect/type_registry.h"

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// A null clip becomes an empty reference, and clipOf turns an empty reference back into null, so
// an unset field survives being read and written back.
engine::AudioClipRef refOf(const Clip& c) { return {c ? c->name() : std::string()}; }
Clip clipOf(const engine::Component& c, const engine::AudioClipRef& ref) {
  return ref.empty() ? nullptr : engine::AudioSystem::of(c.context()).clip(ref.name);
}

// A clip field of the audio manager, by asset name.
template <Clip AudioManager::*M>
void clipProperty(engine::TypeBuilder<AudioManager>& b, const char* name) {
  // M is a template argument, so both lambdas know the member at compile time and need no
  // captures.
  b.property(
      name, [](const AudioManager& a) { return refOf(a.*M); },
      [](AudioManager& a, const engine::AudioClipRef& r) { a.*M = clipOf(a, r); });
}

// Builds the text that groupOf parses: group "SFX" of mixer "Main" gives "Main/SFX". No group
// gives an empty string, which groupOf reads as none.
std::string groupName(const std::shared_ptr<engine::AudioMixerGroup>& g) {
  return g ? g->mixer().name() + "/" + g->name() : std::string();
}

// "Mixer/Group": the group of that mixer asset, made on first use with its
// volume exposed under parameter (when one is given).
std::shared_ptr<engine::AudioMixerGroup> groupOf(const engine::Component& c, const std::string& path,
                                                 const char* parameter) {
  // An empty path means no group and is not logged, unlike the malformed paths below.
  if (path.empty()) return nullptr;
  auto slash = path.find('/');
  // Both halves must be non-empty: "Main", "/SFX" and "Main/" are all refused, the last because
  // its slash is at 4 and its size is 5. The setters assign the null returned here, so a malformed
  // path also clears the group the field held before.
  if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
    engine::logError("{}: mixer group '{}' is not written as Mixer/Group", c.name(), path);
    return nullptr;
  }
  auto mixer = engine::AudioSystem::of(c.context()).mixer(path.substr(0, slash));
  // The split is at the first slash, so "Main/SFX/UI" names the group "SFX/UI" of the mixer
  // "Main".
  std::string name = path.substr(slash + 1);
  auto group = mixer->findGroup(name);
  // Searching before adding lets several fields that name the same path share one group.
  if (!group) group = mixer->addGroup(name);
  // This also runs for a group that already existed, so one first made without a parameter still
  // gets its volume exposed when a later caller passes a name.
  if (parameter) mixer->exposeParameter(parameter, *group);
  return group;
}

void registerAudioManager(engine::TypeRegistry& r) {
  r.enumeration<SoundType>("SoundType")
      .value("buttonClick", SoundType::buttonClick)
      .value("dailyGift", SoundType::dailyGift)
      .value("getCouns", SoundType::getCouns)
      .value("swish", SoundType::swish)
      .value("snap", SoundType::snap);
  auto b = r.type<AudioManager>("AudioManager");
  b.property(
      "masterMixer", [](const AudioManager& a) { return a.masterMixer ? a.masterMixer->name() : std::string(); },
      [](AudioManager& a, const std::string& name) {
        a.masterMixer = name.empty() ? nullptr : engine::AudioSystem::of(a.context()).mixer(name);
      });
  // The mixer comes from the path itself and not from masterMixer, so these properties can be set
  // in either order. The music and sound groups use different parameter names, which keeps their
  // volumes apart even on one mixer.
  b.property(
      "musicGroup", [](const AudioManager& a) { return groupName(a.musicGroup); },
      [](AudioManager& a, const std::string& p) { a.musicGroup = groupOf(a, p, "musicvol"); });
  b.property(
      "soundGroup", [](const AudioManager& a) { return groupName(a.soundGroup); },
      [](AudioManager& a, const std::string& p) { a.soundGroup = groupOf(a, p, "soundvol"); });
  clipProperty<&AudioManager::music>(b, "music");
  clipProperty<&AudioManager::musicJoe>(b, "musicJoe");
  clipProperty<&AudioManager::musicBetty>(b, "musicBetty");
  clipProperty<&AudioManager::musicFitness>(b, "musicFitness");
  clipProperty<&AudioManager::musicCaptainMary>(b, "musicCaptainMary");
  clipProperty<&AudioManager::buttonClickSound>(b, "buttonClickSound");
  clipProperty<&AudioManager::dailyGiftSound>(b, "dailyGiftSound");
  clipProperty<&AudioManager::getCoinsSound>(b, "getCoinsSound");
  clipProperty<&AudioManager::swishSound>(b, "swishSound");
  clipProperty<&AudioManager::snapSound>(b, "snapSound");
  // The sound arrives as a plain number and is cast as it is, so it has to be the value of a
  // SoundType enumerator.
  b.method("PlaySound", [](AudioManager& a, int sound) { a.PlaySound(static_cast<SoundType>(sound)); });
  // Callers by name use "SoundOn" and "MusicOn", not the C++ names SetSoundOn and SetMusicOn;
  // renaming the C++ methods leaves the registered names valid.
  b.method("SoundOn", [](AudioManager& a, bool on) { a.SetSoundOn(on); });
  b.method("MusicOn", [](AudioManager& a, bool on) { a.SetMusicOn(on); });

  // The clip arrives as an asset name, and clipOf resolves it at each call in the component's own
  // context.
  r.type<AudioSourcePooled>("AudioSourcePooled").method("Play", [](AudioSourcePooled& p, std::string clip) {
    p.Play(clipOf(p, {clip}));
  });
  r.type<AnimatorAudioPlayer>("AnimatorAudioPlayer")
      .method("PlayAudio", [](AnimatorAudioPlayer& p, std::string clip) { p.PlayAudio(clipOf(p, {clip})); });
  r.type<NextLevelWhoosh>("NextLevelWhoosh").method("PlayWoohs", &NextLevelWhoosh::PlayWoohs);
}

void registerGameManager(engine::TypeRegistry& r) {
  auto story = r.enumeration<Story>("Story");
  // Names and values are paired by position: kStoryNames[2] names the enumerator whose value is 2.
  // Reordering either side alone would attach names to the wrong stories.
  for (int i = 0; i < kStoryCount; ++i) story.value(std::string(kStoryNames[static_cast<size_t>(i)]), static_cast<Story>(i));
  r.structure<FontMaterial>("FontMaterial").field("font", &FontMaterial::font).field("material", &FontMaterial::material);

  // Despite its name, soundMixer holds a mixer group, written as "Mixer/Group". It passes no
  // parameter, so groupOf may create the group but exposes no volume. Quit is static, so its
  // wrapper takes the object and ignores it.
  r.type<GameManager>("GameManager")
      .field("correctPrefab", &GameManager::correctPrefab)
      .field("wrongPrefab", &GameManager::wrongPrefab)
      .property(
          "soundMixer", [](const GameManager& g) { return groupName(g.soundMixer); },
          [](GameManager& g, const std::string& p) { g.soundMixer = groupOf(g, p, nullptr); })
      .field("fontsBold", &GameManager::fontsBold)
      .field("fontsregular", &GameManager::fontsregular)
      .field("fontMaps", &GameManager::fontMaps)
      .field("DataChangedEvent", &GameManager::DataChangedEvent)
      .field("currentStory", &GameManager::currentStory)
      .method("OpenLevel", &GameManager::OpenLevel)
      .method("SkipLevel", &GameManager::SkipLevel)
      .method("LevelPassed", &GameManager::LevelPassed)
      .method("OpenSettingsPanel", &GameManager::OpenSettingsPanel)
      .method("OpenLevelsPanel", &GameManager::OpenLevelsPanel)
      .method("OpenBonusScene", &GameManager::OpenBonusScene)
      .method("OpenWheelScene", &GameManager::OpenWheelScene)
      .method("OpenRateLevel", &GameManager::OpenRateLevel)
      .method("OpenShopPanel", &GameManager::OpenShopPanel)
      .method("Quit", [](GameManager&) { GameManager::Quit(); });
  r.type<LoadingScreen>("LoadingScreen").field("timeout", &LoadingScreen::timeout);
}

void registerLevelFramework(engine::TypeRegistry& r) {
  r.type<AutoDestroySelf>("AutoDestroySelf")
      .field("fetchTimeFromConstants", &AutoDestroySelf::fetchTimeFromConstants)
      .field("afterSeconds", &AutoDestroySelf::afterSeconds)
      .field("OnDestroyedEvent", &AutoDestroySelf::OnDestroyedEvent)
      .method("SetTime", [](AutoDestroySelf& a, float t) { a.SetTime(t); })
      .method("WinOnDestroyed", [](AutoDestroySelf& a) { a.WinOnDestroyed(); });
  // The wrappers fix the arguments a caller by name passes: one float delay for Res and none for
  // Win.
  r.type<LevelBase>("LevelBase")
      .field("over", &LevelBase::over)
      .field("resetted", &LevelBase::resetted)
      .method("Res", [](LevelBase& l, float delay) { l.Res(delay); })
      .method("Win", [](LevelBase& l) { l.Win(); });
}

}  // namespace

// A type whose fields use Language has to be registered after the first call here.
void registerCoreTypes(engine::TypeRegistry& r) {
  // Localization first: it brings the Language enum the fonts are keyed by.
  registerLocalizationTypes(r);
  registerInteractionTypes(r);
  registerGestureTypes(r);
  registerAudioManager(r);
  registerGameManager(r);
  registerLevelFramework(r);
}
