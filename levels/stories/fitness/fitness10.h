#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class RotateableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The fridge opens on healthy and unhealthy food: six unhealthy items into
// the bin win, a healthy one fails. The cake she holds comes free only once
// her arm is turned out to 300 degrees.
class Fitness10 : public LevelBase {
 public:
  engine::AudioClipRef throwAudio, fridgeOpenAudio;
  std::vector<engine::Handle<DraggableItem>> allitems;
  engine::Handle<ButtonExtended> fridge1;     // shut
  engine::Handle<engine::GameObject> fridge2;  // open
  engine::Handle<TriggerEmitter> trash;
  int count = 0;  // unhealthy items in the bin
  engine::Handle<RotateableItem> arm;
  engine::Handle<DraggableItem> cake;  // its drag off at the start
  bool asd = false;                    // the arm is out
  engine::Handle<engine::GameObject> face1, face2;

  static constexpr float kArmOut = 300, kArmRest = 315, kThrowSeconds = 0.75f;
  static constexpr int kToThrow = 6;

  void Start() override;
  void Update() override;

 private:
  void Binned(engine::Collider2D& other);
  void Thrown(engine::GameObject& item);
};

// Registers Fitness10 and the fields a scene fills.
void register_fitness10(engine::TypeRegistry& r);
