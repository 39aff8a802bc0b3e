#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Tubes of coloured layers. A tube dragged (and so tilted) over another
// pours its top layer into the other's lowest free slot; sorted, each tube
// holds one colour. A tube's children 0, 1, 2 are its slots, bottom to top:
// a slot is full while its image is opaque, and its sprite names its colour.
class Level233 : public engine::Component {
 public:
  engine::AudioClipRef ses;  // one pour
  std::vector<engine::Handle<DraggableItem>> tubes;
  engine::Handle<engine::GameObject> yPosition;
  std::vector<engine::Handle<TriggerEmitter>> tEmitters;  // one on each tube
  std::vector<engine::SpriteRef> blueSprites;             // a layer of that colour in slot 0, 1, 2
  std::vector<engine::SpriteRef> redSprites;
  std::vector<engine::SpriteRef> yellowSprites;

  void Start() override;
  void Update() override;
  void Pour(engine::GameObject& source, engine::GameObject& target);
  bool IsFull(const engine::GameObject& tube) const;
  void CheckSuccess();

 private:
  void Entered(engine::GameObject& target, engine::Collider2D& other);
  const std::vector<engine::SpriteRef>* SpritesOf(const std::string& colour) const;

  // Later pours may sort the tubes again: the level is won once.
  bool solved_ = false;

  static constexpr int kSlots = 3;
  static constexpr float kTilt = -15;
  static constexpr float kWinDelay = 0.5f;
};

// Registers Level233 and the fields a scene fills.
void register_level233(engine::TypeRegistry& r);
