#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The fridge opened, the basin put at the girl's feet and the water poured
// in: the basin fills and the level is won. Only the water wins.
class Fitness5 : public LevelBase {
 public:
  engine::AudioClipRef waterAudio, openFridgeAudio;
  engine::Handle<ButtonExtended> fridge1;           // the closed fridge
  engine::Handle<engine::GameObject> fridge2;       // the open fridge
  engine::Handle<TriggerEmitter> legen;             // the basin, dragged
  engine::Handle<engine::GameObject> girl1, girl2;  // without and with the basin at her feet
  engine::Handle<TriggerEmitter> water;             // the bottle, dragged
  engine::Handle<engine::GameObject> water2;        // the water being poured
  std::vector<engine::Handle<engine::Image>> waterInLegen;  // two, transparent at the start
  engine::Handle<engine::GameObject> face1, face2;

  static constexpr float kFillSeconds = 1.5f;

  void Start() override;

 private:
  void BasinTouched(engine::Collider2D& other);
  void BottleTouched(engine::Collider2D& other);
};

// Registers Fitness5 and the fields a scene fills.
void register_fitness5(engine::TypeRegistry& r);
