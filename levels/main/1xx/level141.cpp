/*
 * Polls the device orientation and, with over as the one-time latch, starts the delayed win on the
 * first landscape-left reading.
 */
#include "levels/main/1xx/level141.h"

#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level141::Update() {
  if (LevelMechanisms::OrientationOnce(over, LevelMechanisms::kLandscapeLeft)) LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level141(engine::TypeRegistry& r) { r.type<Level141>("Level141").field("over", &Level141::over); }
