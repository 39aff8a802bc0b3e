/*
 * Runs a chain started by the paint's first touch: the bar fades, then Calm swaps the monsters and
 * schedules the win. The win thus comes about 1 + 1.5 = 2.5 s after the touch.
 */
#include "levels/main/2xx/level261.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level261::Start() {
  PlayLevelClip(*this, angerSound);
  LevelDrops::OnEnter(paint, *this, "paint", [this](engine::Collider2D&) {
    // The paint's trigger stays on, so it may enter again during the fade; the flag keeps Calm and
    // the win from being started twice.
    if (over) return;
    over = true;
    engine::Image* bar = SceneRefs::Need(barRed, *this, "barRed");
    // Without a bar there is no fade to wait for, so Calm runs at once and the level can still be
    // won.
    if (!bar) {
      Calm();
      return;
    }
    engine::tween::color(*bar, engine::Color{1, 1, 1, 0}, kFadeSeconds).onComplete([this] { Calm(); });
  });
}

void Level261::Calm() {
  PlayLevelClip(*this, happySound);
  engine::GameObject* bad = SceneRefs::Need(monsterBad, *this, "monsterBad");
  engine::GameObject* good = SceneRefs::Need(monsterGood, *this, "monsterGood");
  if (bad && good) ExtensionMethods::ReplaceWith(*bad, *good);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level261(engine::TypeRegistry& r) {
  r.type<Level261>("Level261")
      .field("angerSound", &Level261::angerSound)
      .field("happySound", &Level261::happySound)
      .field("monsterBad", &Level261::monsterBad)
      .field("monsterGood", &Level261::monsterGood)
      .field("barRed", &Level261::barRed)
      .field("paint", &Level261::paint);
}
