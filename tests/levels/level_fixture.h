#pragma once

// A level opened through its real scene in the headless game, with
// what the level tests ask of it: passes, effects shown and where.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/game_manager/game_manager.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "support/game_harness.h"
#include "support/source_dirs.h"

namespace level_test {

// The folders of solving plays, one --input timeline per scene: each pack
// keeps its own (tests/levels/main/solutions, tests/levels/stories/tom/solutions).
inline std::vector<std::filesystem::path> solutionDirs() {
  namespace fs = std::filesystem;
  std::vector<fs::path> dirs;
  for (const auto& e : fs::recursive_directory_iterator(tw_test::testsDir() / "levels"))
    if (e.is_directory() && e.path().filename() == "solutions") dirs.push_back(e.path());
  std::sort(dirs.begin(), dirs.end());
  return dirs;
}

// The solving play of scene, wherever its pack keeps it; empty when none has it.
inline std::filesystem::path solution(const std::string& scene) {
  for (const auto& dir : solutionDirs())
    if (std::filesystem::exists(dir / (scene + ".json"))) return dir / (scene + ".json");
  return {};
}

// The harness's own seed, and a second one for the levels that deal at random.
inline constexpr std::uint64_t kSeed = harness::kDefaultSeed, kOtherSeed = kSeed + 7919;

inline harness::GameOptions gameOptions(engine::SystemLanguage language = engine::SystemLanguage::English,
                                        std::uint64_t seed = kSeed) {
  harness::GameOptions o;
  o.language = language;
  o.seed = seed;
  o.assetLayers = {};  // the shipped assets only
  return o;
}

class LevelTest : public ::testing::Test {
 public:
  // The game starts in the device language given (a first start).
  explicit LevelTest(engine::SystemLanguage language = engine::SystemLanguage::English, std::uint64_t seed = kSeed)
      : game(gameOptions(language, seed)) {}

  // Opens the scene as --scene does (as its story's level) and runs its
  // first frame.
  void open(const std::string& scene) {
    game.openScene(scene);
    ASSERT_TRUE(game.runUntilScene(scene)) << game.activeScene() << ": " << game.scenes().lastError();
    scene_ = scene;
    game.frames(1);
  }

  // Passes asked for in this opening, also those the road ignored.
  int passes() const {
    return GameManager::instance()->totalLevelPlayedCounter() + log.count("LevelPassed ignored");
  }
  // Frames until the level passed (at most maxSeconds); the seconds it took,
  // or -1.
  double runUntilPassed(double maxSeconds = 10) {
    double start = game.ctx().time().time;
    for (int i = 0; i < static_cast<int>(maxSeconds * 60) && passes() == 0; ++i) game.frames(1);
    return passes() ? game.ctx().time().time - start : -1;
  }

  // Game time now, seconds.
  double now() { return game.ctx().time().time; }
  // Frames until done, at most seconds; whether it came.
  template <class Done>
  bool runUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) game.frames(1);
    return done();
  }
  // Frames until the game time since is at least seconds.
  void runTo(double since, double seconds) {
    while (now() - since < seconds - 1e-6) game.frames(1);
  }

  // By path from a root, hidden objects too.
  engine::GameObject& object(const std::string& path) {
    auto slash = path.find('/');
    engine::GameObject* g = game.ctx().find(path.substr(0, slash));
    if (g && slash != std::string::npos) g = g->find(path.substr(slash + 1));
    if (!g) throw std::runtime_error("no object " + path + " in " + game.activeScene());
    return *g;
  }
  // World position of the object at path.
  engine::Vec3 world(const std::string& path) { return object(path).transform().position(); }
  // The children of the object at path named name, in sibling order (the
  // pieces a level makes while it runs).
  std::vector<engine::GameObject*> childrenNamed(const std::string& path, const std::string& name) {
    std::vector<engine::GameObject*> out;
    engine::GameObject& root = object(path);
    for (int i = 0; i < root.childCount(); ++i)
      if (root.child(i)->name() == name) out.push_back(root.child(i));
    return out;
  }
  // The object's T (throws when it has none).
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " lacks the component asked for");
    return *c;
  }
  void tap(const std::string& path) { game.input().tap(path); }
  bool interactable(const std::string& path) {
    auto* b = object(path).getComponent<engine::Button>();
    if (!b) throw std::runtime_error(path + " is no button");
    return b->interactable();
  }

  // Live effects (objects with an AutoDestroySelf) named name.
  std::vector<AutoDestroySelf*> effects(const std::string& name) {
    std::vector<AutoDestroySelf*> out;
    for (auto* e : game.ctx().findObjectsOfType<AutoDestroySelf>())
      if (e->gameObject().name() == name) out.push_back(e);
    return out;
  }
  std::vector<AutoDestroySelf*> correct() { return effects("CorrectEffect"); }
  std::vector<AutoDestroySelf*> wrong() { return effects("WrongEffect"); }

  // Active labelled objects named name below root (copies of an icon, say).
  int activeNamed(engine::GameObject& root, const std::string& name) {
    int n = 0;
    for (auto* label : game.ctx().findObjectsOfType<engine::Label>()) {
      engine::GameObject& g = label->gameObject();
      if (g.name() == name && g.activeInHierarchy()) n += isBelow(g, root);
    }
    return n;
  }
  static bool isBelow(const engine::GameObject& g, const engine::GameObject& root) {
    for (const engine::GameObject* p = &g; p; p = p->parent())
      if (p == &root) return true;
    return false;
  }

  // The effect stands at the object and under parent.
  static void expectAt(const engine::GameObject& effect, const engine::GameObject& at,
                       const engine::GameObject& parent) {
    EXPECT_EQ(effect.parent(), &parent) << effect.name();
    engine::Vec3 p = effect.transform().position(), q = at.transform().position();
    EXPECT_NEAR(p.x, q.x, 0.01f) << effect.name() << " at " << at.name();
    EXPECT_NEAR(p.y, q.y, 0.01f) << effect.name() << " at " << at.name();
  }

  harness::Game game;
  // The game's own log: a capture made before the game would miss it, and
  // passes() would miss the passes a loose scene asks for.
  engine::LogCapture log;
  std::string scene_;
};

}  // namespace level_test
