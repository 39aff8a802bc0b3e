/*
 * Turns a touched sheep black with a sound, and starts the win for the first one only, through a
 * flag its instances share.
 */
#include "levels/main/0xx/level29_sheep.h"

#include "core/extension_methods/extension_methods.h"
#include "core/localization/strings.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

engine::ContextStatic<bool> Level29_Sheep::over{false};

namespace {
bool goats() { return Strings::curLang() == Language::IN; }
}  // namespace

void Level29_Sheep::Start() {
  if (goats())
    if (auto* image = getComponent<engine::Image>()) image->setSprite(goatSprite.name);
  over = false;
}

void Level29_Sheep::OnTriggerEnter2D(engine::Collider2D&) {
  PlayLevelClip(*this, sound);
  if (auto* image = getComponent<engine::Image>()) image->setSprite((goats() ? goatBlackSprite : black).name);
  // The sound and the black sprite come before this check, so a sheep touched later still reacts
  // but starts no second win.
  if (over) return;
  // Set before the wait and not inside it, or another touch during winDelay would queue its own
  // win.
  over = true;
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    // A sheep with no parent shows the win in itself.
    engine::GameObject* parent = gameObject().parent();
    LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), parent ? *parent : gameObject());
  });
}

void register_level29_sheep(engine::TypeRegistry& r) {
  r.type<Level29_Sheep>("Level29_Sheep")
      .field("sound", &Level29_Sheep::sound)
      .field("black", &Level29_Sheep::black)
      .field("goatSprite", &Level29_Sheep::goatSprite)
      .field("goatBlackSprite", &Level29_Sheep::goatBlackSprite)
      .field("winDelay", &Level29_Sheep::winDelay);
}
