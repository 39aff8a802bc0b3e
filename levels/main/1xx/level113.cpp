/*
 * Lets count decide what a press of the button does: the first two presses send an apple to its
 * hand, and the second also frees the plate for dragging. A third press sends the last apple,
 * shows the wrong effect and ends in Res. Bringing the plate to its trigger runs HandedOver and
 * wins instead. Res returns to the positions that Start recorded, so Start must have run before
 * it.
 */
#include "levels/main/1xx/level113.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

// A missing object gives zero. PlaceAt skips a missing object, so that zero is not used as a place
// while the object stays missing.
engine::Vec2 WorldXY(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* g = h.get();
  if (!g) return {};
  engine::Vec3 p = g->transform().position();
  return {p.x, p.y};
}

// A tween still running would carry the object off again, so it is killed first. The start
// positions hold only x and y, hence the depth is kept from the current position.
void PlaceAt(engine::GameObject* g, engine::Vec2 p) {
  if (!g) return;
  engine::tween::TweenSystem::of(g->context()).kill(g->transform());
  g->transform().setPosition({p.x, p.y, g->transform().position().z});
}

}  // namespace

void Level113::Start() {
  apple1StartPos = WorldXY(apple1);
  apple2StartPos = WorldXY(apple2);
  apple3StartPos = WorldXY(apple3);
  if (TriggerEmitter* p = SceneRefs::Need(plate, *this, "plate")) {
    engine::Vec3 at = p->transform().position();
    plateStartPos = {at.x, at.y};
    p->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { HandedOver(); }, this);
  }
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button&) { Give(); });
}

// The front and the button copy the plate's whole position, depth included, each frame. Res
// therefore puts back only the plate, and these two come along.
void Level113::LateUpdate() {
  TriggerEmitter* p = plate.get();
  if (!p) return;
  engine::Vec3 at = p->transform().position();
  if (engine::GameObject* front = plateFront.get()) front->transform().setPosition(at);
  if (engine::Button* b = btn.get()) b->transform().setPosition(at);
}

void Level113::Give() {
  PlayLevelClip(*this, ses);
  // Returns the tween so that the third press can hang its ending on it, or null after logging a
  // missing apple or hand. The first two presses ignore the result, so count moves on even then.
  auto moveTo = [this](const engine::Handle<engine::GameObject>& apple,
                       const engine::Handle<engine::GameObject>& hand) -> engine::tween::Tweener<engine::Vec3>* {
    engine::GameObject* a = apple.get();
    engine::GameObject* h = hand.get();
    if (!a || !h) {
      engine::logError("{}: an apple or a hand is missing", name());
      return nullptr;
    }
    return &engine::tween::move(a->transform(), h->transform().position(), kGiveSeconds);
  };
  if (count == 0) {
    moveTo(apple1, hand1);
    count = 1;
  } else if (count == 1) {
    moveTo(apple2, hand2);
    count = 2;
    // From here the player has a choice: drag the plate with its apple and win, or press once more
    // and lose.
    SetPlateDraggable(true);
  } else {
    // Both ways on are closed before the ending starts. The apple travels for 1 s and kEndDelay
    // adds 0.5 s, so a press or a drag could otherwise come in during the 1.5 s before the wrong
    // effect.
    SetPlateDraggable(false);
    if (engine::Button* b = btn.get()) b->setEnabled(false);
    auto wrongSoon = [this] {
      ExtensionMethods::WaitAndDo(this, kEndDelay, [this] {
        if (AutoDestroySelf* shown = LevelEffects::ShowInside(LevelEffects::wrongPrefab(), gameObject()))
          shown->OnDestroyed([this] { Res(); });
        else
          Res();
      });
    };
    // Without a tween there is no completion to wait for, so the ending is started directly;
    // otherwise the level would be stuck with its button disabled.
    if (auto* t = moveTo(apple3, hand3))
      t->onComplete(wrongSoon);
    else
      wrongSoon();
  }
}

void Level113::HandedOver() {
  // The button goes off at once, since a press during the half second before the win would hand
  // out the third apple and start the wrong ending as well.
  if (engine::Button* b = btn.get()) b->setEnabled(false);
  SetPlateDraggable(false);
  ExtensionMethods::WaitAndDo(this, kEndDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void Level113::Res() {
  count = 0;
  if (engine::Button* b = btn.get()) b->setEnabled(true);
  SetPlateDraggable(false);
  if (TriggerEmitter* p = plate.get()) PlaceAt(&p->gameObject(), plateStartPos);
  // The apples are placed in world space after the plate has moved back, so one that is parented
  // to the plate still ends at its own start.
  PlaceAt(apple1.get(), apple1StartPos);
  PlaceAt(apple2.get(), apple2StartPos);
  PlaceAt(apple3.get(), apple3StartPos);
}

void Level113::SetPlateDraggable(bool on) {
  TriggerEmitter* p = plate.get();
  auto* drag = p ? p->getComponent<DraggableItem>() : nullptr;
  if (drag)
    drag->setEnabled(on);
  else
    engine::logError("{}: the plate has no DraggableItem", name());
}

void register_level113(engine::TypeRegistry& r) {
  r.type<Level113>("Level113")
      .field("apple1", &Level113::apple1)
      .field("apple2", &Level113::apple2)
      .field("apple3", &Level113::apple3)
      .field("hand1", &Level113::hand1)
      .field("hand2", &Level113::hand2)
      .field("hand3", &Level113::hand3)
      .field("plate", &Level113::plate)
      .field("plateFront", &Level113::plateFront)
      .field("btn", &Level113::btn)
      .field("ses", &Level113::ses)
      .field("count", &Level113::count)
      .field("apple1StartPos", &Level113::apple1StartPos)
      .field("apple2StartPos", &Level113::apple2StartPos)
      .field("apple3StartPos", &Level113::apple3StartPos)
      .field("plateStartPos", &Level113::plateStartPos)
      .method("Give", &Level113::Give)
      .method("Res", &Level113::Res);
}
