/*
 * Gives a test an engine context with a temporary folder for its writable data, a clock that moves
 * only by hand and an English device, plus helpers that add the managers under test.
 * prepareContext does the setup both for the fixture's constructor and for tests that build
 * contexts of their own. The fixture and the engine share one clock object, so moving it in a test
 * changes what engine::clock() reports.
 */
#pragma once

#include "support/source_dirs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/settings/game_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/context/context.h"
#include "engine/platform/clock.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace core_test {

// The test-only language files.
inline std::filesystem::path languageDir() { return tw_test::testsDir() / "core" / "data"; }

using TempDir = tw_test::TempDir;

// Points a context at the test language files, a fresh preference store, a
// fixed clock and an English device.
inline void prepareContext(const std::filesystem::path& writable, const std::shared_ptr<engine::ManualClock>& clock,
                           engine::SystemLanguage language = engine::SystemLanguage::English) {
  engine::setDataFolders({languageDir(), writable});
  engine::setClock(clock);
  engine::DeviceInfo info;
  info.language = language;
  engine::setDeviceInfo(info);
  // No deployment settings file in the test data: empty settings, unlogged.
  engine::setSettings({});
  setGameSettings({});
}

class CoreTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the folder, the context and the clock all exist by
  // now.
  CoreTest() { prepareContext(tmp.path(), clock); }

  GameManager& makeGameManager(const std::string& name = "GameManager") {
    return ctx.createObject(name).addComponent<GameManager>();
  }

  // An audio manager with a mixer exposing "musicvol" and "soundvol".
  AudioManager& makeAudioManager(std::shared_ptr<engine::AudioClip> menuMusic = nullptr) {
    mixer = engine::AudioMixer::create("Master");
    auto musicGroup = mixer->addGroup("Music");
    auto soundGroup = mixer->addGroup("Sound");
    mixer->exposeParameter("musicvol", *musicGroup);
    mixer->exposeParameter("soundvol", *soundGroup);
    // The object stays held until its mixer, groups and music are assigned, so the manager has its
    // fields before release.
    engine::GameObject& g = ctx.createHeldObject("AudioManager");
    auto& am = g.addComponent<AudioManager>();
    am.masterMixer = mixer;
    am.musicGroup = musicGroup;
    am.soundGroup = soundGroup;
    am.music = std::move(menuMusic);
    ctx.release(g);
    return am;
  }

  static std::shared_ptr<engine::AudioClip> clip(const std::string& name, double seconds) {
    return std::make_shared<engine::AudioClip>(name, "", seconds);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) ctx.step(1.0f / 60);
  }

  TempDir tmp;
  // Declared after tmp and so destroyed before it: the folder still exists while the context shuts
  // down.
  engine::Context ctx;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime::fromUnixSeconds(1'780'000'000));
  // Null until makeAudioManager has run.
  std::shared_ptr<engine::AudioMixer> mixer;
};

}  // namespace core_test
