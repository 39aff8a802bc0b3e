/*
 * Runs a chase that can be tried again: a press on the box sends the rabbit towards it, and either
 * its trigger fires on the way or it arrives. Release prepares the run and keeps its tween in t;
 * Caught kills that tween and schedules the win. An arrival shows the wrong effect, after which
 * Res puts the scene back for the next press. Release and Res set the box's button, the rabbit's
 * collider and the trap's dragging in opposite ways, so a change to one belongs in the other too.
 */
#include "levels/main/1xx/level109.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

namespace {
// Gives null for an empty handle, so callers need a single check.
engine::GameObject* ObjectOf(const engine::Handle<TriggerEmitter>& h) { return h ? &h->gameObject() : nullptr; }
void SetCollider(engine::GameObject& rabbit, bool on) {
  if (auto* body = rabbit.getComponent<engine::CircleCollider2D>()) body->setEnabled(on);
}
void SetSteps(engine::GameObject& rabbit, bool on) {
  if (auto* steps = rabbit.getComponent<engine::AudioSource>()) {
    if (on)
      steps->play();
    else
      steps->stop();
  }
}
void SetTrapMovable(const engine::Handle<engine::Image>& trap, bool on) {
  if (engine::Image* image = trap.get())
    if (auto* drag = image->getComponent<DraggableItem>()) drag->setEnabled(on);
}
}  // namespace

void Level109::Start() {
  if (TriggerEmitter* r = SceneRefs::Need(rabbit, *this, "rabbit")) {
    // Taken before the first run, because Res brings the rabbit back to this point.
    rabbitStartPos = r->transform().position().xy();
    r->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Caught(); }, this);
  }
  if (ButtonExtended* b = SceneRefs::Need(box, *this, "box")) b->onPress().addListener([this] { Release(); }, this);
}

void Level109::Release() {
  ButtonExtended* b = box.get();
  engine::GameObject* r = ObjectOf(rabbit);
  // Checked before anything changes, so a missing box or rabbit does not leave a run half started.
  if (!b || !r) return;
  if (auto* image = b->getComponent<engine::Image>()) image->setSprite(boxOpen.name);
  // Keeps a second press from starting another tween during the run; Res enables the button again.
  b->setEnabled(false);
  SetCollider(*r, true);
  SetSteps(*r, true);
  if (auto* shadow = SceneRefs::Need(rabbitShadow, *this, "rabbitShadow")) shadow->setActive(false);
  // The trap has to be in place before the press: it cannot be dragged while the rabbit runs.
  SetTrapMovable(trap, false);
  t = engine::tween::move(r->transform(), b->transform().position(), kRunSeconds).onComplete([this] {
    // Looked up again through the handle, since this runs after the whole run and the pointer from
    // Release may be stale by then.
    engine::GameObject* runner = ObjectOf(rabbit);
    if (!runner) return;
    SetSteps(*runner, false);
    // Res waits for the effect to be destroyed. When no effect comes back there is nothing to wait
    // for, so it is called directly.
    if (AutoDestroySelf* shown = LevelEffects::Show(LevelEffects::wrongPrefab(), gameObject(), gameObject()))
      shown->OnDestroyed([this] { Res(); });
    else
      Res();
  });
}

void Level109::Caught() {
  engine::GameObject* r = ObjectOf(rabbit);
  // Contacts that arrive with the first one find the rabbit gone.
  if (!r || !r->activeSelf() || !t) return;
  t.kill();
  SetSteps(*r, false);
  r->setActive(false);
  if (auto* image = SceneRefs::Need(trap, *this, "trap")) image->setSprite(trapClosed.name);
  if (auto* snap = getComponent<engine::AudioSource>()) snap->play();
  // Res is not called on this path, so the box stays disabled and the trap stays fixed until the
  // win appears.
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void Level109::Res() {
  if (engine::GameObject* r = ObjectOf(rabbit)) {
    engine::Transform& tr = r->transform();
    tr.setPosition({rabbitStartPos.x, rabbitStartPos.y, tr.position().z});
    SetCollider(*r, false);
  }
  if (ButtonExtended* b = box.get()) {
    if (auto* image = b->getComponent<engine::Image>()) image->setSprite(boxClosed.name);
    b->setEnabled(true);
  }
  if (engine::GameObject* shadow = rabbitShadow.get()) shadow->setActive(true);
  SetTrapMovable(trap, true);
}

void register_level109(engine::TypeRegistry& r) {
  r.type<Level109>("Level109")
      .field("box", &Level109::box)
      .field("boxClosed", &Level109::boxClosed)
      .field("boxOpen", &Level109::boxOpen)
      .field("rabbitShadow", &Level109::rabbitShadow)
      .field("rabbit", &Level109::rabbit)
      .field("trap", &Level109::trap)
      .field("trapClosed", &Level109::trapClosed)
      .field("rabbitStartPos", &Level109::rabbitStartPos);
}
