#include "levels/main/2xx/level245.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level245::Start() {
  LevelDrops::OnEnter(key, *this, "key", [this](engine::Collider2D&) {
    // The key stays in the door while the house can still be pinched:
    // shrinking and growing it there touches the key again, and the door
    // opens only once.
    if (unlocked_) return;
    unlocked_ = true;
    PlayLevelClip(*this, ses);
    if (TriggerEmitter* k = key.get())
      if (auto* drag = k->getComponent<DraggableItem>()) drag->setEnabled(false);
    LevelEffects::WinAfter(*this, kWinDelay);
  });
  SceneRefs::Need(house, *this, "house");
}

void Level245::Update() {
  if (engine::BoxCollider2D* h = house.get()) LevelMechanisms::PinchGate(h->transform(), h, kNearEnough);
}

void register_level245(engine::TypeRegistry& r) {
  r.type<Level245>("Level245")
      .field("ses", &Level245::ses)
      .field("key", &Level245::key)
      .field("house", &Level245::house);
}
