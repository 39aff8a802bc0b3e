/*
 * Feeds the phone's acceleration into the 2D gravity on each physics step and wins the level once
 * a collider tagged "Player" enters the candy's trigger. The trigger handler sets `over`, and
 * FixedUpdate reads that flag to swap the tilt for a constant downward pull.
 */
#include "levels/main/2xx/level235.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_system.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level235::Start() {
  engine::Input::get().setGyroEnabled(true);
  LevelDrops::OnEnter(candy, *this, "candy", [this](engine::Collider2D& other) {
    if (!LevelDrops::Tagged(other, "Player")) return;
    over = true;
    TriggerEmitter* c = candy.get();
    if (!c) return;
    c->setEnabled(false);
    ExtensionMethods::WaitAndDo(this, kEatDelay, [this] { PlayLevelClip(*this, candySound); });
    // The candy goes 0.3 s after the touch, before the win at 0.7 s.
    context().destroy(c->gameObject(), kEatDelay);
    LevelEffects::WinAfter(*this, kWinDelay);
  });
}

void Level235::FixedUpdate() {
  engine::Vec3 a = engine::Input::get().acceleration();
  // With a.x = 0.5 the sideways pull is 14 * 0.5 = 7; a.z plays no part.
  engine::PhysicsSystem::of(context()).setGravity(over ? kRestGravity : engine::Vec2{kTilt * a.x, kTilt * a.y});
}

void register_level235(engine::TypeRegistry& r) {
  r.type<Level235>("Level235")
      .field("candySound", &Level235::candySound)
      .field("candy", &Level235::candy)
      .field("candySpeedMultiplier", &Level235::candySpeedMultiplier)
      .field("over", &Level235::over);
}
