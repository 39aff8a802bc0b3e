#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class DraggableItem;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The boy runs after the burger as soon as it is dragged; kept away from him
// for timerMax seconds he turns slim and the level is won, a touch fails it.
class Fitness2 : public LevelBase {
 public:
  engine::AudioClipRef changeAudio, breatheAudio;
  engine::Handle<engine::GameObject> exp;   // the change effect, hidden at the start
  engine::Handle<engine::GameObject> face;  // a child of the boy, looks towards the burger
  float faceDist = 10;
  engine::Vec2 facePos{};
  engine::Handle<engine::GameObject> ter1, ter2;  // sweat drops at 2 s and 4 s
  float speed = 100;
  std::vector<engine::Handle<engine::GameObject>> items;  // not read
  engine::Handle<DraggableItem> burger;
  engine::Handle<engine::GameObject> burgerRT;
  engine::Handle<engine::Image> boy;  // with a TriggerEmitter
  std::vector<engine::SpriteRef> boySprites;  // running, slim
  bool started = false;
  float timer = 0, timerMax = 5;

  static constexpr float kFirstDrop = 2, kSecondDrop = 4, kBreathEvery = 2;

  void Start() override;
  void Update() override;

 private:
  void Chase();
  void Caught();
  void SetSprite(std::size_t i);
  engine::Routine Panting();
};

// Registers Fitness2 and the fields a scene fills.
void register_fitness2(engine::TypeRegistry& r);
