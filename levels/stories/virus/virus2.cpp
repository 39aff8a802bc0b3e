/*
 * Makes covering the man a two-stage puzzle. Update picks the active control from the number of
 * touches until the angle enters the lock window, then sets isRotated, which ends its work for
 * good. From there a trigger contact leads to Covered, which hides the mask, changes the man's
 * picture and wins.
 */
#include "levels/stories/virus/virus2.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"

void Virus2::Start() {
  RotateableItem* m = SceneRefs::Need(mask, *this, "mask");
  if (!m) return;
  engine::GameObject& piece = m->gameObject();
  // The trigger waits for the lock, so an unturned mask never covers him.
  if (auto* box = piece.getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
  maskDI = piece.getComponent<DraggableItem>();
  if (auto* emitter = piece.getComponent<TriggerEmitter>())
    emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Covered(); }, this);
  else
    engine::logError("Virus2: the mask has no TriggerEmitter");
}

void Virus2::Update() {
  if (isRotated) return;
  RotateableItem* m = mask.get();
  DraggableItem* drag = maskDI.get();
  if (!m || !drag) return;
  // Two fingers turn it, one drags it.
  if (engine::Input::get().touchCount() == 2) {
    // Turning and dragging exclude each other, so the fingers that turn the piece do not also pull
    // it away.
    drag->Disable();
    m->setEnabled(true);
  } else {
    drag->Enable();
    m->setEnabled(false);
  }
  const float a = ExtensionMethods::ClampAngle0360(m->angle);
  // Both ends count: 170 and 190 lock, 169 does not.
  if (a < kLockFrom || a > kLockTo) return;
  if (auto* box = m->gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(true);
  isRotated = true;
  m->setEnabled(false);
  // The lock can happen with two fingers down, when dragging is off, and Update will not come back
  // to turn it on.
  drag->Enable();
  engine::Transform& t = m->transform();
  engine::Vec3 e = t.localEulerAngles();
  t.setLocalEulerAngles({e.x, e.y, kLocked});
}

void Virus2::Covered() {
  RotateableItem* m = mask.get();
  // The hidden mask marks the job as done, so a second contact cannot win again.
  if (!m || !m->gameObject().activeSelf()) return;
  m->gameObject().setActive(false);
  if (engine::Image* g = SceneRefs::Need(guy, *this, "guy")) g->setSprite(guyMasked.name);
  AudioManager::PlaySnap();
  GameManager::WinGame(transform(), kWinAfter);
}

void register_virus2(engine::TypeRegistry& r) {
  r.type<Virus2>("Virus2")
      .field("mask", &Virus2::mask)
      .field("guy", &Virus2::guy)
      .field("guyMasked", &Virus2::guyMasked);
}
