#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A clock whose minute hand must be turned to twelve: while held, the hand
// follows the finger from mark to mark, ticking.
class Level180 : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> ses;    // the ticking
  engine::Handle<engine::GameObject> yelkovan;  // the minute hand, with a ButtonExtended
  engine::Handle<engine::Camera> cam;          // the main camera, when the scene has one
  bool over = false;
  bool pressing = false;

  void Start() override;
  void Update() override;

  // The mark (0 twelve, 1 eleven ... 11 one, counted counter-clockwise)
  // for a pointer at angle degrees from straight up, positive clockwise.
  static int Sector(float angle);

 private:
  engine::Vec2 PointerFromCentre() const;
};

// Registers Level180 and the fields a scene fills.
void register_level180(engine::TypeRegistry& r);
