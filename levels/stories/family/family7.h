#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Animator;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The boy stands on the chair: helped down first, the chair can be taken
// away; the chair pulled from under him makes him fall and the level
// reloads.
class Family7 : public engine::Component {
 public:
  engine::AudioClipRef boyAudio;    // the boy has fallen
  engine::AudioClipRef nanchAudio;  // the win
  float purpleMaxDist = 80;         // how far the chair must go, canvas units
  float redMaxDist = 5;             // how far the boy must have left his start
  engine::Handle<engine::GameObject> purple;  // the chair
  engine::Handle<engine::GameObject> red;     // the boy, with a DraggableItem
  engine::Handle<engine::GameObject> redTarget;
  bool over = false;
  engine::Handle<engine::Animator> anim;  // the fall, switched off until then
  engine::Handle<engine::GameObject> faces1;
  engine::Handle<engine::GameObject> faces2;
  engine::Vec2 purplePos{};
  engine::Vec2 redPos{};
  bool resetted = false;

  static constexpr float kFall = 1, kWinAfter = 1;

  void Start() override;
  void Update() override;

 private:
  void Fall(engine::GameObject& boy);
  void Res();
};

// Registers Family7 and the fields a scene fills.
void register_family7(engine::TypeRegistry& r);
