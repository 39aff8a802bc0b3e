/*
 * Plays a level of a single shot whose result is read from a counter after the flight. Start
 * switches the arrow's emitter off and connects the heads and the button. Shoot switches the
 * emitter on and sends the arrow off, contacts on the way raise count, and Landed compares it with
 * kHeads.
 */
#include "levels/stories/joe/joe8.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Joe8::Start() {
  if (TriggerEmitter* a = SceneRefs::Need(arrow, *this, "arrow")) {
    a->setEnabled(false);
    // From the shot on, whatever the arrow meets is hit.
    a->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          // No name is checked here: whatever collider enters is hidden and counted.
          c.gameObject().setActive(false);
          StorySound::Play(*this, hitAudio);
          ++count;
        },
        this);
  }
  for (auto& h : heads) {
    DraggableItem* head = h.get();
    engine::Rigidbody2D* body = head ? head->gameObject().getComponent<engine::Rigidbody2D>() : nullptr;
    // A missing head or body still adds an empty handle, which keeps the indices in step with
    // heads; Held skips the empty ones.
    bodies_.emplace_back(body);
    if (head) head->DragStartedEvent.addListener([this, body] { Held(body); }, this);
  }
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Shoot(); }, this);
}

// The held body is in bodies_ too, so it must turn Dynamic after the loop; the other way round the
// loop would make it Kinematic again. Nothing here reacts to the end of a drag, so the last head
// held stays Dynamic.
void Joe8::Held(engine::Rigidbody2D* held) {
  // Only the head in hand moves by physics; the others stay put.
  for (auto& b : bodies_)
    if (engine::Rigidbody2D* body = b.get()) body->setBodyType(engine::BodyType2D::Kinematic);
  if (held) held->setBodyType(engine::BodyType2D::Dynamic);
}

void Joe8::Shoot() {
  ButtonExtended* b = btn.get();
  TriggerEmitter* a = arrow.get();
  engine::GameObject* to = SceneRefs::Need(arrowTarget, *this, "arrowTarget");
  // All three are looked up before anything changes, so a missing one leaves the button as it was.
  if (!b || !a || !to) return;
  b->interactable = false;  // one shot only
  a->setEnabled(true);
  StorySound::Play(*this, arrowReleaseAudio);
  engine::tween::move(a->transform(), to->transform().position(), kFlightSeconds).onComplete([this] { Landed(); });
}

void Joe8::Landed() {
  // Runs when the flight ends, with the hits already counted: 4 wins, 3 reloads.
  if (count == kHeads)
    GameManager::WinGame(transform(), kWinAfter);
  else
    Res();
}

void Joe8::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_joe8(engine::TypeRegistry& r) {
  r.type<Joe8>("Joe8")
      .field("arrowReleaseAudio", &Joe8::arrowReleaseAudio)
      .field("hitAudio", &Joe8::hitAudio)
      .field("btn", &Joe8::btn)
      .field("arrow", &Joe8::arrow)
      .field("arrowTarget", &Joe8::arrowTarget)
      .field("heads", &Joe8::heads)
      .field("count", &Joe8::count)
      .field("resetted", &Joe8::resetted);
}
