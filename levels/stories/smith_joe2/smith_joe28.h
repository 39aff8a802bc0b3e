#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The agent and Joe go over onto the front wagon, then the bar loosens the
// coupling's bolt: the rear wagon rolls away, with whoever is still on it.
class SmithJoe28 : public LevelBase {
 public:
  engine::AudioClipRef kilitOpenAudio, gevsetmeAudio, sopaSokAudio;
  engine::Handle<engine::GameObject> agent, joe;  // each carries a DraggableItem
  float minx = 317;  // the front wagon starts here
  engine::Handle<TriggerEmitter> crow;  // the bar, dragged
  engine::Handle<engine::GameObject> vagon2;
  float vagon2Speed = 100;
  std::vector<engine::Handle<engine::GameObject>> face1, face2;

  void Start() override;

 private:
  void BarTouches(engine::Collider2D& other);
  void Uncoupled();
};

// Registers SmithJoe28 and the fields a scene fills.
void register_smith_joe28(engine::TypeRegistry& r);
