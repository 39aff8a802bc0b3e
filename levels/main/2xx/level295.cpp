/*
 * Hands the keys, their on/off states and the wanted pattern to TogglePattern, and supplies the
 * two callbacks: one redraws a key and plays its sound, the other opens the vault. Start must fill
 * btnsI before wiring, because the first callback looks images up there by key index.
 */
#include "levels/main/2xx/level295.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/toggle_pattern.h"

// Read in index order, the bits put keys 0, 1, 2, 4 and 7 on and the other four off. The field is
// also registered below, so this is a default that a scene can replace.
Level295::Level295() : correctAnswer(TogglePattern::FromBits("111 010 010")) {}

void Level295::Start() {
  std::vector<ButtonExtended*> keys = SceneRefs::NeedAll(btns, *this, "btns");
  btnsI.clear();
  // A missing key still gets a null entry; skipping it would shift the later images away from
  // their key indices.
  for (ButtonExtended* k : keys) btnsI.emplace_back(k ? k->getComponent<engine::Image>() : nullptr);
  TogglePattern::Wire(
      *this, keys, selecteds, correctAnswer,
      [this](std::size_t i, bool on) {
        engine::Image* image = btnsI[i].get();
        if (image && btnSprites.size() >= 2) image->setSprite(btnSprites[on ? 1 : 0].name);
        PlayLevelClip(*this, on ? onSound : offSound);
      },
      [this] { Opened(); });
}

void Level295::Opened() {
  TogglePattern::Freeze(SceneRefs::NeedAll(btns, *this, "btns"));
  engine::GameObject* closed = SceneRefs::Need(vaultClosed, *this, "vaultClosed");
  engine::GameObject* open = SceneRefs::Need(vaultOpen, *this, "vaultOpen");
  if (closed && open) ExtensionMethods::ReplaceWith(*closed, *open);
  PlayLevelClip(*this, vaultSound);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level295(engine::TypeRegistry& r) {
  r.type<Level295>("Level295")
      .field("onSound", &Level295::onSound)
      .field("offSound", &Level295::offSound)
      .field("vaultSound", &Level295::vaultSound)
      .field("btns", &Level295::btns)
      .field("btnsI", &Level295::btnsI)
      .field("btnSprites", &Level295::btnSprites)
      .field("selecteds", &Level295::selecteds)
      .field("vaultClosed", &Level295::vaultClosed)
      .field("vaultOpen", &Level295::vaultOpen)
      .field("correctAnswer", &Level295::correctAnswer);
}
