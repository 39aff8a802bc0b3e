/*
 * Physics events feed two values: count, the box contacts reported at the moment, and
 * isBoxOnPlace, whether the marked box is in its zone. Update turns them into the rope's
 * interactable flag each frame, and a press on the rope leads to Pulled and the win. Start wires
 * all the events and lists the boxes' draggable parts, which Pulled later disables.
 */
#include "levels/stories/prison/prison16.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/prison/shared/show_all.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Prison16::Start() {
  boxesDI.clear();
  boxesC.clear();
  for (const auto& b : boxes) {
    engine::Rigidbody2D* body = SceneRefs::Need(b, *this, "boxes");
    if (!body) continue;
    engine::GameObject& box = body->gameObject();
    auto* drag = box.getComponent<DraggableItem>();
    // Added even when the component is missing, so both lists keep one entry for each box found;
    // Pulled skips the empty ones.
    boxesDI.emplace_back(drag);
    boxesC.emplace_back(box.getComponent<engine::Collider2D>());
    if (drag)
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [b] {
        // Under physics from the first grab on: it falls when let go.
        if (engine::Rigidbody2D* grabbed = b.get()) {
          // Cleared before physics takes over, so the box starts from rest.
          grabbed->setVelocity({0, 0});
          grabbed->setKinematic(false);
        }
      });
    if (auto* emitter = box.getComponent<TriggerEmitter>()) {
      engine::Handle<engine::GameObject> self(box);
      // Each box reports its own contacts, so a touching pair adds 2 when both carry a
      // TriggerEmitter, and kContacts has to be reckoned that way. The count rises before the
      // early return, so every exit finds its matching enter.
      emitter->OnCollisionEnter2d.addListener(
          [this, self](engine::Collision2D& c) {
            if (!StoryNames::Has(c, "box")) return;
            ++count;
            engine::GameObject* me = self.get();
            if (!me) return;
            // The box must be higher than the other by more than kOnTop and less than kAbove to
            // the side. With a kOnTop of zero or more only the upper box of a pair can pass, so a
            // landing snaps once.
            const engine::Vec2 a = me->transform().anchoredPosition(), o = c.transform().anchoredPosition();
            if (a.y > o.y + kOnTop && std::abs(a.x - o.x) < kAbove) AudioManager::PlaySnap();  // landed on top
          },
          this);
      emitter->OnCollisionExit2d.addListener(
          [this](engine::Collision2D& c) {
            if (StoryNames::Has(c, "box")) --count;
          },
          this);
    }
  }
  if (TriggerEmitter* marked = SceneRefs::Need(theBox, *this, "theBox")) {
    marked->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "trig")) isBoxOnPlace = true;
        },
        this);
    marked->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "trig")) isBoxOnPlace = false;
        },
        this);
  }
  if (ButtonExtended* r = SceneRefs::Need(rope, *this, "rope")) r->onPress().addListener([this] { Pulled(); }, this);
}

// Checked every frame, so the rope goes dead again when a box slips. The count must match exactly:
// one contact more blocks it just as one fewer does.
void Prison16::Update() {
  if (ButtonExtended* r = rope.get()) r->interactable = count == kContacts && isBoxOnPlace;
}

// Tests nothing itself and relies on Update having left the rope untappable until the stack
// stands. The boxes are disabled so that they cannot be dragged after the pull.
void Prison16::Pulled() {
  if (ButtonExtended* r = rope.get(); r && rope2) ExtensionMethods::ReplaceWith(r->gameObject(), *rope2);
  StorySound::Play(*this, ropeAudio);
  ShowAll(face1, false);
  ShowAll(face2, true);
  for (const auto& d : boxesDI)
    if (DraggableItem* drag = d.get()) drag->Disable();
  Win();
}

// Start does not reset count, so a value set by a scene shifts the whole tally: from 2, the first
// contact makes 3.
void register_prison16(engine::TypeRegistry& r) {
  r.type<Prison16>("Prison16")
      .base<LevelBase>()
      .field("ropeAudio", &Prison16::ropeAudio)
      .field("isBoxOnPlace", &Prison16::isBoxOnPlace)
      .field("theBox", &Prison16::theBox)
      .field("face1", &Prison16::face1)
      .field("face2", &Prison16::face2)
      .field("rope", &Prison16::rope)
      .field("rope2", &Prison16::rope2)
      .field("boxes", &Prison16::boxes)
      .field("count", &Prison16::count);
}
