/*
 * A click on this object's own button silences its audio source, hides cizt and, after winDelay
 * seconds, shows the win under parent.
 */
#include "levels/main/0xx/level16_buton.h"

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level16_Buton::Start() {
  // Kept as a member so that Clicked can reach the same button later.
  button_ = engine::Handle<engine::Button>(getComponent<engine::Button>());
  SceneRefs::OnClick(button_, *this, "its own Button", [this](engine::Button&) { Clicked(); });
}

void Level16_Buton::Clicked() {
  PlayButtonClick();
  // Locked at once, because another click during the delay would book a second win.
  if (auto* b = button_.get()) b->setInteractable(false);
  if (cizt) cizt->setActive(false);
  if (auto* source = getComponent<engine::AudioSource>()) source->stop();
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    // parent is looked up when the delay ends, not at the click.
    if (auto* p = SceneRefs::Need(parent, *this, "parent")) LevelEffects::Win(corr, *p, *p);
  });
}

void register_level16_buton(engine::TypeRegistry& r) {
  r.type<Level16_Buton>("Level16_Buton")
      .field("parent", &Level16_Buton::parent)
      .field("cizt", &Level16_Buton::cizt)
      .field("corr", &Level16_Buton::corr)
      .field("winDelay", &Level16_Buton::winDelay);
}
