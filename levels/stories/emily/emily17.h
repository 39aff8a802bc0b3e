#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class EmilyImage;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Three carrots into the basket, the rabbit's hole first pushed onto the
// rocks: with the hole open the rabbit runs out, eats the last carrot put in
// and the level reloads.
class Emily17 : public engine::Component {
 public:
  engine::AudioClipRef havusSokmeAudio, havucEatAudio;
  engine::Handle<engine::GameObject> XPos;  // where both effects appear
  engine::Handle<EmilyImage> emily;
  std::vector<engine::Handle<TriggerEmitter>> carrots;           // each with a DraggableItem
  std::vector<engine::Handle<engine::GameObject>> carrotsPlaced;  // shown in the basket, in order
  engine::Handle<TriggerEmitter> hole;                            // dragged onto the rocks
  engine::Handle<engine::GameObject> holeTargetPos;
  engine::Handle<engine::Image> rabbit;  // hidden at start
  engine::SpriteRef rabbitEating;
  engine::Handle<engine::GameObject> rabbitTargetPos;
  int carrotCount = 0;
  bool isHoleBlocked = false;
  bool isRabbitOut = false;
  bool resetted = false;

  static constexpr int kCarrots = 3;
  static constexpr float kRunSeconds = 1, kWinAfter = 1;

  void Start() override;
  void Res();

 private:
  void OnHole(engine::Collider2D& other);
  void OnCarrot(TriggerEmitter& carrot, engine::Collider2D& other);
  void RabbitOut();
};

// Registers Emily17 and the fields a scene fills.
void register_emily17(engine::TypeRegistry& r);
