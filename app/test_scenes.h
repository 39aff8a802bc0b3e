#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Context;
class Scene;
}  // namespace engine

namespace tanglewit {

// Scenes made in code, for trying the window and for its tests, until the
// scene loader reads assets/scenes/NAME.json.
struct TestScene {
  std::string name;
  std::string about;
  std::function<void(engine::Context&, engine::Scene&)> build;
};

const std::vector<TestScene>& testScenes();
const TestScene* findTestScene(std::string_view name);

}  // namespace tanglewit
