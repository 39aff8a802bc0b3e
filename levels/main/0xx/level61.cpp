/*
 * Handles a two-finger gesture in which both press areas must be held before either half can be
 * dragged. Pressed stores each side's finger and starts both drags when the second one arrives;
 * Released stops both and puts the halves back as soon as one lifts. Entered gathers the contacts
 * and calls Win once both halves have met their targets, so both must do so within one shared
 * hold.
 */
#include "levels/main/0xx/level61.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level61::Start() {
  if (auto* l = SceneRefs::Need(left, *this, "left")) {
    // Read before any drag, because Released puts the half back at this spot.
    leftStartPos = l->transform().anchoredPosition();
    l->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Entered(true, other); }, this);
  }
  if (auto* r = SceneRefs::Need(right, *this, "right")) {
    rightStartPos = r->transform().anchoredPosition();
    r->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Entered(false, other); }, this);
  }
  for (bool leftSide : {true, false}) {
    ButtonExtended* area = SceneRefs::Need(leftSide ? leftBtn : rightBtn, *this, leftSide ? "leftBtn" : "rightBtn");
    if (!area) continue;
    // The side is captured by value, so each area's handlers stay bound to their own side after
    // the loop.
    area->onPressExtended().addListener(
        [this, leftSide](const engine::PointerEventData& p) { Pressed(leftSide, p); }, this);
    area->onRelease().addListener([this, leftSide] { Released(leftSide); }, this);
  }
}

// If the left area is pressed first, its pointer is stored and the call returns. The right press
// then finds leftPressing set and starts both drags, which is why the earlier finger's data has to
// be kept.
void Level61::Pressed(bool leftSide, const engine::PointerEventData& p) {
  (leftSide ? leftPressing : rightPressing) = true;
  (leftSide ? leftPointerEventData : rightPointerEventData) = p;
  if (!(leftSide ? rightPressing : leftPressing)) return;
  DraggableItem* l = SceneRefs::Need(leftDr, *this, "leftDr");
  DraggableItem* r = SceneRefs::Need(rightDr, *this, "rightDr");
  // Both halves are enabled before they are told of the press; Released goes the other way, ending
  // the drags before disabling them.
  if (r) r->setEnabled(true);
  if (l) l->setEnabled(true);
  // Each half follows the finger that holds its area.
  if (l) l->HandlePointerDown(&leftPointerEventData);
  if (r) r->HandlePointerDown(&rightPointerEventData);
}

// The other side's pressing flag is left set, so if that finger stays down, pressing this area
// again starts both drags anew.
void Level61::Released(bool leftSide) {
  (leftSide ? leftPressing : rightPressing) = false;
  DraggableItem* l = leftDr.get();
  DraggableItem* r = rightDr.get();
  if (l) l->HandlePointerUp(nullptr);
  if (r) r->HandlePointerUp(nullptr);
  if (r) r->setEnabled(false);
  if (l) l->setEnabled(false);
  if (auto* h = left.get()) h->transform().setAnchoredPosition(leftStartPos);
  if (auto* h = right.get()) h->transform().setAnchoredPosition(rightStartPos);
  // Contacts do not carry over to the next hold.
  leftSlided = false;
  rightSlided = false;
}

// The left half counts only against "Player" and the right half only against "Enemy". A flag stays
// set if the half slides off its target again, until a release clears it.
void Level61::Entered(bool leftSide, engine::Collider2D& other) {
  if (over || other.gameObject().tag() != (leftSide ? "Player" : "Enemy")) return;
  (leftSide ? leftSlided : rightSlided) = true;
  if (leftSlided && rightSlided) Win();
}

void Level61::Win() {
  // Set first, so contacts during winDelay cannot win a second time.
  over = true;
  if (auto* k = SceneRefs::Need(kids, *this, "kids")) k->setSprite(kidsHappy.name);
  if (auto* fx = SceneRefs::Need(angerFX, *this, "angerFX")) fx->setActive(false);
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  if (auto* a = SceneRefs::Need(cookie, *this, "cookie")) a->play("Level61_cookie");
  // The effect appears after winDelay, and the win is tied to its end.
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (auto* shown = LevelEffects::ShowInside(LevelEffects::correctPrefab(), gameObject())) shown->WinOnDestroyed();
  });
}

void register_level61(engine::TypeRegistry& r) {
  r.type<Level61>("Level61")
      .field("angerFX", &Level61::angerFX)
      .field("over", &Level61::over)
      .field("left", &Level61::left)
      .field("right", &Level61::right)
      .field("leftDr", &Level61::leftDr)
      .field("rightDr", &Level61::rightDr)
      .field("leftBtn", &Level61::leftBtn)
      .field("rightBtn", &Level61::rightBtn)
      .field("cookie", &Level61::cookie)
      .field("kids", &Level61::kids)
      .field("kidsHappy", &Level61::kidsHappy)
      .field("leftPressing", &Level61::leftPressing)
      .field("rightPressing", &Level61::rightPressing)
      .field("leftSlided", &Level61::leftSlided)
      .field("rightSlided", &Level61::rightSlided)
      .field("leftStartPos", &Level61::leftStartPos)
      .field("rightStartPos", &Level61::rightStartPos)
      .field("winDelay", &Level61::winDelay);
}
