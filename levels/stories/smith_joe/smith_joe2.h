#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class TypeRegistry;
struct PointerEventData;
}  // namespace engine

// The float swims to every press on the water; a sign warns of a mine ahead.
// Reaching the enemy wins, a mine blows the float up.
class SmithJoe2 : public LevelBase {
 public:
  engine::AudioClipRef expAudio;
  float simitSpeed = 150;
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<engine::Camera> cam;
  engine::Handle<ButtonExtended> btn;
  engine::Handle<TriggerEmitter> detector;
  engine::Handle<engine::GameObject> sign;
  engine::Handle<engine::GameObject> simit;  // carries a TriggerEmitter
  engine::Handle<engine::GameObject> exp;  // the explosion, hidden at the start

  void Start() override;

 private:
  void Pressed(const engine::PointerEventData& data);
  void Touched(engine::Collider2D& other);
  void Sign(engine::Collider2D& other, bool shown);
};

// Registers SmithJoe2 and the fields a scene fills.
void register_smith_joe2(engine::TypeRegistry& r);
