#pragma once

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The monster's two tentacles dropped on Smith and Joe become their oars;
// each stroke pushes the monster one mark further, four strokes by turns
// drive it off, and the same hero striking twice in a row turns it over.
class SmithJoe15 : public LevelBase {
 public:
  engine::AudioClipRef kurekAudio;
  engine::Handle<TriggerEmitter> tent1, tent2;  // each also carries a draggable
  engine::Handle<engine::GameObject> tent1W, tent2W;  // hidden at their tentacle's first drag
  engine::Handle<engine::GameObject> smithSnapped, joeSnapped;
  engine::Handle<engine::GameObject> joeArm, smithArm;
  engine::Handle<engine::GameObject> mob;  // turned over on a failure
  int state = -1;  // who struck last: 0 Smith, 1 Joe, -1 nobody yet
  engine::Handle<ButtonExtended> smith, joe;  // not interactable at the start
  engine::Handle<engine::GameObject> mobOuter;  // what the strokes push
  int count = 0;

  void Start() override;

 private:
  void Held(engine::Collider2D& other, TriggerEmitter& tentacle);
  void Stroke(int who);
  void Push();
};

// Registers SmithJoe15 and the fields a scene fills.
void register_smith_joe15(engine::TypeRegistry& r);
