#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// On the draggable word: set into the empty slot of the sign, it makes the
// crowd turn round and walk off after the offer.
class Joe4 : public engine::Component {
 public:
  engine::AudioClipRef swipeAudio;
  engine::Handle<TriggerEmitter> freeText;  // taken from this object at the start
  engine::Handle<engine::GameObject> peopleBack, peopleBackTargetPos;
  engine::Handle<engine::GameObject> peopleFront, peopleFrontTargetPos;

  static constexpr float kTurnAfter = 0.75f, kWalkSeconds = 1, kStepBackAfter = 0.2f, kWinAfter = 2;

  void Start() override;

 private:
  void Snapped(engine::Collider2D& slot);
  void WalkOff();
};

// Registers Joe4 and the fields a scene fills.
void register_joe4(engine::TypeRegistry& r);
