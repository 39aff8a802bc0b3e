/*
 * Keeps a list of on/off states beside the switches and compares it with a fixed pattern. Start
 * sizes the states to the buttons and hands both to TogglePattern with two callbacks, one for the
 * sound and sprite of a switch and one that leads to CheckWin.
 */
#include "levels/main/2xx/level216.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/toggle_pattern.h"

Level216::Level216() : correctAnswer(TogglePattern::FromBits("000 110 111")) {}

void Level216::Start() {
  std::vector<ButtonExtended*> switches = SceneRefs::NeedAll(btns, *this, "btns");
  states.assign(switches.size(), false);
  // Only the state is set here, not the sprite, so the scene has to show this switch lit already.
  // A list of four or fewer skips the write.
  if (kStartsOn < states.size()) states[kStartsOn] = true;
  TogglePattern::Wire(
      *this, switches, states, correctAnswer,
      [this, switches](std::size_t i, bool now) {
        PlayLevelClip(*this, now ? turnOnSound : turnOffSound);
        if (auto* image = switches[i]->getComponent<engine::Image>()) image->setSprite((now ? on : off).name);
      },
      [this] { CheckWin(); });
}

void Level216::CheckWin() {
  if (!TogglePattern::Matches(states, correctAnswer)) return;
  // Freezing comes before the one-second delay, so the winning pattern is settled while the win is
  // pending.
  TogglePattern::Freeze(SceneRefs::NeedAll(btns, *this, "btns"));
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level216(engine::TypeRegistry& r) {
  r.type<Level216>("Level216")
      .field("btns", &Level216::btns)
      .field("off", &Level216::off)
      .field("on", &Level216::on)
      .field("states", &Level216::states)
      .field("turnOnSound", &Level216::turnOnSound)
      .field("turnOffSound", &Level216::turnOffSound)
      .field("correctAnswer", &Level216::correctAnswer)
      .method("CheckWin", &Level216::CheckWin);
}
