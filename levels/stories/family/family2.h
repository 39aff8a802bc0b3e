#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/time/scheduler.h"

class SwipeableItem;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Dressing the man: the crooked tie straightened with a swipe, and the
// crumpled trousers laid on the board, ironed in one stroke from end to
// end and handed to him. Whichever of the tie and the trousers comes
// second wins.
class Family2 : public engine::Component {
 public:
  engine::AudioClipRef utuAudio;  // the iron hissing
  engine::AudioClipRef tieAudio;
  engine::Handle<SwipeableItem> tieBad;
  engine::Handle<engine::GameObject> tieGood;
  engine::Handle<TriggerEmitter> pantBad;  // draggable
  engine::Handle<engine::GameObject> pantTableBad;
  engine::Handle<TriggerEmitter> iron;  // draggable, with an Image
  engine::SpriteRef ironUp;
  engine::SpriteRef ironDown;
  engine::Handle<TriggerEmitter> pantTableGood;  // draggable
  int ironLastTouch = -1;                        // 0 once the iron touched the stroke's start
  engine::Handle<engine::GameObject> pantGood;
  engine::Handle<engine::GameObject> faceSad;
  engine::Handle<engine::GameObject> faceHappy;
  bool utuTouching = false;  // the iron inside "ironTrig1"

  static constexpr float kWinAfter = 1, kHissEvery = 1;

  void Start() override;

 private:
  void OnTie();
  void OnIron(engine::Collider2D& other);
  void OnMan(engine::Collider2D& other);
  void SetIron(const engine::SpriteRef& sprite);
  // Happy and won once both the tie and the trousers are on.
  void Dressed();
  engine::Routine Ses();
};

// Registers Family2 and the fields a scene fills.
void register_family2(engine::TypeRegistry& r);
