/*
 * Waits for one trigger contact and turns it into the win. The listener set in Start checks the
 * tag, closes the trigger, wakes the man and calls Success, which starts two timers side by side.
 */
#include "levels/main/2xx/level223.h"

#include <utility>

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level223::Start() {
  LevelDrops::OnEnter(man, *this, "man", [this](engine::Collider2D& other) {
    if (!LevelDrops::Tagged(other, "Player")) return;
    // He wakes once: the clock brought back must not pass the level again.
    if (TriggerEmitter* m = man.get()) m->setEnabled(false);
    if (engine::Image* image = SceneRefs::Need(manImage, *this, "manImage")) image->setSprite(manAwakeSprite.name);
    Success();
    PlayLevelClip(*this, blinkSound);
  });
}

// Has no guard against a second call; the listener provides it by disabling the trigger. Each
// object is looked up by itself, so if one is missing the other is still hidden.
void Level223::Success() {
  for (auto [h, field] : {std::pair{&dream, "dream"}, std::pair{&sleep, "sleep"}})
    if (engine::GameObject* g = SceneRefs::Need(*h, *this, field)) g->setActive(false);
  ExtensionMethods::WaitAndDo(this, kWakeSoundAfter, [this] { PlayLevelClip(*this, wakeSound); });
  // Both timers start now, so the win comes 1 s after the wake sound: 1.3 s against 0.3 s.
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level223(engine::TypeRegistry& r) {
  r.type<Level223>("Level223")
      .field("blinkSound", &Level223::blinkSound)
      .field("wakeSound", &Level223::wakeSound)
      .field("man", &Level223::man)
      .field("manImage", &Level223::manImage)
      .field("manAwakeSprite", &Level223::manAwakeSprite)
      .field("dream", &Level223::dream)
      .field("sleep", &Level223::sleep);
}
