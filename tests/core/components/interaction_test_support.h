#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_manager/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/physics/physics_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace core_test {

// A phone screen: an overlay canvas named "Canvas" (its world coordinates
// are screen pixels), a main camera that sees the world in the same pixels
// (so physics queries under the pointer and the canvas agree), and the
// test input driver.
class ComponentTest : public ::testing::Test {
 public:
  engine::Context ctx;
  engine::tween::TweenSystem& tweens = engine::tween::TweenSystem::of(ctx);
  engine::PhysicsSystem& physics = engine::PhysicsSystem::of(ctx);
  engine::TestInputDriver input{ctx};
  engine::GameObject& canvasObject = ctx.createObject("Canvas");
  engine::Canvas& canvas = canvasObject.addComponent<engine::Canvas>();
  engine::Camera* camera = nullptr;
  std::vector<std::string> log;

  ComponentTest() {
    engine::GameObject& cam = ctx.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({540, 960, -10});
    camera = &cam.addComponent<engine::Camera>();
    camera->setOrthographicSize(960);
  }

  // A picture on the canvas centred on a screen point.
  engine::GameObject& picture(const std::string& name, engine::Vec2 at, engine::Vec2 size = {200, 200},
                              engine::GameObject* parent = nullptr) {
    engine::GameObject& g = ctx.createObject(name, parent ? parent : &canvasObject);
    g.addComponent<engine::Image>();
    g.transform().setSizeDelta(size);
    g.transform().setPosition({at.x, at.y, 0});
    return g;
  }
  // A plain world object.
  engine::GameObject& thing(const std::string& name, engine::Vec3 at) {
    engine::GameObject& g = ctx.createObject(name);
    g.transform().setPosition(at);
    return g;
  }

  void frame(int n = 1) { input.step(n); }

  // The game's sound player, and how many of its sources play clip now.
  AudioManager& audio() {
    if (AudioManager* am = AudioManager::instance()) return *am;
    return ctx.createObject("AudioManager").addComponent<AudioManager>();
  }
  int playing(const std::shared_ptr<engine::AudioClip>& clip) {
    int n = 0;
    for (engine::AudioSource* s : audio().gameObject().getComponents<engine::AudioSource>())
      n += s->isPlaying() && s->clip() == clip;
    return n;
  }
  engine::Vec2 at(const engine::GameObject& g) const { return g.transform().position().xy(); }
};

inline void expectNear(engine::Vec2 a, engine::Vec2 b, float eps = 0.01f) {
  EXPECT_NEAR(a.x, b.x, eps) << "x of (" << a.x << ", " << a.y << ")";
  EXPECT_NEAR(a.y, b.y, eps) << "y of (" << a.x << ", " << a.y << ")";
}

}  // namespace core_test
