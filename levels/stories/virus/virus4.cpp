/*
 * Moves a sick man towards a target each frame unless the player holds him, and fails when he gets
 * close. Carrying him into the door leads to WentIn, which hides him, frees the door for dragging
 * and starts a timer. ShutTimeUp then reads isDoorRemoved, kept up to date by Update, and either
 * wins or lets him out at his start. Restore puts the scene back after a failure; until it runs,
 * over holds Update still.
 */
#include "levels/stories/virus/virus4.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Virus4::Start() {
  if (engine::Image* d = SceneRefs::Need(door, *this, "door")) doorStartPos = d->transform().anchoredPosition();
  TriggerEmitter* s = SceneRefs::Need(sick, *this, "sick");
  if (!s) return;
  sickRT = s->gameObject();
  sickDI = s->gameObject().getComponent<DraggableItem>();
  sickStartPos = s->transform().anchoredPosition();
  s->OnTriggerEnter2d.addListener(
      [this](engine::Collider2D&) {
        // The first contact is only noted and the second sends him in. Restore leaves firstTouch
        // set, so later rounds skip no contact.
        if (!firstTouch) {
          firstTouch = true;
          return;
        }
        WentIn();
      },
      this);
  if (DraggableItem* di = sickDI.get())
    di->DragStartedEvent.addListener([this] { SetDoorBox(true); }, this);
  else
    engine::logError("Virus4: the sick man has no DraggableItem");
}

void Virus4::Update() {
  if (over) return;
  engine::Image* d = door.get();
  engine::GameObject* man = sickRT.get();
  engine::GameObject* target = sickTarget.get();
  if (!d || !man || !target) return;
  // Measured while he is shut in too, as ShutTimeUp relies on it. The limit is strict: 50 units
  // from the start is not enough, 51 is.
  isDoorRemoved = (d->transform().anchoredPosition() - doorStartPos).length() > doorMinDist;
  DraggableItem* di = sickDI.get();
  const bool held = di && di->dragging;
  // Held by the player he neither walks nor arrives.
  if (held) return;
  const engine::Vec2 goal = target->transform().anchoredPosition();
  engine::Vec2 p = man->transform().anchoredPosition();
  if (man->activeSelf()) {
    const engine::Vec2 to = goal - p;
    const float left = to.length();
    // Avoids dividing by zero on the goal itself. The step is capped at the distance left, so he
    // cannot overshoot: at speed 100 and a 0.02 second frame he moves 2 units, but just 1 if 1 is
    // left.
    if (left > 0) {
      p += to * (std::min(sickSpeed * context().time().deltaTime, left) / left);
      man->transform().setAnchoredPosition(p);
    }
  }
  if ((goal - p).length() >= kReached) return;
  over = true;
  StoryEnd::WrongThen(gameObject(), std::nullopt, [this] { Restore(); });
}

void Virus4::WentIn() {
  TriggerEmitter* s = sick.get();
  engine::Image* d = door.get();
  if (!s || !d) return;
  SetDoorBox(false);
  if (DraggableItem* di = sickDI.get()) di->Disable();
  AudioManager::PlaySnap();
  s->gameObject().setActive(false);
  if (auto* doorDrag = d->gameObject().getComponent<DraggableItem>()) doorDrag->Enable();
  d->setSprite(doorCloseSprite.name);
  ExtensionMethods::WaitAndDo(this, kShutFor, [this] { ShutTimeUp(); });
}

void Virus4::ShutTimeUp() {
  if (isDoorRemoved) {
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  engine::Image* d = door.get();
  engine::GameObject* man = sickRT.get();
  if (!d || !man) return;
  // Takes back what WentIn did, so that he can be carried in again; the door's box waits for the
  // next drag.
  if (auto* doorDrag = d->gameObject().getComponent<DraggableItem>()) doorDrag->Disable();
  d->setSprite(doorOpenSprite.name);
  man->transform().setAnchoredPosition(sickStartPos);
  if (DraggableItem* di = sickDI.get()) di->Enable();
  man->setActive(true);
  PlaySickSound();
  StorySound::Play(*this, doorAudio);
}

void Virus4::Restore() {
  over = false;
  engine::Image* d = door.get();
  engine::GameObject* man = sickRT.get();
  if (!d || !man) return;
  d->setSprite(doorOpenSprite.name);
  // Without the move back he would still be within 20 units of the target, and the next Update
  // would fail the level again.
  man->transform().setAnchoredPosition(sickStartPos);
  man->setActive(true);
  PlaySickSound();
  d->transform().setAnchoredPosition(doorStartPos);
}

void Virus4::SetDoorBox(bool on) {
  if (engine::Image* d = door.get())
    if (auto* box = d->gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

void Virus4::PlaySickSound() {
  if (engine::GameObject* man = sickRT.get())
    if (auto* source = man->getComponent<engine::AudioSource>()) source->play();
}

// doorMinDist is not registered, so it keeps its 50 from the class, while sickSpeed can be set per
// scene.
void register_virus4(engine::TypeRegistry& r) {
  r.type<Virus4>("Virus4")
      .field("doorAudio", &Virus4::doorAudio)
      .field("door", &Virus4::door)
      .field("doorOpenSprite", &Virus4::doorOpenSprite)
      .field("doorCloseSprite", &Virus4::doorCloseSprite)
      .field("sickSpeed", &Virus4::sickSpeed)
      .field("sick", &Virus4::sick)
      .field("sickTarget", &Virus4::sickTarget);
}
