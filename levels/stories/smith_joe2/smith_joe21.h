#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class RotateableItem;

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// The agent turned down flat, a book dropped on him springs him up: the book
// flies from his head and knocks Dracula over. A book is ignored while he
// stands.
class SmithJoe21 : public LevelBase {
 public:
  engine::Handle<engine::AudioSource> bookFlyAudio;
  engine::AudioClipRef bookHitAudio, fallAudio, hitFloorAudio;
  engine::AudioClipRef dieAudio, agentUpAudio;  // not played
  engine::AudioClipRef agentDownAudio;
  bool isUp = true;
  engine::Handle<RotateableItem> agentBody;  // its object carries the ButtonExtended handle
  std::vector<engine::Handle<engine::GameObject>> agentsad;
  engine::Handle<engine::GameObject> agentHappy;
  engine::Handle<engine::GameObject> head;
  engine::Handle<engine::GameObject> headTrig;  // not read
  engine::Handle<engine::GameObject> bookTarget;
  std::vector<engine::Handle<DraggableItem>> books;
  float bookSpeed = 250;  // world units per second
  engine::Handle<engine::GameObject> Dracula;
  engine::Handle<engine::GameObject> draculaFace1, draculaFace2;

  void Start() override;
  void Update() override;

 private:
  void BookStays(DraggableItem& book, engine::Collider2D& other);
  void BookArrived(DraggableItem& book, engine::Vec3 direction);
  void DraculaDown();
};

// Registers SmithJoe21 and the fields a scene fills.
void register_smith_joe21(engine::TypeRegistry& r);
