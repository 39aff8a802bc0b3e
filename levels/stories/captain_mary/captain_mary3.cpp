/*
 * Steers a dragged ship by what it touches. Entered sends it to a restart, a win or a whirlpool; a
 * whirlpool runs Sink, whose last tween calls Surface to bring the ship up at the other one. The
 * pair canTouch and lastWhirl keeps the ship from being swallowed again where it has just come up,
 * until Exited sees it leave. Dragging is off for the whole passage.
 */
#include "levels/stories/captain_mary/captain_mary3.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Three whole turns about the vertical axis, counted through, not the short way.
constexpr engine::Vec3 kTurns{0, 1080, 0};
}  // namespace

void CaptainMary3::Start() {
  if (TriggerEmitter* s = SceneRefs::Need(ship, *this, "ship")) {
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Entered(c); }, this);
    s->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { Exited(c); }, this);
  }
}

// Looked up on each call; null when the ship or its DraggableItem is missing, so callers check it.
DraggableItem* CaptainMary3::shipDrag() {
  TriggerEmitter* s = ship.get();
  return s ? s->gameObject().getComponent<DraggableItem>() : nullptr;
}

void CaptainMary3::Entered(engine::Collider2D& other) {
  DraggableItem* w1 = whirl1.get();
  DraggableItem* w2 = whirl2.get();
  // Walls are tested first and whatever canTouch says, so a wall still fails the ship while the
  // whirlpools are shut.
  if (StoryNames::Is(other, "wall")) {
    if (DraggableItem* d = shipDrag()) d->Disable();
    if (w1) w1->Disable();
    if (w2) w2->Disable();
    Res(0);
    return;
  }
  if (canTouch && w1 && w2 && &other.gameObject() == &w1->gameObject()) {
    // The number is the exit, not the entrance: swallowed by whirl1, the ship comes up at whirl2,
    // so lastWhirl becomes 2.
    Sink(*w1, *w2, 2);
    return;
  }
  if (canTouch && w1 && w2 && &other.gameObject() == &w2->gameObject()) {
    Sink(*w2, *w1, 1);
    return;
  }
  if (StoryNames::Is(other, "goodPlace") && !over) {
    Win(nullptr, kWinAfter);
    over = true;
  }
}

void CaptainMary3::Exited(engine::Collider2D& other) {
  const engine::GameObject* g = &other.gameObject();
  DraggableItem* w1 = whirl1.get();
  DraggableItem* w2 = whirl2.get();
  // Only leaving the whirlpool it came up at opens them again. After whirl1 has swallowed the
  // ship, lastWhirl is 2, so the exit from whirl1 as the ship is moved away does nothing, and the
  // touch with whirl2 on surfacing starts no second trip.
  if ((w1 && g == &w1->gameObject() && lastWhirl == 1) || (w2 && g == &w2->gameObject() && lastWhirl == 2))
    canTouch = true;
}

void CaptainMary3::Sink(DraggableItem& at, DraggableItem& upAt, int cameUpAt) {
  TriggerEmitter* s = ship.get();
  if (!s) return;
  canTouch = false;
  lastWhirl = cameUpAt;
  if (DraggableItem* d = shipDrag()) d->Disable();
  // The swallowing whirlpool is held still so that the ship sinks into its middle; the other one
  // is left as it is.
  at.Disable();
  if (engine::GameObject* water = frontWater.get()) water->setActive(false);
  StorySound::Play(*this, disappearAudio);
  engine::Transform& t = s->transform();
  // Moving, turning and shrinking run side by side for the same 2 seconds. Only the shrinking
  // carries a callback, so it alone leads on to Surface.
  engine::tween::move(t, at.transform().position(), kSinkSeconds).setTarget(this);
  engine::tween::rotate(t, kTurns, kSinkSeconds, engine::tween::RotateMode::FastBeyond360).setTarget(this);
  engine::tween::scale(t, 0.f, kSinkSeconds)
      .setEase(engine::tween::Ease::InQuad)
      .setTarget(this)
      .onComplete([this, w = engine::Handle<DraggableItem>(at), o = engine::Handle<DraggableItem>(upAt)] {
        if (w && o) Surface(*w, *o);
      });
}

void CaptainMary3::Surface(DraggableItem& at, DraggableItem& upAt) {
  TriggerEmitter* s = ship.get();
  if (!s) return;
  engine::Transform& t = s->transform();
  // The exit's position is read now, after the sinking, so a whirlpool moved meanwhile still gets
  // the ship. The jump is unseen because the scale has reached 0.
  t.setPosition(upAt.transform().position());
  engine::tween::rotate(t, kTurns, kSinkSeconds, engine::tween::RotateMode::FastBeyond360).setTarget(this);
  // The sound is given a delay of 1 second, halfway through the 2 seconds of rising.
  StorySound::Play(*this, appearAudio, kAppearAfter);
  engine::tween::scale(t, 1.f, kSinkSeconds)
      .setEase(engine::tween::Ease::InQuad)
      .setTarget(this)
      .onComplete([this, w = engine::Handle<DraggableItem>(at)] {
        if (engine::GameObject* water = frontWater.get()) water->setActive(true);
        // If the level was decided while the ship rose, the water comes back but dragging stays
        // off.
        if (over) return;
        if (DraggableItem* d = w.get()) d->Enable();
        if (DraggableItem* d = shipDrag()) d->Enable();
      });
}

// canTouch and lastWhirl are registered too, so a scene can change the state the ship starts in.
void register_captain_mary3(engine::TypeRegistry& r) {
  r.type<CaptainMary3>("CaptainMary3")
      .base<LevelBase>()
      .field("appearAudio", &CaptainMary3::appearAudio)
      .field("disappearAudio", &CaptainMary3::disappearAudio)
      .field("ship", &CaptainMary3::ship)
      .field("whirl1", &CaptainMary3::whirl1)
      .field("whirl2", &CaptainMary3::whirl2)
      .field("canTouch", &CaptainMary3::canTouch)
      .field("lastWhirl", &CaptainMary3::lastWhirl)
      .field("frontWater", &CaptainMary3::frontWater);
}
