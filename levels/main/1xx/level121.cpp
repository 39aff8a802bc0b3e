/*
 * Splits a dragged shape at the place where a line crosses it. Trigger enter and exit keep
 * isTouching up to date, and the end of a drag calls Cut, which goes on only while that flag is
 * set. Cut turns the line's position into a fraction of the shape's width, fits the two halves to
 * it, swaps them for the whole image and schedules the win.
 */
#include "levels/main/1xx/level121.h"

#include <algorithm>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"

void Level121::Start() {
  TriggerEmitter* s = LevelDrops::OnEnter(shape, *this, "shape", [this](engine::Collider2D&) { isTouching = true; });
  LevelDrops::OnExit(shape, *this, "shape", [this](engine::Collider2D&) { isTouching = false; });
  if (!s) return;
  if (DraggableItem* drag = LevelDrops::ItemOf(*s, *this)) drag->DragEndedEvent.addListener([this] { Cut(); }, this);
}

void Level121::Cut() {
  if (!isTouching) return;
  TriggerEmitter* s = shape.get();
  engine::GameObject* line = SceneRefs::Need(kesgiColl, *this, "kesgiColl");
  engine::GameObject* left = SceneRefs::Need(shapeLeft, *this, "shapeLeft");
  engine::GameObject* right = SceneRefs::Need(shapeRight, *this, "shapeRight");
  if (!s || !line || !left || !right) return;
  engine::Transform& t = s->transform();
  float width = t.rect().width * t.localScale().x;
  if (width == 0) return;
  // Touching the line's edge can put it a hair outside the shape: keep both
  // halves on the shape.
  float f = std::clamp((line->transform().anchoredPosition().x - t.anchoredPosition().x) / width, 0.0f, 1.0f);
  engine::Transform& l = left->transform();
  engine::Transform& r = right->transform();
  // Both inner edges go to the same fraction f, so the halves meet at the cut; the outer anchors
  // stay as the scene has them.
  l.setAnchorMax({f, 1});
  r.setAnchorMin({f, 0});
  for (engine::Transform* half : {&l, &r}) {
    half->setOffsetMin({0, 0});
    half->setOffsetMax({1, 1});
  }
  // Without its drag the shape cannot be dropped and cut again. Only components are switched off,
  // because the halves are children and would vanish with the shape's object.
  if (auto* drag = s->getComponent<DraggableItem>()) drag->setEnabled(false);
  if (auto* image = s->getComponent<engine::Image>()) image->setEnabled(false);
  left->setActive(true);
  right->setActive(true);
  // Relative moves, since each half starts from wherever the cut put it. They end half a second
  // before the win.
  engine::tween::anchorPosX(l, -kSlide, kSlideSeconds).setRelative();
  engine::tween::anchorPosX(r, kSlide, kSlideSeconds).setRelative();
  LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level121(engine::TypeRegistry& r) {
  r.type<Level121>("Level121")
      .field("canvas", &Level121::canvas)
      .field("kesgiColl", &Level121::kesgiColl)
      .field("shape", &Level121::shape)
      .field("shapeLeft", &Level121::shapeLeft)
      .field("shapeRight", &Level121::shapeRight)
      .field("isTouching", &Level121::isTouching);
}
