/*
 * Reacts to two moments of a drag: its start hides the shadow, and a contact with an object tagged
 * "Player" shows tuzAkan and switches this object off. An empty handle just skips its step.
 */
#include "levels/main/0xx/level52_tuz.h"

#include "core/components/draggable_item.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"

void Level52_tuz::Start() {
  auto* drag = getComponent<DraggableItem>();
  // Without the drag component only the shadow step is lost.
  if (!drag) {
    engine::logError("{}: the salt needs its DraggableItem", name());
    return;
  }
  drag->DragStartedEvent.addListener(
      [this] {
        if (auto* g = shadow.get()) g->setActive(false);
      },
      this);
}

void Level52_tuz::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag() != "Player") return;
  if (auto* g = tuzAkan.get()) g->setActive(true);
  gameObject().setActive(false);
}

void register_level52_tuz(engine::TypeRegistry& r) {
  r.type<Level52_tuz>("Level52_tuz").field("tuzAkan", &Level52_tuz::tuzAkan).field("shadow", &Level52_tuz::shadow);
}
