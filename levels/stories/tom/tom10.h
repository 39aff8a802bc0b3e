#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// The key opens the dog's cage and the dog scares the cats off the girl
// cat; then the chocolate brought to her wins. The mouse breaks the bench
// on the side.
class Tom10 : public engine::Component {
 public:
  engine::AudioClipRef breakAudio, keyAudio, barkAudio, girlCatMeowAudio;
  engine::Handle<TriggerEmitter> chocolate;  // with a DraggableItem
  engine::Handle<TriggerEmitter> mouse;      // draggable
  engine::Handle<engine::GameObject> mouse2;  // the mouse on the bench, hidden at first
  engine::Handle<engine::GameObject> bench, benchBroken;
  engine::Handle<engine::Image> tomFace;
  engine::SpriteRef tomHappySprite;
  engine::Handle<engine::GameObject> cats, cat2;
  engine::Handle<engine::GameObject> cageClosed, cageOpen;
  engine::Handle<TriggerEmitter> key;  // with a DraggableItem
  engine::Handle<engine::Image> catFace;
  engine::SpriteRef catHappySprite;

  static constexpr float kShrinkSeconds = 0.5f, kBreakAfter = 1, kWinAfter = 1.5f;

  void Start() override;

 private:
  void OnKey(engine::Collider2D& other);
  void OnMouse(engine::Collider2D& other);
  void OnChocolate(engine::Collider2D& other);

  bool areCatsScared = false;
};

// Registers Tom10 and the fields a scene fills.
void register_tom10(engine::TypeRegistry& r);
