#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class BoxCollider2D;
class Collider2D;
class Image;
class TypeRegistry;
}  // namespace engine

// A crocodile guards a wallet: a hand reaching past it is bitten unless
// another finger holds the crocodile by one of its jaws.
class Level124 : public engine::Component {
 public:
  static constexpr float kWinDelay = 1;
  static constexpr float kBiteDelay = 1;

  engine::Handle<TriggerEmitter> hand;       // also carries the hand's DraggableItem
  engine::Handle<engine::BoxCollider2D> wallet;  // tagged "Player", off at start
  engine::Handle<ButtonExtended> crocBtn1;
  engine::Handle<ButtonExtended> crocBtn2;
  engine::Handle<engine::Image> croc;  // its object's collider, tagged "Enemy", is the bite zone
  engine::SpriteRef crocOpen;
  engine::SpriteRef crocClose;
  engine::Handle<DraggableItem> handDrag;
  engine::Vec2 handStarPos{};
  bool btn1Pressing = false;
  bool btn2Pressing = false;
  bool over = false;
  bool lost = false;

  void Start() override;
  // Back to the start after a bite; over stays as it is.
  void Res();

 private:
  void Hold(bool& pressing);
  void Let(bool& pressing, const bool& other);
  void HandEntered(engine::Collider2D& other);
  // The crocodile dangerous (its zone on, the wallet off) or held.
  void SetHarmless(bool harmless);
};

// Registers Level124 and the fields a scene fills.
void register_level124(engine::TypeRegistry& r);
