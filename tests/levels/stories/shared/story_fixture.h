#pragma once

// The story frame's test scene ("StoryFrame", tests/support/data/scenes/)
// with its level script, for the tests of the frame and of the routines that
// story levels share.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/level_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/scheduler.h"
#include "levels/stories/shared/story_drops.h"
#include "support/game_harness.h"

namespace story_test {

// A story level as the frame has them: a LevelBase subclass whose piece
// snaps onto the rocks, whose Fail plays a sound, asks for a later one and
// fails through Res (overridden, as Prison13 does, and calling the base),
// and which starts a delayed action and a timed routine of its own, due
// lateAfter seconds after each load.
class FrameLevel : public LevelBase {
 public:
  // Statics of a level script: they count over every load of the run.
  inline static engine::ContextStatic<int> loads{0};
  inline static engine::ContextStatic<int> lateRuns{0};

  engine::Handle<TriggerEmitter> piece;
  engine::Handle<engine::GameObject> placed;
  float lateAfter = 4;
  // Set by a test: Fail plays cry at once and echo 3.5 s later.
  std::shared_ptr<engine::AudioClip> cry, echo;
  int snaps = 0;
  int resCalls = 0;

  void Start() override {
    ++loads.get();
    if (piece && placed) StoryDrops::SnapOnto(*this, *piece, "rocks", *placed, [this] { ++snaps; });
    ExtensionMethods::WaitAndDo(this, lateAfter, [] { ++lateRuns.get(); });
    context().scheduler().start(this, Late());
  }
  void Fail() {
    ExtensionMethods::Play(cry);
    ExtensionMethods::Play(echo, 3.5f);
    Res(2);
  }
  void Res(float delay = 0) override {
    ++resCalls;
    LevelBase::Res(delay);
  }

 private:
  engine::Routine Late() {
    co_await engine::WaitSeconds{lateAfter};
    ++lateRuns.get();
  }
};

inline void registerFrameTypes(engine::TypeRegistry& r) {
  r.type<FrameLevel>("FrameLevel")
      .base<LevelBase>()
      .field("piece", &FrameLevel::piece)
      .field("placed", &FrameLevel::placed)
      .field("lateAfter", &FrameLevel::lateAfter)
      .method("Fail", [](FrameLevel& l) { l.Fail(); });
}

inline harness::GameOptions frameOptions() {
  harness::GameOptions options;
  options.modules.push_back({.name = "story frame test", .registerTypes = registerFrameTypes});
  return options;
}

// The game at the frame's scene, loaded as it is (on no story's list, so a
// pass it asks for is ignored by the road and counted from the log).
class StoryTest : public ::testing::Test {
 public:
  StoryTest() : game(frameOptions()) {
    game.scenes().sceneLoaded.addListener([this](engine::Scene& s) { reloads += s.name() == "StoryFrame"; });
    game.loadScene("StoryFrame");
    reloads = 0;
    game.frames(1);
  }

  FrameLevel& level() {
    auto* l = game.ctx().findObjectOfType<FrameLevel>();
    if (!l) throw std::runtime_error("no level in " + game.activeScene());
    return *l;
  }
  engine::GameObject& object(const std::string& path) {
    engine::GameObject* g = game.ctx().find(path);
    if (!g) throw std::runtime_error("no " + path);
    return *g;
  }
  // The live effects made from the manager's template ("CorrectEffect",
  // "WrongEffect").
  int effects(const std::string& name) {
    int n = 0;
    for (auto* e : game.ctx().findObjectsOfType<AutoDestroySelf>()) n += e->gameObject().name() == name;
    return n;
  }
  AutoDestroySelf* effect(const std::string& name) {
    for (auto* e : game.ctx().findObjectsOfType<AutoDestroySelf>())
      if (e->gameObject().name() == name) return e;
    return nullptr;
  }
  int passes() const {
    return GameManager::instance()->totalLevelPlayedCounter() + log.count("LevelPassed ignored");
  }
  // A pooled one-shot source of the audio manager is playing clip.
  static bool playing(const std::shared_ptr<engine::AudioClip>& clip) {
    AudioManager* am = AudioManager::instance();
    if (!am) return false;
    for (const auto& h : am->pool.inUseSources)
      if (engine::AudioSource* s = h.get(); s && s->isPlaying() && s->clip() == clip) return true;
    return false;
  }
  static std::shared_ptr<engine::AudioClip> clip(const std::string& name, double seconds) {
    return std::make_shared<engine::AudioClip>(name, "", seconds);
  }
  double now() { return game.ctx().time().time; }

  harness::Game game;
  // The game's own log (a capture made before the game would miss it).
  engine::LogCapture log;
  int reloads = 0;
};

}  // namespace story_test
