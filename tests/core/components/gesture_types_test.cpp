/*
 * Checks that the gesture components can be found by name in the type registry and that a scene
 * built from them in JSON loads and works. The fixture writes the scene to a temporary folder and
 * registers the engine types and the gesture types. The second test then loads it through the
 * scene manager and goes through the objects one after another, with input steps in between to let
 * the changes take effect.
 */
#include "core/components/gesture_types.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/components/canvas_depth_sorter.h"
#include "core/components/destroy_self.h"
#include "core/components/line.h"
#include "core/components/random_shake.h"
#include "core/components/swipeable_item.h"
#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/reflect/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_system.h"

namespace {

using engine::Vec2;

// Objects refer to each other by path from the root, such as "Canvas/Cloud", so renaming one here
// means changing the paths in the data and in the test. Cloud and Rope have raycastTarget off so
// that their images don't take the press meant for Star.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "transform": {"rect": true}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Star", "transform": {"anchoredPosition": [0, 0], "sizeDelta": [200, 200]}, "components": [
      {"type": "Image"},
      {"type": "SwipeableItem", "swipeOptions": [
        {"angleMin": 45, "angleMax": 135, "dragSize": 50,
         "onSwiped": [{"target": "Canvas/Cloud", "method": "SetActive", "arg": false}]}]}]},
    {"name": "Cloud", "components": [{"type": "Image", "raycastTarget": false}, {"type": "DestroySelf"}]},
    {"name": "Rope", "components": [{"type": "Image", "raycastTarget": false},
      {"type": "Line", "startPos": [1, 2], "endPos": [4, 6], "canvas": "Canvas"}]},
    {"name": "Eye", "components": [{"type": "RandomShake", "duration": 0.5, "id": "eye", "vibrato": 3}]},
    {"name": "Cards", "components": [{"type": "CanvasDepthSorter", "items": ["Canvas/Cards/A", "Canvas/Cards/B"], "reverse": true}],
     "children": [{"name": "A"}, {"name": "B"}]}
  ]}
]})";

class GestureTypes : public ::testing::Test {
 protected:
  // The process id and the test name keep runs that happen at the same time out of each other's
  // folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tw_gestures_" + std::to_string(getpid()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::shared_ptr<engine::TypeRegistry> types = std::make_shared<engine::TypeRegistry>();
  engine::Context ctx;

  GestureTypes() {
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "scenes" / "gestures.json") << kScene;
    engine::registerEngineTypes(*types);
    registerGestureTypes(*types);
  }
  ~GestureTypes() override {
    std::error_code ec;
    // The overload with an error code is used because a destructor must not throw; a folder that
    // can't be removed is ignored.
    std::filesystem::remove_all(dir, ec);
  }
};

TEST_F(GestureTypes, EveryComponentIsRegistered) {
  // SwipeOption is in the list too, although the scene uses it as a nested entry of swipeOptions
  // and not as a component.
  for (const char* name : {"SwipeableItem", "SwipeOption", "RotateableItem", "PinchableItem", "ShakeDetector",
                           "ScratchableItem", "Line", "Depth", "CanvasDepthSorter", "FollowRectTransform",
                           "RawImageAnimator", "RandomShake", "DestroySelf", "LevelData", "SceneReference"})
    EXPECT_NE(types->find(name), nullptr) << name;
}

TEST_F(GestureTypes, ASceneOfThemLoadsAndPlays) {
  engine::tween::TweenSystem::of(ctx);
  engine::TestInputDriver input{ctx};
  auto& mgr = ctx.addSystem<engine::SceneManager>(ctx, engine::SceneManagerDef{dir}, types);
  mgr.loadScene("gestures");
  // The scene is checked after one step, and the assertion prints the manager's last error if the
  // load failed.
  input.step();
  ASSERT_EQ(mgr.activeSceneName(), "gestures") << mgr.lastError();
  engine::GameObject* canvas = ctx.find("Canvas");
  ASSERT_NE(canvas, nullptr);

  auto* line = ctx.find("Canvas/Rope")->getComponent<Line>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->canvas.get(), canvas);
  line->Init(*canvas);
  input.step();
  // From (1, 2) to (4, 6) is 3 across and 4 up, so the line is 5 long.
  EXPECT_NEAR(ctx.find("Canvas/Rope")->transform().rect().width, 5, 1e-4);

  auto* sorter = ctx.find("Canvas/Cards")->getComponent<CanvasDepthSorter>();
  ASSERT_NE(sorter, nullptr);
  EXPECT_TRUE(sorter->reverse);
  EXPECT_EQ(sorter->items.size(), 2u);
  // The shake runs under the id given in the data, which shows that the component started by
  // itself after loading.
  EXPECT_TRUE(engine::tween::TweenSystem::of(ctx).isTweening("eye"));

  // The option's listener from the data hides the cloud.
  engine::GameObject* cloud = ctx.find("Canvas/Cloud");
  ASSERT_NE(cloud, nullptr);
  Vec2 p = engine::TestInputDriver::screenPointOf(*ctx.find("Canvas/Star"));
  // The drag goes straight up by 120 pixels: 90 degrees lies between angleMin 45 and angleMax 135,
  // and 120 is more than the dragSize of 50, so the option fires.
  input.drag({p, p + Vec2{0, 120}}, 0.1f);
  EXPECT_FALSE(cloud->activeSelf());

  // Data can call DestroySelf.Destroy by name.
  engine::Handle<engine::GameObject> cloudHandle(cloud);
  // Cloud is already inactive here, and the call by name still has to work. After the next step
  // the object is gone, so the raw pointer must not be used any more; the handle is what tells
  // that it was destroyed.
  EXPECT_TRUE(types->call(*cloud->getComponent<DestroySelf>(), "Destroy"));
  input.step();
  EXPECT_FALSE(cloudHandle);
}

}  // namespace
