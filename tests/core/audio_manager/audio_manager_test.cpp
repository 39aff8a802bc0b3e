/*
 * Checks how the audio manager turns requests into playing sources, with time moved on by
 * frames(). Sounds share a pool of sources on the manager's object, which grows when none is free,
 * while music has a source of its own. Counting those sources tells a reused one from a new one. A
 * sound played with true is marked: it is kept in stopAuto and StopAll ends it. The sound and
 * music switches are stored in the preferences and set the mixer's volumes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_manager/animator_audio_player.h"
#include "core/audio_manager/audio_manager.h"
#include "core/audio_manager/audio_source_pooled.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/log/log.h"
#include "engine/prefs/store.h"
#include "tests/core/core_fixture.h"

namespace {

using core_test::CoreTest;
using engine::AudioSource;

class AudioManagerTest : public CoreTest {
 protected:
  // The pool's sources: every source of the manager's object but the two
  // it made for itself.
  static std::vector<AudioSource*> pooled(AudioManager& am) {
    std::vector<AudioSource*> out;
    for (AudioSource* s : am.gameObject().getComponents<AudioSource>())
      if (s != am.audioSource.get() && s != am.musicSource.get()) out.push_back(s);
    return out;
  }
  // Clips are compared by pointer, so two clips made with the same name do not match. Null means
  // that no pooled source is playing this one.
  static AudioSource* playing(AudioManager& am, const std::shared_ptr<engine::AudioClip>& c) {
    for (AudioSource* s : pooled(am))
      if (s->isPlaying() && s->clip() == c) return s;
    return nullptr;
  }
};

TEST_F(AudioManagerTest, OverlappingSoundsGrowThePoolAndFinishedOnesAreReused) {
  AudioManager& am = makeAudioManager();
  auto a = clip("a", 0.5), b = clip("b", 0.5), c = clip("c", 0.5), d = clip("d", 0.5);
  am.Play(a);
  am.Play(b);
  am.Play(c);
  EXPECT_EQ(pooled(am).size(), 3u);
  // Has to outlast the 0.5 s clips, so that their three sources are free for d.
  frames(45);
  EXPECT_EQ(playing(am, a), nullptr);
  am.Play(d);
  EXPECT_EQ(pooled(am).size(), 3u) << "a finished source is reused";
  EXPECT_NE(playing(am, d), nullptr);
  am.Play(nullptr);
  EXPECT_EQ(pooled(am).size(), 3u) << "a missing clip is ignored";
}

TEST_F(AudioManagerTest, TwoCallsInOneFrameStartTwoSounds) {
  AudioManager& am = makeAudioManager();
  auto a = clip("a", 1.0);
  // No frame passes between the calls, so a source must count as taken at once; otherwise the
  // second call would restart the first sound.
  am.Play(a);
  am.Play(a);
  int count = 0;
  for (AudioSource* s : pooled(am)) count += s->isPlaying() ? 1 : 0;
  EXPECT_EQ(count, 2);
}

TEST_F(AudioManagerTest, MarkedSoundsStopAtTheSceneChangeOthersPlayOn) {
  AudioManager& am = makeAudioManager();
  engine::Scene& level = ctx.createScene("Tom1");
  ctx.setActiveScene(level);
  auto marked = clip("marked", 2.0), plain = clip("plain", 2.0);
  am.Play(marked, true);
  am.Play(plain, false);
  frames(2);

  // The sources sit on the manager's object and not in the level, so unloading the level would not
  // silence them; StopAll is what ends the marked one.
  am.StopAll();
  ctx.unloadScene(level);
  frames(2);
  EXPECT_EQ(playing(am, marked), nullptr);
  EXPECT_NE(playing(am, plain), nullptr) << "plays to its end across the scene change";
  EXPECT_TRUE(am.stopAuto.empty());
  EXPECT_EQ(am.pool.availableSources.size(), 1u) << "the stopped source is back in the pool";
}

TEST_F(AudioManagerTest, ASourceReusedForAnUnmarkedSoundLosesItsMark) {
  AudioManager& am = makeAudioManager();
  auto marked = clip("marked", 0.2), plain = clip("plain", 2.0);
  am.Play(marked, true);
  // The marked clip ends by itself here, without a StopAll, so its source goes back to use while
  // it may still carry the mark.
  frames(20);
  am.Play(plain, false);
  // One source proves that plain got the marked clip's source; with a second one the check below
  // would show nothing.
  ASSERT_EQ(pooled(am).size(), 1u);
  am.StopAll();
  EXPECT_NE(playing(am, plain), nullptr);
}

TEST_F(AudioManagerTest, StopEndsEverySourceOfThatClipOnly) {
  AudioManager& am = makeAudioManager();
  auto a = clip("a", 2.0), b = clip("b", 2.0);
  am.Play(a, true);
  am.Play(a, false);
  am.Play(b);
  // Goes by the clip and not by the mark, so both the marked and the unmarked source of a end.
  am.Stop(a);
  int aPlaying = 0;
  for (AudioSource* s : pooled(am)) aPlaying += s->isPlaying() && s->clip() == a ? 1 : 0;
  EXPECT_EQ(aPlaying, 0);
  EXPECT_NE(playing(am, b), nullptr);
  EXPECT_EQ(am.pool.inUseSources.size(), 3u) << "stopped sources wait for the next Play";
}

TEST_F(AudioManagerTest, DelayedPlayOutlivesTheSceneThatAskedForIt) {
  AudioManager& am = makeAudioManager();
  engine::Scene& level = ctx.createScene("Tom2");
  ctx.setActiveScene(level);
  auto late = clip("late", 1.0);
  // Asked for while the level is the active scene: the wait must not belong to that scene, or
  // unloading it would cancel the sound.
  ExtensionMethods::Play(late, 2.0f);
  am.StopAll();
  ctx.unloadScene(level);
  // 100 frames fall short of the 2 s delay and 130 go past it, so the sound is seen both before
  // and after it is due.
  frames(100);
  EXPECT_EQ(playing(am, late), nullptr);
  frames(30);
  EXPECT_NE(playing(am, late), nullptr);
}

TEST_F(AudioManagerTest, PlayWithoutAnAudioManagerIsLoggedAndDropped) {
  engine::LogCapture log;
  // The type of the second argument picks the overload: a bool is the mark, a float the delay in
  // seconds. No frame runs here, so even the delayed call must log at once.
  ExtensionMethods::Play(clip("x", 1.0), false);
  ExtensionMethods::Play(clip("x", 1.0), 1.0f);
  AudioManager::PlaySnap();
  EXPECT_EQ(log.count("without an audio manager"), 3);
}

TEST_F(AudioManagerTest, PlayMusicDoesNotRestartTheSameClip) {
  auto menu = clip("menu", 30.0), joe = clip("joe", 30.0);
  AudioManager& am = makeAudioManager(menu);
  ASSERT_NE(am.musicSource.get(), nullptr);
  AudioSource& music = *am.musicSource.get();
  EXPECT_TRUE(music.isPlaying()) << "menu music starts at creation";
  EXPECT_TRUE(music.loop());
  frames(60);
  double before = music.time();
  ASSERT_GT(before, 0.5);
  am.PlayMusic(menu);
  // An exact match, as no frame has run since: a restart would have set the time back to 0.
  EXPECT_DOUBLE_EQ(music.time(), before);
  am.PlayMusic(joe);
  EXPECT_EQ(music.clip(), joe);
  EXPECT_LT(music.time(), before);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioManagerTest, MuteMusicLeavesTheStoredSwitch) {
  AudioManager& am = makeAudioManager(clip("menu", 30.0));
  am.MuteMusic(true);
  AudioSource* music = am.musicSource.get();
  ASSERT_NE(music, nullptr);
  // The mute sits on the source alone; the switch still reads as on and no preference is written.
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(am.MusicOn());
  EXPECT_FALSE(engine::preferences().hasKey("musicOn"));
}

// The volumes expected in the mixer for each pair of switches: 0 leaves a sound as it is, -80
// silences it.
struct SwitchRow {
  bool soundOn, musicOn;
  float soundvol, musicvol;
};

TEST_F(AudioManagerTest, SwitchesDriveTheMixer) {
  AudioManager& am = makeAudioManager();
  frames(1);
  // Starts at a value that is not expected, so a getFloat that wrote nothing would fail the check.
  // The same goes for s and m below.
  float v = 1;
  ASSERT_TRUE(mixer->getFloat("soundvol", v));
  EXPECT_EQ(v, 0.0f) << "applied when the scene starts";
  const std::vector<SwitchRow> rows = {
      {true, true, 0, 0}, {false, true, -80, 0}, {true, false, 0, -80}, {false, false, -80, -80}};
  for (const auto& r : rows) {
    am.SoundOn(r.soundOn);
    am.MusicOn(r.musicOn);
    float s = 1, m = 1;
    mixer->getFloat("soundvol", s);
    mixer->getFloat("musicvol", m);
    EXPECT_EQ(s, r.soundvol) << r.soundOn << r.musicOn;
    EXPECT_EQ(m, r.musicvol) << r.soundOn << r.musicOn;
    // The default of -1 tells a switch that was never stored from one stored as off.
    EXPECT_EQ(engine::preferences().getInt("soundOn", -1), r.soundOn ? 1 : 0);
  }
}

TEST_F(AudioManagerTest, StoredSwitchesTakeEffectFromTheFirstScene) {
  // Stored before the manager exists, so the mixer can only get the value from the manager reading
  // it at its start.
  engine::preferences().setInt("musicOn", 0);
  makeAudioManager();
  frames(1);
  float m = 0;
  mixer->getFloat("musicvol", m);
  EXPECT_EQ(m, -80.0f);
}

TEST_F(AudioManagerTest, SetSoundOnWritesOnlyAChange) {
  AudioManager& am = makeAudioManager();
  // With nothing stored both switches count as on, so setting them to true changes nothing and
  // must leave no key.
  am.SetSoundOn(true);
  am.SetMusicOn(true);
  EXPECT_FALSE(engine::preferences().hasKey("soundOn"));
  EXPECT_FALSE(engine::preferences().hasKey("musicOn"));
  am.SetSoundOn(false);
  EXPECT_EQ(engine::preferences().getInt("soundOn", -1), 0);
}

TEST_F(AudioManagerTest, NamedSoundsAndTheGameManagersGroup) {
  GameManager& gm = makeGameManager();
  auto group = engine::AudioMixer::create("Game")->addGroup("Sfx");
  gm.soundMixer = group;
  auto snap = clip("snap", 1.0);
  engine::GameObject& g = ctx.createHeldObject("AudioManager");
  auto& am = g.addComponent<AudioManager>();
  // Set while the object is still held, so the clip is in place before release() lets the manager
  // start.
  am.snapSound = snap;
  ctx.release(g);
  AudioManager::PlaySnap();
  AudioSource* s = playing(am, snap);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->outputAudioMixerGroup(), group);
  // Unmarked, so StopAll at a scene change would let the snap play to its end.
  EXPECT_FALSE(am.stopAuto.count(s));
}

TEST_F(AudioManagerTest, ANamedSoundWithoutAClipIsLoggedOncePerSound) {
  AudioManager& am = makeAudioManager();
  engine::LogCapture log;
  // Six calls give two messages, one for each sound, and take no source from the pool.
  for (int i = 0; i < 3; ++i) {
    am.PlaySound(SoundType::buttonClick);
    am.PlaySound(SoundType::swish);
  }
  EXPECT_EQ(log.count("sound 0 has no clip"), 1);
  EXPECT_EQ(log.count("sound 3 has no clip"), 1);
  EXPECT_TRUE(pooled(am).empty());
}

TEST_F(AudioManagerTest, ASceneSourceWithoutAGroupFollowsTheSoundSwitch) {
  AudioManager& am = makeAudioManager();
  frames(1);
  // This source is outside the manager's pool and is given no mixer group, yet the sound switch
  // has to reach it.
  auto& scene = ctx.createObject("Speaker").addComponent<AudioSource>();
  EXPECT_EQ(scene.effectiveVolume(), 1.0f);
  am.SoundOn(false);
  EXPECT_EQ(scene.effectiveVolume(), 0.0f);
  EXPECT_EQ(am.musicSource->effectiveVolume(), 1.0f) << "the music keeps its own group";
  am.SoundOn(true);
  EXPECT_EQ(scene.effectiveVolume(), 1.0f);
}

TEST_F(AudioManagerTest, ALaterCopyDestroysItself) {
  AudioManager& first = makeAudioManager();
  engine::GameObject& g = ctx.createObject("AudioManager (copy)");
  g.addComponent<AudioManager>();
  // The handle turns empty when its object is destroyed, so it can still be asked after the frame,
  // when g must no longer be used.
  engine::Handle<engine::GameObject> copy(g);
  frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(AudioManager::instance(), &first);
  EXPECT_TRUE(first.gameObject().scene()->isPersistent());
}

TEST_F(AudioManagerTest, PooledPlayerAndAnimationTargets) {
  AudioManager& am = makeAudioManager();
  engine::GameObject& g = ctx.createObject("Speaker");
  auto& pool = g.addComponent<AudioSourcePooled>();
  auto a = clip("a", 0.2);
  pool.Play(a);
  // The first sound is still playing, so a second source is added; after 20 frames both have ended
  // and the third Play needs no new one.
  pool.Play(a);
  EXPECT_EQ(g.getComponents<AudioSource>().size(), 2u);
  frames(20);
  pool.Play(a);
  EXPECT_EQ(g.getComponents<AudioSource>().size(), 2u);

  auto& player = g.addComponent<AnimatorAudioPlayer>();
  auto b = clip("b", 1.0);
  // The player sits on the speaker, but the sound is looked for among the manager's sources.
  player.PlayAudio(b);
  EXPECT_NE(playing(am, b), nullptr) << "through the audio manager";
  g.addComponent<NextLevelWhoosh>().PlayWoohs();
}

}  // namespace
