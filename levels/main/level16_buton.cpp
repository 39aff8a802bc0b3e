/*
 * Turns a click on the component's own button into a win after winDelay. Start wires the click;
 * Clicked gives the sound and visual changes at once and leaves the win to a delayed action.
 */
#include "levels/main/level16_buton.h"

#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/scene_refs.h"

void Level16_Buton::Start() {
  button_ = engine::Handle<engine::Button>(getComponent<engine::Button>());
  SceneRefs::OnClick(button_, *this, "its own Button", [this](engine::Button&) { Clicked(); });
}

void Level16_Buton::Clicked() {
  if (AudioManager* am = AudioManager::instance()) am->PlaySound(SoundType::buttonClick);
  // Switched off before the wait, so further clicks cannot queue a second win.
  if (auto* b = button_.get()) b->setInteractable(false);
  if (cizt) cizt->setActive(false);
  if (auto* source = getComponent<engine::AudioSource>()) source->stop();
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (auto* p = SceneRefs::Need(parent, *this, "parent")) LevelEffects::Win(corr, *p, *p);
  });
}
