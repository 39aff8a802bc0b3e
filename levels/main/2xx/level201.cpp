/*
 * Wires the tiles as toggles that share states, and compares that with corr through CheckWin. Each
 * change plays a sound and shows or hides its tile. A match freezes the tiles and schedules the
 * win.
 */
#include "levels/main/2xx/level201.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/toggle_pattern.h"

// Counting places from 0, left to right, the pattern wants 6, 9, 10 and 12 to 15 lit.
Level201::Level201() : corr(TogglePattern::FromBits("0000 0010 0110 1111")) {}

namespace {
std::vector<ButtonExtended*> TileButtons(const std::vector<engine::Image*>& tiles) {
  std::vector<ButtonExtended*> out;
  // A missing tile or button leaves a null in its slot, so later tiles keep their place in the
  // pattern.
  for (engine::Image* t : tiles) out.push_back(t ? t->getComponent<ButtonExtended>() : nullptr);
  return out;
}
}  // namespace

void Level201::Start() {
  std::vector<engine::Image*> tiles = SceneRefs::NeedAll(btns, *this, "btns");
  TogglePattern::Wire(
      *this, TileButtons(tiles), states, corr,
      [this, tiles](std::size_t i, bool on) {
        PlayLevelClip(*this, on ? enableSound : disableSound);
        tiles[i]->setColor(engine::Color{1, 1, 1, on ? 1.0f : 0.0f});
      },
      [this] { CheckWin(); });
}

void Level201::CheckWin() {
  if (!TogglePattern::Matches(states, corr)) return;
  // A tap during the 1 second wait could otherwise change the pattern, or match it again and queue
  // a second win.
  TogglePattern::Freeze(TileButtons(SceneRefs::NeedAll(btns, *this, "btns")));
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level201(engine::TypeRegistry& r) {
  r.type<Level201>("Level201")
      .field("enableSound", &Level201::enableSound)
      .field("disableSound", &Level201::disableSound)
      .field("btns", &Level201::btns)
      .field("states", &Level201::states)
      .field("corr", &Level201::corr)
      .method("CheckWin", &Level201::CheckWin);
}
