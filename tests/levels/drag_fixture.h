#pragma once

// Drags with the finger held between steps, for the levels whose pieces
// are dragged onto targets, and the sounds such levels play.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/components/draggable_item.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_file.h"
#include "engine/input/input_types.h"
#include "engine/ui/image.h"
#include "levels/level_fixture.h"

namespace level_test {

// A reading of the phone for the shake levels with the usual 3 g
// threshold: a slow tilt only, or a shake of strength g after it.
struct ShakeCase {
  const char* name;
  float strength;  // 0: the slow tilt only
  bool fires;
};
inline const ShakeCase kShakes[] = {{"SlowTilt", 0, false}, {"Light", 2.5f, false}, {"Hard", 4, true}};

class DragTest : public LevelTest {
 public:
  using LevelTest::LevelTest;

  // Steps of several fingers: one down on an object, one up, or a wait.
  struct FingerStep {
    enum Kind { Down, Up, Wait } kind;
    int finger = 0;
    std::string on;
    float seconds = 0;
  };
  static FingerStep down(int finger, std::string on) { return {FingerStep::Down, finger, std::move(on)}; }
  static FingerStep up(int finger) { return {FingerStep::Up, finger, ""}; }
  static FingerStep wait(float seconds) { return {FingerStep::Wait, 0, "", seconds}; }

 protected:
  engine::Vec2 at(const std::string& path) { return engine::TestInputDriver::screenPointOf(object(path)); }
  // The phone held in o; the level reads it over the next frames.
  void turn(engine::DeviceOrientation o, int frames = 2) {
    game.input().orientation(o);
    game.frames(frames);
  }
  // A second lying still, a second held tilted (never a shake), then c's
  // shake for a quarter second, and a frame for the level to read it.
  void playShake(const ShakeCase& c) {
    game.advance(1);
    game.input().tilt({0.6f, 0.3f, -0.74f}, 1.0f);
    if (c.strength > 0) game.input().shake(0.25f, c.strength);
    game.frames(1);
  }
  // Finger 0 down on from; moveTo slides it over seconds; it stays down
  // until release.
  void press(const std::string& from) {
    game.input().touchDown(0, at(from));
    game.frames(1);
  }
  void moveTo(engine::Vec2 to, float seconds = 0.3f) {
    engine::Vec2 start = game.input().screenPoint(lastPoint_);
    int n = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= n; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(n);
      game.input().touchMove(0, engine::Vec2{start.x + (to.x - start.x) * t, start.y + (to.y - start.y) * t});
      game.frames(1);
    }
    lastPoint_ = to;
  }
  // moveTo, watching: the game time of the first frame on which done held
  // (-1 when it never did); the move goes on to its end.
  template <class Done>
  double moveWatching(engine::Vec2 to, float seconds, Done done) {
    engine::Vec2 from = lastPoint_;
    int n = std::max(1, static_cast<int>(seconds * 60));
    double first = -1;
    for (int i = 1; i <= n; ++i) {
      moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)), 1.0f / 60);
      if (first < 0 && done()) first = game.ctx().time().time;
    }
    return first;
  }
  void release() {
    game.input().touchUp(0);
    game.frames(1);
  }
  // Any finger down on a target, or lifted, for the levels held with
  // several fingers; the frame after runs.
  void fingerDown(int finger, const engine::TestInputDriver::Target& on) {
    game.input().touchDown(finger, on);
    game.frames(1);
  }
  void fingerUp(int finger) {
    game.input().touchUp(finger);
    game.frames(1);
  }
  void drag(const std::string& from, engine::Vec2 to) {
    lastPoint_ = at(from);
    press(from);
    moveTo(to);
    release();
  }
  void drag(const std::string& from, const std::string& to) { drag(from, at(to)); }
  // From a piece towards a target a tenth of the way each frame, the finger
  // held, until done (at most a second): the moment a contact acts. True
  // when it came; the finger is lifted after.
  template <class Done>
  bool slideUntil(const std::string& piece, const std::string& target, Done done) {
    lastPoint_ = at(piece);
    press(piece);
    for (int i = 0; i < 60 && !done(); ++i) moveTo(lastPoint_ + (at(target) - lastPoint_) * 0.1f, 1.0f / 60);
    bool came = done();
    release();
    return came;
  }
  void fingerMove(int finger, engine::Vec2 to) {
    game.input().touchMove(finger, to);
    game.frames(1);
  }
  // A wrong effect as it was when it came (it may be gone by now).
  struct Shown {
    engine::Vec3 position;
    const engine::GameObject* parent;
  };
  static void expectShownAt(const Shown& e, const engine::GameObject& at, const engine::GameObject& parent) {
    EXPECT_EQ(e.parent, &parent);
    engine::Vec3 q = at.transform().position();
    EXPECT_NEAR(e.position.x, q.x, 0.01f) << "wrong effect at " << at.name();
    EXPECT_NEAR(e.position.y, q.y, 0.01f) << "wrong effect at " << at.name();
  }
  // Plays the steps and then settle seconds more; the wrong effects that
  // came meanwhile, in the order they came.
  std::vector<Shown> playSteps(const std::vector<FingerStep>& steps, float settle = 0.5f) {
    std::vector<std::uint64_t> seen;
    std::vector<Shown> shown;
    auto note = [&](bool record) {
      for (auto* w : wrong()) {
        engine::GameObject& g = w->gameObject();
        if (std::find(seen.begin(), seen.end(), g.instanceId()) != seen.end()) continue;
        seen.push_back(g.instanceId());
        if (record) shown.push_back({g.transform().position(), g.parent()});
      }
    };
    note(false);
    auto frames = [&](float seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
        game.frames(1);
        note(true);
      }
    };
    for (const FingerStep& s : steps) {
      if (s.kind == FingerStep::Down) fingerDown(s.finger, s.on);
      if (s.kind == FingerStep::Up) fingerUp(s.finger);
      if (s.kind == FingerStep::Wait) frames(s.seconds);
      note(true);
    }
    frames(settle);
    return shown;
  }
  engine::Vec2 anchored(const std::string& path) { return object(path).transform().anchoredPosition(); }

  // A short sound under the game's asset root, found by name as scenes
  // name clips.
  std::shared_ptr<engine::AudioClip> sound(const std::string& name, double seconds) {
    auto& audio = engine::AudioSystem::of(game.ctx());
    engine::testing::writeWav(audio.assetRoot() / (name + ".wav"), seconds);
    return audio.clip(name);
  }
  // Sources of the scene or the audio manager playing the clip.
  int playing(const std::shared_ptr<engine::AudioClip>& clip) {
    int n = 0;
    for (auto* s : game.ctx().findObjectsOfType<engine::AudioSource>()) n += s->isPlaying() && s->clip() == clip;
    return n;
  }
  const std::string& sprite(const std::string& path) { return component<engine::Image>(path).sprite(); }
  bool dragEnabled(const std::string& path) { return component<DraggableItem>(path).enabled(); }
  // The level passes, and only once.
  void expectPassesOnce() {
    EXPECT_GT(runUntilPassed(), 0);
    game.advance(1);
    EXPECT_EQ(passes(), 1);
  }

  engine::Vec2 lastPoint_{};
};

}  // namespace level_test
