/*
 * Keeps one audio manager per context, which plays looping music on its own source and short
 * sounds on pooled ones. Awake claims the instance slot and sets up the sources; Start then
 * applies the stored switches to the mixer. Sounds go through Play, which records in stopAuto
 * whether StopAll may cut them. The switches live in the preferences, and SetSoundSettings reads
 * them back from there to set the volumes.
 */
#include "core/audio_manager/audio_manager.h"

#include "core/game_manager/game_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"

namespace {
engine::ContextStatic<engine::Handle<AudioManager>> g_instance;

constexpr const char* kSoundOnKey = "soundOn";
constexpr const char* kMusicOnKey = "musicOn";
}  // namespace

// The first get reads the current context's slot, the second resolves the handle stored in it.
AudioManager* AudioManager::instance() { return g_instance.get().get(); }

void AudioManager::Awake() {
  if (instance() && instance() != this) {
    // Tells Start to leave the mixer alone, since this duplicate set up nothing.
    isCopy_ = true;
    context().destroy(gameObject());
    return;
  }
  g_instance = engine::Handle<AudioManager>(this);
  context().dontDestroyOnLoad(gameObject());

  // Copies the clips as they are now; assigning a clip field later doesn't change what PlaySound
  // plays.
  sounds = {{SoundType::buttonClick, buttonClickSound},
            {SoundType::dailyGift, dailyGiftSound},
            {SoundType::getCouns, getCoinsSound},
            {SoundType::swish, swishSound},
            {SoundType::snap, snapSound}};

  // A scene's own sources follow the sound switch as the pooled ones do.
  engine::AudioSystem::of(context()).setDefaultOutput(soundGroup);

  auto& sfx = gameObject().addComponent<engine::AudioSource>();
  sfx.setPlayOnAwake(false);
  sfx.setOutputAudioMixerGroup(soundGroup);
  audioSource = sfx;

  auto& m = gameObject().addComponent<engine::AudioSource>();
  m.setPlayOnAwake(false);
  m.setClip(music);
  m.setLoop(true);
  m.setOutputAudioMixerGroup(musicGroup);
  musicSource = m;
  // Started by hand, once clip, loop and group are set, because play-on-awake is off.
  m.play();
}

void AudioManager::Start() {
  if (isCopy_) return;
  SetSoundSettings();
}

void AudioManager::Play(const Clip& clip, bool stopOnSceneChange) {
  if (!clip) return;
  // The group that "soundvol" controls; the game manager names it.
  std::shared_ptr<engine::AudioMixerGroup> group = soundGroup;
  if (GameManager* gm = GameManager::instance(); gm && gm->soundMixer) group = gm->soundMixer;

  engine::AudioSource& s = pool.acquire(gameObject(), group, &stopAuto);
  // A reused source may still carry the mark of its previous sound, so an unmarked sound has to
  // clear it or StopAll would cut it short.
  if (stopOnSceneChange)
    stopAuto.insert(&s);
  else
    stopAuto.erase(&s);
  s.setLoop(false);
  s.setClip(clip);
  s.play();
}

void AudioManager::PlaySound(SoundType sound) {
  auto it = sounds.find(sound);
  if (it == sounds.end() || !it->second) {
    // Once: menus play these on every tap.
    if (warnedNoClip_.insert(sound).second) engine::logWarning("sound {} has no clip", static_cast<int>(sound));
    return;
  }
  Play(it->second, false);
}

void AudioManager::PlaySnap() {
  if (AudioManager* am = instance()) {
    am->PlaySound(SoundType::snap);
  } else {
    engine::logWarning("PlaySnap without an audio manager");
  }
}

void AudioManager::Stop(const Clip& clip) {
  if (!clip) return;
  for (auto& h : pool.inUseSources)
    if (engine::AudioSource* s = h.get(); s && s->isPlaying() && s->clip() == clip) s->stop();
}

void AudioManager::StopAll() {
  auto& inUse = pool.inUseSources;
  // Runs from the back, so that erasing an entry shifts only those already visited. The handle is
  // copied to the free list before the erase, while index i still refers to it.
  for (auto i = inUse.size(); i-- > 0;) {
    engine::AudioSource* s = inUse[i].get();
    if (!s || !stopAuto.count(s)) continue;
    stopAuto.erase(s);
    s->stop();
    pool.availableSources.push_back(inUse[i]);
    inUse.erase(inUse.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void AudioManager::PlayMusic(const Clip& clip) {
  engine::AudioSource* m = musicSource.get();
  if (!m) {
    engine::logWarning("PlayMusic without a music source");
    return;
  }
  // Asking for the current track again lets it play on instead of restarting it. A null clip stops
  // the music and leaves the source empty.
  if (m->clip() == clip) return;
  m->stop();
  m->setClip(clip);
  if (clip) m->play();
}

void AudioManager::MuteMusic(bool mute) {
  // Mutes only the source; the stored switch and the mixer volume stay as they are.
  if (engine::AudioSource* m = musicSource.get()) m->setMute(mute);
}

bool AudioManager::SoundOn() const { return engine::preferences().getInt(kSoundOnKey, 1) == 1; }

void AudioManager::SoundOn(bool on) {
  // Stored first, because SetSoundSettings takes the value from the preferences.
  engine::preferences().setInt(kSoundOnKey, on ? 1 : 0);
  SetSoundSettings();
}

bool AudioManager::MusicOn() const { return engine::preferences().getInt(kMusicOnKey, 1) == 1; }

void AudioManager::MusicOn(bool on) {
  engine::preferences().setInt(kMusicOnKey, on ? 1 : 0);
  SetSoundSettings();
}

void AudioManager::SetSoundOn(bool on) {
  if (on != SoundOn()) SoundOn(on);
}

void AudioManager::SetMusicOn(bool on) {
  if (on != MusicOn()) MusicOn(on);
}

void AudioManager::SetSoundSettings() {
  if (!masterMixer) {
    if (!warnedNoMixer_) engine::logWarning("audio manager has no mixer; the sound switches have no effect");
    warnedNoMixer_ = true;
    return;
  }
  // Switching off only lowers the volume to -80 dB; the track keeps running and is heard further
  // on when switched back on.
  masterMixer->setFloat("musicvol", MusicOn() ? kOnDb : kOffDb);
  masterMixer->setFloat("soundvol", SoundOn() ? kOnDb : kOffDb);
}
