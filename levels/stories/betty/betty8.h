#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Betty sleeps under a tree. Three presses break the bird's branch and it
// flies to a perch above her; every third fruit it eats makes it drop a
// dropping, which from there lands on her face and wakes her. The second
// one from the old perch fails.
class Betty8 : public LevelBase {
 public:
  engine::AudioClipRef blinkAudio, eatAudio, otmeAudio, poopAudio, dalBreakAudio, dalPressAudio;
  engine::Handle<engine::GameObject> birdAss;  // where a dropping starts
  engine::Handle<engine::GameObject> sign;     // hidden while the bird flies
  engine::Handle<engine::GameObject> pooOnFace;
  engine::Handle<engine::GameObject> eyeClosed;
  std::vector<engine::Handle<engine::GameObject>> eyesOpen;  // hidden at first
  int dalClickCount = 0;
  engine::Handle<ButtonExtended> dal;  // the branch
  engine::Handle<engine::GameObject> dalTarget;
  engine::Handle<TriggerEmitter> bird;  // with an image
  engine::SpriteRef bird2, bird1;       // flying, perched
  engine::Handle<engine::GameObject> birdTarget;
  int fruitEatCount = 0;
  engine::Handle<engine::GameObject> birdMouth;
  engine::Handle<engine::GameObject> poo;        // hidden at first
  engine::Handle<engine::GameObject> pooTarget;  // its world y is where a dropping stops
  bool isBirdLeft = false;                       // on the new perch
  engine::Vec2 pooPos;

  void Start() override;

 private:
  engine::Routine otAudio();
  void BranchPressed();
  void Landed();
  void Eat(engine::Collider2D& fruit);
  void Drop();
  void WakeUp();
  engine::Image* birdImage_ = nullptr;
};

// Registers Betty8 and the fields a scene fills.
void register_betty8(engine::TypeRegistry& r);
