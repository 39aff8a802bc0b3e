/*
 * Watches each frame for the phone to lie face down, then plays the sound, swaps the button's
 * picture and wins after winDelay.
 */
#include "levels/main/0xx/level32.h"

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level32::Start() {
  SceneRefs::OnClick(a, *this, "a", [this](engine::Button& button) {
    // The flag is the one Update hands to OrientationOnce, so a tap during the wait before the win
    // no longer shows the wrong effect.
    if (!over) LevelEffects::Wrong(LevelEffects::wrongPrefab(), button.gameObject(), gameObject());
  });
}

void Level32::Update() {
  if (!LevelMechanisms::OrientationOnce(over, LevelMechanisms::kFaceDown)) return;
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  // A missing button or image costs only the picture; the win below is still scheduled.
  if (auto* button = SceneRefs::Need(a, *this, "a"))
    if (auto* image = button->gameObject().getComponent<engine::Image>()) image->setSprite(b.name);
  ExtensionMethods::WaitAndDo(this, winDelay,
                              [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void register_level32(engine::TypeRegistry& r) {
  r.type<Level32>("Level32")
      .field("a", &Level32::a)
      .field("b", &Level32::b)
      .field("over", &Level32::over)
      .field("winDelay", &Level32::winDelay);
}
