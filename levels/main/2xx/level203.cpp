/*
 * Lets the item reach the kid only when it is large enough, then plays the happy ending once.
 * Update works the gate on the target collider, and a contact on the item's trigger leads to Land,
 * which snaps the item in place, changes the sounds and sets two timers.
 */
#include "levels/main/2xx/level203.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level203::Start() {
  LevelDrops::OnEnter(item, *this, "item", [this](engine::Collider2D& other) { Land(other); });
  SceneRefs::Need(target, *this, "target");
}

void Level203::Update() {
  // Runs each frame because a pinch can carry the item's scale across 1.5 in either direction at
  // any time.
  if (TriggerEmitter* i = item.get()) LevelMechanisms::PinchGate(i->transform(), target.get(), kFullSize);
}

void Level203::Land(engine::Collider2D& other) {
  // The item stays pinchable on the kid: shrinking and growing it there
  // touches him again, and the present is given only once.
  TriggerEmitter* i = item.get();
  if (landed_ || !i) return;
  landed_ = true;
  // The crying comes from the level object's own source; the sound started next belongs to the
  // kid's object.
  if (auto* crying = getComponent<engine::AudioSource>()) crying->stop();
  engine::Image* k = SceneRefs::Need(kid, *this, "kid");
  if (k)
    if (auto* source = k->getComponent<engine::AudioSource>()) source->play();
  if (auto* drag = i->getComponent<DraggableItem>()) drag->setEnabled(false);
  engine::Vec3 p = other.transform().position();
  LevelDrops::PutAt(i->transform(), {p.x, p.y});
  // Both timers count from the landing, so the smile comes at 1 s and the win at 2 s. The kid is
  // looked up again through the handle because the object may be gone by then.
  ExtensionMethods::WaitAndDo(this, kSmileDelay, [this] {
    if (engine::Image* face = kid.get()) face->setSprite(kidHappy.name);
    PlayLevelClip(*this, smileSound);
  });
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level203(engine::TypeRegistry& r) {
  r.type<Level203>("Level203")
      .field("smileSound", &Level203::smileSound)
      .field("item", &Level203::item)
      .field("target", &Level203::target)
      .field("kid", &Level203::kid)
      .field("kidHappy", &Level203::kidHappy);
}
