/*
 * Keeps a draggable object inside its bounds and reacts to what it touches. A "Player" contact
 * wins once and ends dragging; an "Enemy" contact before that sends it back to the position Start
 * saved.
 */
#include "levels/main/0xx/level11_cookie.h"

#include <algorithm>

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level11_Cookie::Start() {
  rt = &transform();
  engine::Vec3 p = rt->position();
  startPos = {p.x, p.y};
}

void Level11_Cookie::LateUpdate() {
  // rt is null until Start has run.
  if (!rt) return;
  engine::Vec2 a = rt->anchoredPosition();
  // With the defaults, (450, -60) becomes (400, -40); y has no upper bound. maxX must not be
  // negative, as std::clamp needs its low bound no greater than its high one.
  engine::Vec2 clamped{std::clamp(a.x, -maxX, maxX), std::max(a.y, minY)};
  if (clamped.x != a.x || clamped.y != a.y) rt->setAnchoredPosition(clamped);
}

void Level11_Cookie::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  auto* drag = getComponent<DraggableItem>();
  if (tag == "Player" && !home_) {
    // Set first, so later contacts with either tag do nothing.
    home_ = true;
    if (drag) drag->Disable();
    if (auto* level = SceneRefs::Need(lv11, *this, "lv11")) LevelEffects::Win(correctIcon, *level, *level);
  } else if (tag == "Enemy" && !home_) {
    // A soft refusal: back to the start, the finger lets go.
    PlayLevelClip(*this, telSound);
    transform().setPosition({startPos.x, startPos.y, 0});
    if (drag) drag->HandlePointerUp(nullptr);
  }
}

void register_level11_cookie(engine::TypeRegistry& r) {
  r.type<Level11_Cookie>("Level11_Cookie")
      .field("telSound", &Level11_Cookie::telSound)
      .field("correctIcon", &Level11_Cookie::correctIcon)
      .field("lv11", &Level11_Cookie::lv11)
      .field("startPos", &Level11_Cookie::startPos)
      .field("maxX", &Level11_Cookie::maxX)
      .field("minY", &Level11_Cookie::minY);
}
