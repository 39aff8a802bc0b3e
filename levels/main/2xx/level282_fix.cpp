/*
 * Ends the level on one event, the car's trigger being entered. Start hooks a single handler onto
 * the car's emitter, and that handler clears the smoke, swaps the faces, silences the object and
 * schedules the win.
 */
#include "levels/main/2xx/level282_fix.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

void Level282_fix::Start() {
  LevelDrops::OnEnter(car, *this, "car", [this](engine::Collider2D&) {
    // No flag guards this handler: turning the emitter off is what stands between a second entry
    // and a second scheduled win.
    if (TriggerEmitter* c = car.get()) c->setEnabled(false);
    if (engine::GameObject* s = SceneRefs::Need(smoke, *this, "smoke")) s->setActive(false);
    engine::GameObject* sad = SceneRefs::Need(carSad, *this, "carSad");
    engine::GameObject* happy = SceneRefs::Need(carHappy, *this, "carHappy");
    // The swap needs both faces, but the win below goes ahead without them.
    if (sad && happy) ExtensionMethods::ReplaceWith(*sad, *happy);
    if (auto* sputter = gameObject().getComponent<engine::AudioSource>()) sputter->stop();
    LevelEffects::WinAfter(*this, kWinAfter);
    if (auto* cough = gameObject().getComponent<engine::Label>()) cough->setEnabled(false);
  });
}

void register_level282_fix(engine::TypeRegistry& r) {
  r.type<Level282_fix>("Level282_fix")
      .field("car", &Level282_fix::car)
      .field("smoke", &Level282_fix::smoke)
      .field("carSad", &Level282_fix::carSad)
      .field("carHappy", &Level282_fix::carHappy);
}
