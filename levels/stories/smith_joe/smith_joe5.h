#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// A brick dropped on the first henchman knocks him out. The second walks in
// wearing a helmet and looks about; with the helmet knocked off, the second
// brick on his bare head wins. A brick that misses falls to the ground.
class SmithJoe5 : public LevelBase {
 public:
  engine::AudioClipRef helmetOffAudio, guyFallAudio, tuglaHitAudio;
  engine::Handle<TriggerEmitter> brick1;  // carries a DraggableItem
  engine::Handle<engine::GameObject> badGuy1;
  engine::Handle<engine::GameObject> badGuy1Face1, badGuy1Face2;
  bool isTOuching1 = false;
  float fallPos = -285;
  engine::Handle<TriggerEmitter> brick2;  // its DraggableItem starts switched off
  engine::Handle<engine::GameObject> badGuy2;  // hidden at the start
  engine::Handle<engine::GameObject> badGuy2Face1, badGuy2Face2;
  bool isTOuching2 = false;
  engine::Handle<engine::GameObject> brickTrig2;  // hidden at the start
  engine::Handle<engine::GameObject> badGuyTarget;
  engine::Handle<engine::GameObject> face1, face2;
  engine::Handle<ButtonExtended> kask;
  bool isKaskDropped = false;

  void Start() override;

 private:
  void Released1();
  void Released2();
  // Knocks guy out: the faces swap, he hops, turns and falls, and the brick
  // bounces off to brickTo.
  void Hit(engine::GameObject& guy, engine::GameObject& faceFrom, engine::GameObject& faceTo, TriggerEmitter& brick,
           float brickX);
  void SecondComes();
  void HelmetOff();
  engine::Routine Rotate2();
};

// Registers SmithJoe5 and the fields a scene fills.
void register_smith_joe5(engine::TypeRegistry& r);
