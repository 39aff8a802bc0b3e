/*
 * Shared support for the scene tests: a registry with engine and probe types, a throwing null
 * check, asset folders and a fixture that runs a scene manager in a context.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/context/context.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/probe_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "support/source_dirs.h"

namespace scenetest {

inline std::shared_ptr<engine::TypeRegistry> makeTypes() {
  auto r = std::make_shared<engine::TypeRegistry>();
  engine::registerEngineTypes(*r);
  probe::registerProbeTypes(*r);
  return r;
}

// A pointer the test needs: fails the test (by throwing) when it is null.
template <class T>
T& must(T* p) {
  if (!p) throw std::runtime_error("missing object");
  return *p;
}

inline std::filesystem::path dataDir() { return tw_test::testsDir() / "engine" / "scene" / "data"; }

// An assets folder of its own, removed afterwards.
class TempAssets {
 public:
  TempAssets() {
    static int n = 0;
    // The process id keeps parallel test runs apart, and the counter separates several folders
    // within one process.
    dir_ = std::filesystem::temp_directory_path() / ("tw_scene_" + std::to_string(getpid()) + "_" + std::to_string(++n));
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::create_directories(dir_ / "templates");
  }
  ~TempAssets() {
    std::error_code ec;
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
  }
  // A copy would remove the same folder a second time, perhaps while the other is still in use.
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  void write(const std::string& relative, const std::string& text) const {
    // The stream does not create folders, so the path must lie in one that exists, such as scenes
    // or templates. The file is closed when the statement ends.
    std::ofstream(dir_ / relative) << text;
  }

 private:
  std::filesystem::path dir_;
};

struct SceneFixture : ::testing::Test {
  explicit SceneFixture(std::filesystem::path assets = dataDir()) : mgr(ctx.addSystem<engine::SceneManager>(ctx, engine::SceneManagerDef{assets}, types)) {}
  void frame() { ctx.step(1.0f / 60); }

  // Members are initialised in this order, and mgr needs both types and ctx, so it must stay last.
  std::shared_ptr<engine::TypeRegistry> types = makeTypes();
  engine::Context ctx;
  engine::SceneManager& mgr;
};

}  // namespace scenetest
