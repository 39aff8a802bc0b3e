#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Eddie runs off and leaves Dracula behind: Smith's shoes dragged off, then
// his socks, and the socks held under Dracula's nose make him faint.
class SmithJoe9 : public LevelBase {
 public:
  engine::AudioClipRef hitFloorAudio, fallAudio, socksOffAudio, shoesOffAudio;
  engine::Handle<DraggableItem> shoes;
  engine::Handle<TriggerEmitter> socks;  // carries a DraggableItem and the worn socks' image
  std::vector<engine::Handle<engine::GameObject>> socksVisuals;
  engine::Handle<engine::GameObject> eddie;
  engine::Handle<engine::GameObject> draculaFace1, draculaFace2;
  std::vector<engine::Handle<engine::GameObject>> face1, face2;
  std::vector<engine::Handle<engine::GameObject>> socksInner;  // hidden at the start

  static constexpr float kEddieLeavesAfter = 1, kEddieSpeed = 150;

  void Start() override;

 private:
  void EddieLeaves();
  void SocksOff();
  void Touched(engine::Collider2D& other);
};

// Registers SmithJoe9 and the fields a scene fills.
void register_smith_joe9(engine::TypeRegistry& r);
