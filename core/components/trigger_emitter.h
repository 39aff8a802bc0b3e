#pragma once

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/physics/physics_types.h"
#include "engine/ui/pointer_events.h"

// Events with one argument that the interaction components raise.
using Collider2DEvent = engine::Event<engine::Collider2D&>;
using Collision2DEvent = engine::Event<engine::Collision2D&>;
// Pointer data of a press or release; a release forced by a script carries
// an empty record (pointer id -1, positions zero).
using PointerEvent = engine::Event<const engine::PointerEventData&>;

// Relays the 2D contacts of its object as events, so that level scripts can
// listen instead of handling physics themselves. The physics keeps telling a
// switched-off emitter; it raises nothing then, which is how a script
// silences an item that was used. Switched on again it goes on with the next
// notification (an enter that happened meanwhile is not replayed).
class TriggerEmitter : public engine::Component {
 public:
  Collider2DEvent OnTriggerEnter2d;
  Collider2DEvent OnTriggerStay2d;
  Collider2DEvent OnTriggerExit2d;
  Collision2DEvent OnCollisionEnter2d;
  Collision2DEvent OnCollisionStay2d;
  Collision2DEvent OnCollisionExit2d;

  // For scene tools adding the component: a 25 x 25 trigger box and a
  // kinematic body when the object has none. The running game never calls it.
  void Reset();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;
};
