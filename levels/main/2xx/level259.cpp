/*
 * Keeps one waiting arrow turned towards the aim mark and fires it at the press of a button.
 * currentArrow links the steps: NewArrow fills it, Update turns it, and Shoot empties it so that
 * the flying arrow keeps its angle. A hit ends in the win, while a miss brings a new arrow and
 * frees the button after a pause.
 */
#include "levels/main/2xx/level259.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/spawn.h"

void Level259::Start() {
  // The arrow has to exist before its width can be read. The width is measured once and serves the
  // later arrows, which come from the same prefab.
  NewArrow();
  if (engine::GameObject* arrow = currentArrow.get()) arrowWidth_ = arrow->transform().rect().width;
  if (ButtonExtended* b = SceneRefs::Need(shootButton, *this, "shootButton"))
    b->onPress().addListener([this, b] { Shoot(*b); }, this);
}

void Level259::NewArrow() {
  engine::GameObject* at = SceneRefs::Need(arrowPos, *this, "arrowPos");
  if (engine::GameObject* arrow = at ? LevelSpawn::At(*this, arrowPrefab, at->transform().position()) : nullptr)
    currentArrow = arrow;
}

void Level259::Update() {
  engine::GameObject* arrow = currentArrow.get();
  engine::GameObject* mark = aim.get();
  if (!arrow || !mark) return;
  engine::Vec2 to = mark->transform().position().xy() - arrow->transform().position().xy();
  // The angle is measured from the x axis, so the prefab must point right when unrotated; a mark
  // straight above gives a quarter turn. The miss in Shoot relies on the same rule when it flies
  // along right().
  arrow->transform().setRotation(engine::Quat::euler({0, 0, engine::Vec2::signedAngle({1, 0}, to)}));
}

bool Level259::DoesIntersect() const {
  engine::Collider2D* target = targetCollider.get();
  return target && target->overlapsAny();
}

namespace {
void StopDragging(engine::Collider2D* target) {
  if (!target) return;
  // A plain switch-off: no release, no event.
  if (auto* drag = target->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
}
}  // namespace

void Level259::Shoot(ButtonExtended& button) {
  engine::GameObject* arrow = currentArrow.get();
  if (!arrow) return;
  button.interactable = false;
  PlayLevelClip(*this, throwSound);
  currentArrow = nullptr;
  engine::Transform& t = arrow->transform();
  engine::GameObject* mark = SceneRefs::Need(aim, *this, "aim");
  // Hit or miss is settled at the press, not when the arrow arrives. Dragging is then stopped so
  // that the target cannot be pulled away during the flight.
  if (mark && DoesIntersect()) {
    StopDragging(targetCollider.get());
    engine::Vec2 target = mark->transform().anchoredPosition();
    // Stops one arrow width short of the mark: from x 0 to a mark at x 500, a width of 100 ends at
    // x 400. The subtraction needs arrow and mark to have anchored positions in the same frame.
    engine::Vec2 end = target - (target - t.anchoredPosition()).normalized() * arrowWidth_;
    engine::tween::anchorPos(t, end, arrowSpeed)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .onComplete([this] {
          PlayLevelClip(*this, placeSound);
          LevelEffects::WinAfter(*this, kWinDelay);
        });
    return;
  }
  engine::tween::move(t, t.right() * kFlyOff, arrowSpeed)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear);
  // A handle rather than the reference, because the button may be gone when the wait ends.
  engine::Handle<ButtonExtended> shoot(button);
  ExtensionMethods::WaitAndDo(this, kNextArrow, [this, shoot] {
    if (over) return;
    NewArrow();
    if (ButtonExtended* b = shoot.get()) b->interactable = true;
  });
}

void register_level259(engine::TypeRegistry& r) {
  r.type<Level259>("Level259")
      .field("throwSound", &Level259::throwSound)
      .field("placeSound", &Level259::placeSound)
      .field("targetCollider", &Level259::targetCollider)
      .field("arrowSpeed", &Level259::arrowSpeed)
      .field("aim", &Level259::aim)
      .field("arrowPrefab", &Level259::arrowPrefab)
      .field("arrowPos", &Level259::arrowPos)
      .field("currentArrow", &Level259::currentArrow)
      .field("shootButton", &Level259::shootButton)
      .field("over", &Level259::over);
}
