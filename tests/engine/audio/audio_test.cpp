/*
 * Plays short sound files, written into a temporary folder by the tests, through AudioSystem and
 * checks what clips, sources and mixers report. Until a test opens an output the system is silent,
 * and play positions follow the frames stepped on the context. Clips are loaded by name and
 * shared, a source plays one main clip plus overlapping one-shots, and its final volume combines
 * its own setting with its mixer group. The last test repeats basic playback on an opened dummy
 * output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/context/context.h"
#include "tests/engine/audio/wav_file.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : audio(AudioSystem::of(ctx)) { audio.setAssetRoot(dir.path()); }

  // A name is loaded once, so reusing one within a test would hand back the first clip and not the
  // new length.
  std::shared_ptr<AudioClip> makeClip(const std::string& name, double seconds) {
    testing::writeWav(dir.path() / (name + ".wav"), seconds);
    return audio.clip(name);
  }
  // The object is held while clip and flag are set, so that release starts it with both in place.
  // Without a clip the source can still play one-shots.
  AudioSource& makeSource(std::shared_ptr<AudioClip> clip = nullptr, bool playOnAwake = false) {
    GameObject& g = ctx.createHeldObject("speaker");
    auto& s = g.addComponent<AudioSource>();
    s.setClip(std::move(clip));
    s.setPlayOnAwake(playOnAwake);
    ctx.release(g);
    return s;
  }
  void advance(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) ctx.step(kFrame);
  }

  // Declared before ctx and so destroyed after it; the files outlast the audio system that reads
  // them.
  testing::TempDir dir;
  Context ctx;
  AudioSystem& audio;
};

TEST_F(AudioTest, ClipLengthsAreReadFromTheFiles) {
  struct Case {
    double seconds;
    int rate;
    int channels;
  };
  for (Case c : {Case{0.25, 22050, 1}, Case{1.5, 44100, 2}, Case{0.8, 8000, 1}}) {
    SCOPED_TRACE(c.seconds);
    std::string name = "tone" + std::to_string(c.rate) + "_" + std::to_string(c.channels);
    testing::writeWav(dir.path() / "sfx" / (name + ".wav"), c.seconds, c.rate, c.channels);
    auto clip = audio.clip("sfx/" + name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "sfx/" + name);
    EXPECT_NEAR(clip->length(), c.seconds, 0.002);
    EXPECT_EQ(audio.clip("sfx/" + name), clip) << "a clip loads once";
  }
  // Headless decodes on the silent device, so the samples exist too.
  EXPECT_EQ(audio.output(), AudioOutput::Silent);
  EXPECT_NE(audio.clip("sfx/tone44100_2")->chunk(), nullptr);
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndNothingPlays) {
  LogCapture log;
  auto a = audio.clip("sounds/nothere");
  auto b = audio.clip("sounds/nothere");
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(log.count("sounds/nothere"), 1);

  // The source gets an empty clip with play on start; that, play() and a one-shot of the empty
  // clip must each do nothing.
  AudioSource& s = makeSource(a, true);
  s.play();
  s.playOneShot(b);
  advance(0.1);
  EXPECT_FALSE(s.isPlaying());

  // Paths that leave the asset folder are refused the same way.
  EXPECT_FALSE(audio.clip("../secret"));
  EXPECT_FALSE(audio.clip("/etc/passwd"));
  EXPECT_EQ(log.count("../secret"), 1);
}

TEST_F(AudioTest, TheManifestMapsClipsToFilesOfTheSoundThemeOnly) {
  const auto assets = dir.path() / "assets", theme = dir.path() / "theme";
  testing::writeWav(theme / "bell.oga", 0.3);
  testing::writeWav(theme / "other.oga", 0.2);
  testing::writeWav(theme / "sub" / "deep.oga", 0.2);
  testing::writeWav(dir.path() / "secret.wav", 0.2);
  testing::writeWav(assets / "own.wav", 0.7);
  {
    std::FILE* f = std::fopen((assets / AudioSystem::kManifestFile).string().c_str(), "wb");
    // The raw string keeps both backslashes of the "back" entry, and JSON reads them as one, so
    // its value is ..\secret.wav.
    std::fputs(R"({"ding": "bell.oga", "own": "other.oga", "up": "../secret.wav", "sub": "sub/deep.oga",
                   "abs": "/etc/hostname", "back": "..\\secret.wav", "dots": "..", "num": 3,
                   "gone": "nothere.oga"})",
               f);
    std::fclose(f);
  }
  audio.setAssetRoot(assets);
  audio.setSoundTheme(theme);
  LogCapture log;

  struct Case {
    const char* clip;
    std::filesystem::path file;  // empty: no sound
  };
  // A file in the asset folder wins over the manifest, so "own" is not other.oga. A manifest value
  // has to be a bare file name in the theme folder; "gone" has a proper name but no file, and
  // "unlisted" has no entry.
  for (const Case& c : {Case{"ding", theme / "bell.oga"}, Case{"own", assets / "own.wav"}, Case{"up", {}},
                        Case{"sub", {}}, Case{"abs", {}}, Case{"back", {}}, Case{"dots", {}}, Case{"num", {}},
                        Case{"gone", {}}, Case{"unlisted", {}}}) {
    SCOPED_TRACE(c.clip);
    auto file = audio.fileOf(c.clip);
    EXPECT_EQ(file.value_or(std::filesystem::path()), c.file);
    auto a = audio.clip(c.clip);
    const std::string quoted = fmt::format("'{}'", c.clip);
    int logged = log.count(quoted);
    auto b = audio.clip(c.clip);
    EXPECT_EQ(static_cast<bool>(a), !c.file.empty());
    EXPECT_EQ(a, b) << "loaded once";
    if (a) {
      EXPECT_EQ(a->path(), c.file.string());
    }
    EXPECT_EQ(log.count(quoted), logged) << "logged once, not per lookup";
  }
  EXPECT_NEAR(audio.clip("ding")->length(), 0.3, 0.002);
  // These are up, sub, abs, back, dots and num; "gone" fails later, on the missing file.
  EXPECT_EQ(log.count("not to a file name"), 6);
  EXPECT_EQ(log.count("nothere.oga"), 1);
}

TEST_F(AudioTest, UnreadableFileIsLoggedOnce) {
  {
    std::FILE* f = std::fopen((dir.path() / "broken.wav").string().c_str(), "wb");
    // The file exists but does not decode. The failed load is remembered too, as the second lookup
    // logs nothing.
    std::fputs("not a sound", f);
    std::fclose(f);
  }
  LogCapture log;
  EXPECT_FALSE(audio.clip("broken"));
  EXPECT_FALSE(audio.clip("broken"));
  EXPECT_EQ(log.count("broken"), 1);
}

TEST_F(AudioTest, IsPlayingLastsTheClipsLength) {
  AudioSource& s = makeSource(makeClip("beep", 0.5));
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  advance(0.45);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.45, 0.01);
  advance(0.1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);

  // Play again restarts from the beginning; stop ends it at once.
  s.play();
  advance(0.3);
  // 0.3 s on each side of this call add up to more than the clip's 0.5 s, so it still plays
  // afterwards only if the position went back to 0.
  s.play();
  advance(0.3);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, AppPauseHoldsThePlayPosition) {
  AudioSource& s = makeSource(makeClip("speech", 0.5));
  s.play();
  advance(0.2);
  ctx.sendApplicationPause(true);
  // Twice the clip's length, so a position that still moved would have ended it. After the pause
  // 0.2 + 0.25 stays below 0.5, and 0.1 more ends it.
  advance(1.0);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.2, 0.02);
  ctx.sendApplicationPause(false);
  advance(0.25);
  EXPECT_TRUE(s.isPlaying());
  advance(0.1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, LoopingPlaysOnUntilLoopIsTurnedOff) {
  AudioSource& s = makeSource(makeClip("hum", 0.5));
  s.setLoop(true);
  s.play();
  // Two passes of 0.5 s and 0.2 s of the third. With loop off that pass runs on to its end: 0.45
  // still plays, 0.55 does not.
  advance(1.2);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.2, 0.02) << "the position wraps";
  s.setLoop(false);
  advance(0.25);
  EXPECT_TRUE(s.isPlaying());
  advance(0.1);
  EXPECT_FALSE(s.isPlaying()) << "the running pass ends the clip";
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
  auto shortClip = makeClip("tick", 0.2);
  auto longClip = makeClip("whoosh", 0.6);
  // No main clip, so isPlaying() here speaks for the one-shots alone: tick ends at 0.2, whoosh at
  // 0.6, and the checks fall at 0.4 and 0.7.
  AudioSource& s = makeSource();
  s.playOneShot(shortClip);
  s.playOneShot(longClip);
  EXPECT_TRUE(s.isPlaying());
  advance(0.4);
  EXPECT_TRUE(s.isPlaying()) << "the longer one-shot still plays";
  advance(0.3);
  EXPECT_FALSE(s.isPlaying());

  // A one-shot does not replace the main clip, and stop() ends both.
  s.setClip(longClip);
  s.play();
  s.playOneShot(shortClip);
  // The one-shot is over after 0.2 s, while time() follows the main clip. Another one is started
  // below so that stop() has two sounds to end.
  advance(0.3);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.3, 0.02);
  s.playOneShot(shortClip);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayOnStartAndSwitchedOffSources) {
  auto clip = makeClip("music", 1.0);
  EXPECT_TRUE(makeSource(clip, true).isPlaying());
  EXPECT_FALSE(makeSource(clip, false).isPlaying());

  AudioSource& s = makeSource(clip, false);
  s.play();
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying()) << "switching a source off stops it";
  LogCapture log;
  s.play();
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(log.count("switched off"), 1);
  s.setEnabled(true);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, SetClipWhilePlayingStopsTheMainClip) {
  AudioSource& s = makeSource(makeClip("a", 1.0));
  s.play();
  s.setClip(makeClip("b", 1.0));
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_EQ(s.clip()->name(), "b");
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, MixerParametersDriveTheirGroups) {
  auto mixer = audio.mixer("Master");
  EXPECT_EQ(audio.mixer("Master"), mixer);
  auto music = mixer->addGroup("Music");
  auto sound = mixer->addGroup("Sound");
  ASSERT_TRUE(mixer->exposeParameter("musicvol", *music));
  ASSERT_TRUE(mixer->exposeParameter("soundvol", *sound));
  // The refused call must leave musicvol on its first group; the gains below would show a change.
  EXPECT_FALSE(mixer->exposeParameter("musicvol", *sound)) << "a name names one group";
  EXPECT_EQ(mixer->exposedParameters(), (std::vector<std::string>{"musicvol", "soundvol"}));

  AudioSource& musicSource = makeSource();
  musicSource.setOutputAudioMixerGroup(music);
  AudioSource& soundSource = makeSource();
  soundSource.setOutputAudioMixerGroup(sound);
  soundSource.setVolume(0.5f);

  struct Case {
    float musicDb, soundDb;
    float musicGain, soundGain;
  };
  // Gain is 10^(dB/20) times the source's own volume: -6.0206 dB gives 0.5. At -80 dB the formula
  // would give 0.0001, but that end of the range counts as silence, as the exact 0 for the master
  // below shows.
  for (Case c : {Case{0, 0, 1, 0.5f}, Case{-80, 0, 0, 0.5f}, Case{0, -80, 1, 0}, Case{-6.0206f, -80, 0.5f, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.musicDb << " " << c.soundDb);
    EXPECT_TRUE(mixer->setFloat("musicvol", c.musicDb));
    EXPECT_TRUE(mixer->setFloat("soundvol", c.soundDb));
    float v = 1;
    EXPECT_TRUE(mixer->getFloat("musicvol", v));
    EXPECT_FLOAT_EQ(v, c.musicDb);
    EXPECT_TRUE(mixer->getFloat("soundvol", v));
    EXPECT_FLOAT_EQ(v, c.soundDb);
    EXPECT_NEAR(musicSource.effectiveVolume(), c.musicGain, 1e-4);
    EXPECT_NEAR(soundSource.effectiveVolume(), c.soundGain, 1e-4);
  }

  // The master scales every group; mute silences one source only.
  mixer->setFloat("soundvol", 0);
  mixer->setFloat("musicvol", 0);
  mixer->master()->setVolumeDb(-80);
  EXPECT_EQ(soundSource.effectiveVolume(), 0.0f);
  mixer->master()->setVolumeDb(0);
  soundSource.setMute(true);
  EXPECT_EQ(soundSource.effectiveVolume(), 0.0f);
  EXPECT_EQ(musicSource.effectiveVolume(), 1.0f);
}

TEST_F(AudioTest, MixerRefusesUnknownAndBadValues) {
  auto mixer = audio.mixer("Master");
  mixer->exposeParameter("soundvol", *mixer->addGroup("Sound"));
  LogCapture log;
  // Preset so that a failed getFloat is seen to leave the output alone.
  float v = 7;
  EXPECT_FALSE(mixer->setFloat("sfxvol", 0));
  EXPECT_FALSE(mixer->setFloat("sfxvol", -80));
  EXPECT_FALSE(mixer->getFloat("sfxvol", v));
  EXPECT_EQ(v, 7);
  EXPECT_EQ(log.count("sfxvol"), 1);

  // Values outside -80 to 20 are accepted and clamped, while NaN is refused and the old value
  // stays. NaN compares false with both limits, so a plain clamp would let it through.
  EXPECT_TRUE(mixer->setFloat("soundvol", 35));
  mixer->getFloat("soundvol", v);
  EXPECT_EQ(v, 20) << "clamped to the mixer's range";
  EXPECT_TRUE(mixer->setFloat("soundvol", -200));
  mixer->getFloat("soundvol", v);
  EXPECT_EQ(v, -80);
  EXPECT_FALSE(mixer->setFloat("soundvol", std::nanf("")));
  mixer->getFloat("soundvol", v);
  EXPECT_EQ(v, -80);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Opening the output on the dummy driver runs the real channel code without
// a sound card.
TEST_F(AudioTest, OpenedOutputPlaysOnMixerChannels) {
  // Loaded for the silent device first; openOutput has to renew the sound inside this same clip
  // object, which callers already hold.
  auto early = makeClip("early", 0.3);
  ASSERT_TRUE(audio.openOutput("dummy"));
  EXPECT_EQ(audio.output(), AudioOutput::Speakers);
  EXPECT_NE(early->chunk(), nullptr) << "clips are decoded again for the device";

  AudioSource& s = makeSource(early);
  s.play();
  // With the main clip that makes 21 sounds started together. They last 0.3 s, so they play at 0.2
  // and are over at 0.4.
  for (int i = 0; i < 20; ++i) s.playOneShot(early, 0.5f);  // more voices than the first channels
  advance(0.2);
  EXPECT_TRUE(s.isPlaying());
  advance(0.2);
  EXPECT_FALSE(s.isPlaying());
  s.setLoop(true);
  s.play();
  advance(1.0);
  EXPECT_TRUE(s.isPlaying());
}

}  // namespace
}  // namespace engine
