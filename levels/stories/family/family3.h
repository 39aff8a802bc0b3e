#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// A crawling baby heads for the nearest toy block: all three put in the
// box first win; a block it reaches is swallowed and the level reloads.
class Family3 : public engine::Component {
 public:
  engine::AudioClipRef yutAudio;  // swallowing
  engine::AudioClipRef boxAudio;
  engine::Handle<engine::Image> momHead;
  engine::Handle<engine::Image> momBody;
  engine::SpriteRef momHeadHappy;
  engine::SpriteRef momBodyHappy;
  engine::Handle<engine::GameObject> babyMouth;
  float babySpeed = 250;                         // canvas units a second
  engine::Handle<TriggerEmitter> baby;           // crawls by its anchored position
  std::vector<engine::Handle<TriggerEmitter>> blocks;  // still in play; each with a DraggableItem
  engine::Handle<TriggerEmitter> closestBlock;   // where the baby crawls to
  int count = 0;                                 // blocks in the box
  bool over = false;
  bool resetted = false;

  static constexpr int kBlocks = 3;
  static constexpr float kWinAfter = 1, kIntoBox = 0.5f, kSwallow = 1;

  void Start() override;
  void Update() override;

 private:
  void OnBlock(TriggerEmitter& block, engine::Collider2D& other);
  void OnBaby(engine::Collider2D& other);
  void Res();
};

// Registers Family3 and the fields a scene fills.
void register_family3(engine::TypeRegistry& r);
