#pragma once

#include <map>
#include <memory>
#include <set>

#include "core/audio_manager/sound_type.h"
#include "core/audio_manager/source_pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"

// The persistent sound player: one looping music track and a pool of
// one-shot sources. Sounds marked to stop on a scene change are stopped by
// StopAll, which every scene change of the game calls first. The sound and
// music switches drive the mixer's "soundvol" and "musicvol".
//
// Properties read as name() and are written as name(value).
class AudioManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr float kOnDb = 0.0f;
  static constexpr float kOffDb = -80.0f;

  // Created on the instance's object; nothing plays on audioSource.
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<engine::AudioSource> musicSource;

  // Scene data.
  std::shared_ptr<engine::AudioMixer> masterMixer;
  std::shared_ptr<engine::AudioMixerGroup> musicGroup;
  std::shared_ptr<engine::AudioMixerGroup> soundGroup;
  Clip music;
  Clip musicJoe, musicBetty, musicFitness, musicCaptainMary;
  Clip buttonClickSound, dailyGiftSound, getCoinsSound, swishSound, snapSound;

  // Built when the instance is created.
  std::map<SoundType, Clip> sounds;

  // The pool, and the in-use sources to stop at the next scene change.
  SourcePool pool;
  std::set<const engine::AudioSource*> stopAuto;

  // The live instance of the current context, or null.
  static AudioManager* instance();

  // Plays clip once on a pooled source; a missing clip is ignored.
  void Play(const Clip& clip, bool stopOnSceneChange = false);
  // A delay belongs to ExtensionMethods::Play; refuse the silent float-to-bool.
  void Play(const Clip& clip, float) = delete;
  void PlaySound(SoundType sound);
  static void PlaySnap();
  // Stops every in-use source playing clip; they are recycled by the next Play.
  void Stop(const Clip& clip);
  // Stops the marked sources and returns them to the pool.
  void StopAll();
  // Nothing when the clip is already loaded; otherwise starts it looping.
  void PlayMusic(const Clip& clip);
  void MuteMusic(bool mute);

  // "soundOn" / "musicOn", on by default.
  bool SoundOn() const;
  void SoundOn(bool on);
  bool MusicOn() const;
  void MusicOn(bool on);
  // Write only when the switch changes.
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  // "musicvol" by the music switch, then "soundvol" by the sound switch.
  void SetSoundSettings();

  void Awake() override;
  void Start() override;

 private:
  bool isCopy_ = false;
  bool warnedNoMixer_ = false;
  std::set<SoundType> warnedNoClip_;
};
