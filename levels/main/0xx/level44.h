#pragma once

#include <optional>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three cats are in view and all are wrong; a swipe to the left anywhere on
// the screen slides the row aside and brings in the fourth cat, the right
// one.
class Level44 : public engine::Component {
 public:
  engine::AudioClipRef swipeSound;
  engine::Handle<engine::GameObject> cats;  // the row of cats
  engine::Handle<engine::Button> cat1;
  engine::Handle<engine::Button> cat2;
  engine::Handle<engine::Button> cat3;
  engine::Handle<engine::Button> cat4;  // out of view until the slide
  bool slided = false;
  engine::Handle<engine::Camera> cam;  // the main camera, when the scene has one
  std::optional<float> startX;         // the pointer's viewport x at the press
  float slideAmount = 0;               // the level object's width
  float threshold = 0;                 // of the screen's width
  engine::Handle<engine::GameObject> rt;  // the level's own rectangle

  void Start() override;
  void Update() override;

 private:
  // The row slid in the press still going on: a cat under its release
  // ends a swipe and is no tap.
  bool slidThisPress_ = false;
};

// Registers Level44 and the fields a scene fills.
void register_level44(engine::TypeRegistry& r);
