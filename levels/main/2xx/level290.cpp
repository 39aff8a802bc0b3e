/*
 * Tells the remote's two steps apart by the sprite on the television, not by a counter. Start
 * wires the remote to Pressed: a press while the screen lacks the sport sprite puts sport on, and
 * a press while it shows sport ends the puzzle by locking the remote, switching channel and
 * leaving the baby's change and the win to a delayed step.
 */
#include "levels/main/2xx/level290.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level290::Start() {
  if (ButtonExtended* b = SceneRefs::Need(remote, *this, "remote"))
    b->onPress().addListener([this, b] { Pressed(*b); }, this);
}

void Level290::Pressed(ButtonExtended& button) {
  engine::Image* screen = SceneRefs::Need(tv, *this, "tv");
  if (!screen) return;
  if (screen->sprite() != sportChannelSPrite.name) {
    screen->setSprite(sportChannelSPrite.name);
    PlayLevelClip(*this, ses1);
    return;
  }
  PlayLevelClip(*this, ses2);
  // From here the screen no longer shows sport, so another press handled here would take the first
  // branch and bring sport back.
  button.interactable = false;
  screen->setSprite(childChannelSPrite.name);
  ExtensionMethods::WaitAndDo(this, kCalmAfter, [this] {
    if (auto* crying = gameObject().getComponent<engine::AudioSource>()) crying->stop();
    engine::GameObject* cry = SceneRefs::Need(babyCry, *this, "babyCry");
    engine::GameObject* happy = SceneRefs::Need(babyHappy, *this, "babyHappy");
    // The swap needs both babies, but the laugh and the win go ahead without it.
    if (cry && happy) ExtensionMethods::ReplaceWith(*cry, *happy);
    PlayLevelClip(*this, babyLaughSound);
    LevelEffects::WinAfter(*this, kWinAfter);
  });
}

void register_level290(engine::TypeRegistry& r) {
  r.type<Level290>("Level290")
      .field("babyLaughSound", &Level290::babyLaughSound)
      .field("ses1", &Level290::ses1)
      .field("ses2", &Level290::ses2)
      .field("babyCry", &Level290::babyCry)
      .field("babyHappy", &Level290::babyHappy)
      .field("tv", &Level290::tv)
      .field("sportChannelSPrite", &Level290::sportChannelSPrite)
      .field("childChannelSPrite", &Level290::childChannelSPrite)
      .field("remote", &Level290::remote);
}
