/*
 * Lets heads be dragged between three places, knocking off whoever sits there, until the right
 * three are seated. The map places records who sits where: Start fills it, OnHead changes it, and
 * HeldBy and Holds read it from either side. One more head comes out of a box: OnLid switches the
 * box's turning on, and Update drops the head once the box is upside down.
 */
#include "levels/stories/family/family8.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Null for a head without a DraggableItem; callers check.
DraggableItem* DragOf(const TriggerEmitter& head) { return head.gameObject().getComponent<DraggableItem>(); }
}  // namespace

void Family8::Start() {
  // Who sits where at the start: the mother's head on the red body, the
  // dog's on the green one, the father's on the blue one.
  const std::pair<const engine::Handle<engine::GameObject>*, int> start[] = {{&redTrig, 2}, {&greenTrig, 3}, {&blueTrig, 0}};
  places.clear();
  // A missing place or a heads list that is too short leaves that seat out of the map, which Holds
  // treats as empty. heads[1] has no seat at the start.
  for (const auto& [place, head] : start)
    if (engine::GameObject* p = place->get(); p && head < static_cast<int>(heads.size()))
      places[p] = heads[static_cast<std::size_t>(head)];

  if (ButtonExtended* lid = SceneRefs::Need(lit, *this, "lit"))
    ExtensionMethods::AddListenerOnce(lid->onPress(), engine::ListenerKey::of(this, 1), [this] { OnLid(); }, this);
  for (TriggerEmitter* h : SceneRefs::NeedAll(heads, *this, "heads")) {
    if (!h) continue;
    // The listeners keep a handle, not the loop's raw pointer, and look the head up again at each
    // event, so one that is gone is skipped.
    engine::Handle<TriggerEmitter> self(h);
    if (DraggableItem* drag = DragOf(*h)) {
      drag->DragStartedEvent.addListener(
          [self] {
            // The last sibling is drawn over the others, so the head in hand stays in front.
            if (TriggerEmitter* head = self.get()) head->transform().setAsLastSibling();
          },
          this);
      drag->DragEndedEvent.addListener(
          [this, self] {
            TriggerEmitter* head = self.get();
            if (!head) return;
            // A head on a place settles onto it; one on none stays where it was let go.
            if (engine::GameObject* place = HeldBy(*head))
              engine::tween::move(head->transform(), place->transform().position(), 1);
          },
          this);
    }
    h->OnTriggerEnter2d.addListener(
        [this, self](engine::Collider2D& other) {
          if (TriggerEmitter* head = self.get()) OnHead(*head, other);
        },
        this);
  }
}

void Family8::OnLid() {
  StorySound::Play(*this, kapakAudio);
  if (ButtonExtended* lid = lit.get())
    engine::tween::anchorPos(lid->transform(), {0, kLidUp}, 1).setRelative();
  if (RotateableItem* b = box.get()) b->setEnabled(true);
}

void Family8::Update() {
  RotateableItem* b = box.get();
  if (isBoxOpen || !b) return;
  const float angle = ExtensionMethods::ClampAngle0360(b->angle);
  // Strictly between 170 and 190: 175 opens the box, 170 does not. The angle is then set to
  // exactly 180.
  if (angle <= 170 || angle >= 190) return;
  // Set before the early returns below, so the drop is tried once even when the head or its target
  // is missing.
  isBoxOpen = true;
  b->setEnabled(false);
  b->transform().setLocalEulerAngles({0, 0, 180});
  if (kBabyHead >= static_cast<int>(heads.size())) return;
  TriggerEmitter* baby = heads[kBabyHead].get();
  engine::GameObject* to = SceneRefs::Need(greenTarget, *this, "greenTarget");
  if (!baby || !to) return;
  engine::Handle<TriggerEmitter> dropped(baby);
  // The head leaves its old parent when the move is over, not at its start.
  engine::tween::move(baby->transform(), to->transform().position(), 1).onComplete([this, dropped] {
    if (TriggerEmitter* head = dropped.get()) head->transform().setParent(&transform());
  });
  engine::tween::scale(baby->transform(), 1.5f, 1);
  StorySound::Play(*this, babyHeadDropAudio);
}

engine::GameObject* Family8::HeldBy(const TriggerEmitter& head) const {
  // Searches by head instead of by place; null means the head sits nowhere. At most one entry can
  // match, because OnHead empties the old place before filling the new one.
  for (const auto& [place, h] : places)
    if (h.get() == &head) return const_cast<engine::GameObject*>(place);
  return nullptr;
}

bool Family8::Holds(const engine::Handle<engine::GameObject>& place, int head) const {
  auto it = place.get() ? places.find(place.get()) : places.end();
  // The last test matters when both sides are null: an empty place and a missing head would
  // otherwise compare equal and count as a match.
  return it != places.end() && head < static_cast<int>(heads.size()) &&
         it->second.get() == heads[static_cast<std::size_t>(head)].get() && it->second.get();
}

// A trace from the start: heads[0] dropped on red knocks off heads[2] and leaves blue empty;
// heads[1] on green knocks off heads[3]; heads[2] on the empty blue completes the set and wins.
void Family8::OnHead(TriggerEmitter& head, engine::Collider2D& other) {
  if (!StoryNames::Has(other, "Trig")) return;
  engine::GameObject* place = &other.gameObject();
  if (place != redTrig.get() && place != greenTrig.get() && place != blueTrig.get()) return;
  engine::Handle<TriggerEmitter>& sitting = places[place];
  // Touching the place it already holds changes nothing; without this the head would be knocked
  // off by itself.
  if (sitting.get() == &head) return;
  if (TriggerEmitter* knocked = sitting.get()) {
    // A random direction at a fixed distance, added to where the knocked head is now.
    const engine::Vec2 away = context().random().onUnitCircle() * kKnockedOff;
    engine::tween::anchorPos(knocked->transform(), away, 0.5f).setRelative();
  }
  // Has to come before the new entry is written: with the head in two places, HeldBy could return
  // either one.
  if (engine::GameObject* before = HeldBy(head)) places[before] = nullptr;
  places[place] = engine::Handle<TriggerEmitter>(head);
  head.transform().setPosition(place->transform().position());
  head.transform().setLocalEulerAngles(place->transform().localEulerAngles());
  AudioManager::PlaySnap();
  // The map is already up to date, so if this raises DragEndedEvent, its listener finds the new
  // place through HeldBy.
  if (DraggableItem* drag = DragOf(head)) drag->HandlePointerUp(nullptr);
  if (!Holds(redTrig, 0) || !Holds(greenTrig, 1) || !Holds(blueTrig, 2)) return;
  // Every head is frozen, the unseated one too, so the finished picture cannot be disturbed before
  // the win.
  for (const auto& h : heads)
    if (TriggerEmitter* each = h.get()) {
      each->setEnabled(false);
      if (DraggableItem* drag = DragOf(*each)) drag->Disable();
    }
  GameManager::WinGame(transform(), kWinAfter);
  FamilyObjects::Swap(faces1, faces2);
}

void register_family8(engine::TypeRegistry& r) {
  // places and isBoxOpen are run-time state and are not registered.
  r.type<Family8>("Family8")
      .field("babyHeadDropAudio", &Family8::babyHeadDropAudio)
      .field("kapakAudio", &Family8::kapakAudio)
      .field("heads", &Family8::heads)
      .field("redTrig", &Family8::redTrig)
      .field("greenTrig", &Family8::greenTrig)
      .field("blueTrig", &Family8::blueTrig)
      .field("lit", &Family8::lit)
      .field("box", &Family8::box)
      .field("greenTarget", &Family8::greenTarget)
      .field("faces1", &Family8::faces1)
      .field("faces2", &Family8::faces2);
}
