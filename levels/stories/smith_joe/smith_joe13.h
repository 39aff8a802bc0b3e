#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/context/context_static.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The shark chases whoever holds the fish, Smith first; passed back and
// forth five times between the two heroes it is worn out. Caught, the
// attempt fails. Eddie laughs as he leaves, at the first start of the run only.
class SmithJoe13 : public LevelBase {
 public:
  static engine::ContextStatic<bool> badPlayed;
  engine::AudioClipRef numbAudio;
  engine::AudioClipRef manLaughAudio;
  engine::Handle<engine::GameObject> eddie;
  engine::Handle<TriggerEmitter> fish;  // also carries a draggable
  engine::Handle<engine::GameObject> fanPiece;
  engine::Handle<engine::GameObject> shark;  // carries an image
  engine::Handle<engine::GameObject> smith, joe;
  int state = -1;  // last handed to: 0 Joe, 1 Smith, -1 nobody yet
  int count = 0;
  float distReq = 100;
  float sharkSpeed = 150;
  engine::Handle<engine::GameObject> shark2;  // the worn-out shark, hidden at the start
  std::vector<engine::Handle<engine::GameObject>> face1, face2;

  void Start() override;
  void Update() override;

 private:
  void FishIn(engine::Collider2D& other);
  void HandOver(engine::GameObject& to);
  void WornOut();
  engine::Handle<DraggableItem> drag_;
};

// Registers SmithJoe13 and the fields a scene fills.
void register_smith_joe13(engine::TypeRegistry& r);
