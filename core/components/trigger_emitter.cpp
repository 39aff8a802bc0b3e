/*
 * Each physics callback checks enabled() and hands its argument to the event of the same name,
 * spelled with a small d.
 */
#include "core/components/trigger_emitter.h"

#include "engine/physics/colliders_2d.h"
#include "engine/physics/rigidbody_2d.h"

// Repeating the call adds nothing, and an existing box keeps its size and trigger setting because
// only a newly added one is configured.
void TriggerEmitter::Reset() {
  engine::GameObject& g = gameObject();
  if (!g.getComponent<engine::BoxCollider2D>()) {
    auto& box = g.addComponent<engine::BoxCollider2D>();
    box.setTrigger(true);
    box.setSize({25, 25});
  }
  if (!g.getComponent<engine::Rigidbody2D>()) g.addComponent<engine::Rigidbody2D>().setKinematic(true);
}

void TriggerEmitter::OnTriggerEnter2D(engine::Collider2D& other) {
  if (enabled()) OnTriggerEnter2d.invoke(other);
}
void TriggerEmitter::OnTriggerStay2D(engine::Collider2D& other) {
  if (enabled()) OnTriggerStay2d.invoke(other);
}
// Exits are dropped while switched off as well, so listeners cannot count on an exit for each
// enter.
void TriggerEmitter::OnTriggerExit2D(engine::Collider2D& other) {
  if (enabled()) OnTriggerExit2d.invoke(other);
}
void TriggerEmitter::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (enabled()) OnCollisionEnter2d.invoke(collision);
}
void TriggerEmitter::OnCollisionStay2D(engine::Collision2D& collision) {
  if (enabled()) OnCollisionStay2d.invoke(collision);
}
void TriggerEmitter::OnCollisionExit2D(engine::Collision2D& collision) {
  if (enabled()) OnCollisionExit2d.invoke(collision);
}
