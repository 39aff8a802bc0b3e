/*
 * Records the man's starting height once and corrects his position in LateUpdate, so the drag
 * itself needs no limit.
 */
#include "levels/main/1xx/level115_bald_man.h"

#include <algorithm>

#include "core/components/draggable_item.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_sound.h"

void Level115BaldMan::Start() {
  // Overwrites whatever the scene gave min, so the floor is his placed height.
  min = transform().position().y;
  if (auto* drag = getComponent<DraggableItem>())
    drag->DragStartedEvent.addListener([this] { PlayLevelClip(*this, ses); }, this);
  else
    engine::logError("{}: the bald man needs his DraggableItem", name());
}

void Level115BaldMan::LateUpdate() {
  // With min at 2, a pose of (5, 1, 0) becomes (5, 2, 0), (5, 3, -1) becomes (5, 3, 0), and (5, 3,
  // 0) is left as it is.
  engine::Vec3 p = transform().position();
  // Only a change moves him: an unchanged pose leaves the transform alone.
  if (p.y < min || p.z != 0) transform().setPosition({p.x, std::max(p.y, min), 0});
}

void register_level115_bald_man(engine::TypeRegistry& r) {
  r.type<Level115BaldMan>("Level115BaldMan").field("ses", &Level115BaldMan::ses).field("min", &Level115BaldMan::min);
}
