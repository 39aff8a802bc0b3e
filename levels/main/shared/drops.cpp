/*
 * Connects drag and trigger events to level code and moves pieces, either at once or by tween.
 * OnEnter and OnExit share wire, GlideBack and WireRaise hook a piece's drag events, and
 * FlyOffEdge picks the direction for FlyOut. Listeners are added with an owner component, and the
 * tweens started here carry the piece's object as their id.
 */
#include "levels/main/shared/drops.h"

#include <utility>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

namespace {

// The member pointer picks the event, so enter and exit share one path. An empty fn adds no
// listener but still returns the emitter, which lets a caller just fetch and check it.
TriggerEmitter* wire(Collider2DEvent TriggerEmitter::*event, const engine::Handle<TriggerEmitter>& h,
                     const engine::Component& owner, const char* field, LevelDrops::Contact fn) {
  TriggerEmitter* emitter = SceneRefs::Need(h, owner, field);
  if (!emitter || !fn) return emitter;
  (emitter->*event).addListener([f = std::move(fn)](engine::Collider2D& other) { f(other); }, &owner);
  return emitter;
}

}  // namespace

TriggerEmitter* LevelDrops::OnEnter(const engine::Handle<TriggerEmitter>& emitter, const engine::Component& owner,
                                    const char* field, Contact fn) {
  return wire(&TriggerEmitter::OnTriggerEnter2d, emitter, owner, field, std::move(fn));
}

TriggerEmitter* LevelDrops::OnExit(const engine::Handle<TriggerEmitter>& emitter, const engine::Component& owner,
                                   const char* field, Contact fn) {
  return wire(&TriggerEmitter::OnTriggerExit2d, emitter, owner, field, std::move(fn));
}

bool LevelDrops::Named(const engine::Collider2D& other, std::string_view name) {
  return other.gameObject().name() == name;
}

bool LevelDrops::Tagged(const engine::Collider2D& other, std::string_view tag) {
  return other.gameObject().tag() == tag;
}

DraggableItem* LevelDrops::ItemOf(const TriggerEmitter& emitter, const engine::Component& owner) {
  auto* item = emitter.gameObject().getComponent<DraggableItem>();
  if (!item) engine::logError("{}: {} has no DraggableItem", owner.name(), emitter.gameObject().name());
  return item;
}

void LevelDrops::FrontOnDrag(const engine::Component& owner, DraggableItem* item) {
  if (item) item->DragStartedEvent.addListener([item] { item->transform().setAsLastSibling(); }, &owner);
}

void LevelDrops::Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
  engine::GameObject* a = from.get();
  engine::GameObject* b = to.get();
  // Both objects must exist; otherwise neither is touched.
  if (a && b) ExtensionMethods::ReplaceWith(*a, *b);
}

void LevelDrops::ForceRelease(DraggableItem* item) {
  if (item) item->HandlePointerUp(nullptr);
}

engine::TimerHandle LevelDrops::WinAfter(const engine::Component& level, float seconds) {
  // The delay dies with level, so the action may use it.
  return ExtensionMethods::WaitAndDo(
      &level, seconds, [&level] { LevelEffects::WinInside(LevelEffects::correctPrefab(), level.gameObject()); });
}

engine::Vec2 LevelDrops::GlideBack(const engine::Component& owner, DraggableItem& item, float seconds,
                                   std::function<void()> onBack) {
  // Read once, at wiring time: call this while the piece is at rest in its place, or wherever it
  // has moved to becomes its home.
  engine::Vec2 home = item.transform().position().xy();
  // Looked up again at each drag end, so a piece destroyed in the meantime is skipped.
  engine::Handle<DraggableItem> piece(item);
  LevelMechanisms::WireReturn(owner, item, item.gameObject(), [piece, home, seconds, back = std::move(onBack)] {
    if (DraggableItem* p = piece.get()) {
      if (back) back();
      GlideTo(*p, home, seconds);
    }
  });
  return home;
}

void LevelDrops::GlideTo(DraggableItem& item, engine::Vec2 home, float seconds) {
  engine::Transform& t = item.transform();
  // The target takes the piece's current z, so the depth does not change: from (5, 2, 3) to a home
  // of (1, 1) the piece heads for (1, 1, 3).
  engine::tween::move(t, {home.x, home.y, t.position().z}, seconds).setId(&item.gameObject());
}

void LevelDrops::WireRaise(const engine::Component& owner, DraggableItem& piece,
                           const engine::Handle<engine::GameObject>& marker, const char* field,
                           std::function<void()> onHigh) {
  DraggableItem* p = &piece;
  const engine::Component* o = &owner;
  // The listener keeps a reference to marker, not a copy, so the handle itself must live as long
  // as the listener. A field of the owner does; a temporary would not.
  piece.DragEndedEvent.addListener(
      [p, o, &marker, field, high = std::move(onHigh)] {
        const engine::GameObject* line = SceneRefs::Need(marker, *o, field);
        // Without a marker no release counts, and the piece stays visible.
        if (!line || p->transform().position().y < line->transform().position().y) return;
        if (auto* image = p->gameObject().getComponent<engine::Image>()) image->setEnabled(false);
        if (high) high();
      },
      &owner);
}

void LevelDrops::PutAt(engine::Transform& t, engine::Vec2 world) {
  t.setPosition({world.x, world.y, t.position().z});
}

void LevelDrops::FlyOut(engine::Transform& t, bool alongX, float by, float speed) {
  auto& tw = alongX ? engine::tween::anchorPosX(t, by, speed) : engine::tween::anchorPosY(t, by, speed);
  // Speed-based makes the second tween argument a rate instead of a duration: by 2000 at speed
  // 1000 takes 2 seconds. The sign of by gives the direction.
  tw.setRelative().setSpeedBased().setEase(engine::tween::Ease::Linear).setId(&t.gameObject());
}

bool LevelDrops::FlyOffEdge(engine::Transform& t, const engine::Transform& canvas, float horizontalThreshold,
                            float verticalThreshold, float by, float speed) {
  const engine::Vec2 p = t.anchoredPosition();
  const engine::Rect area = canvas.rect();
  // The tests take anchored (0, 0) as the canvas centre, so the edges lie at plus and minus half
  // its size. With width 1000 and a threshold of 100, x = 400 flies right (400 + 100 reaches 500),
  // x = -400 flies left, and 399 does neither.
  const float halfW = area.width / 2, halfH = area.height / 2;
  if (p.x + horizontalThreshold >= halfW) {
    FlyOut(t, true, by, speed);
  } else if (p.x - horizontalThreshold <= -halfW) {
    FlyOut(t, true, -by, speed);
  } else if (p.y + verticalThreshold >= halfH) {
    FlyOut(t, false, by, speed);
  } else if (p.y - verticalThreshold <= -halfH) {
    FlyOut(t, false, -by, speed);
  } else {
    // No tween was started, so the piece is still where it was let go.
    return false;
  }
  return true;
}
