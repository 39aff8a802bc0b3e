/*
 * Level26's button opens the fridge and enables fridgeColl. Lv26_fil then reacts to entering a
 * trigger tagged "Player": it changes the fridge's sprite, hides its own image and wins after a
 * delay. The two never call each other; the collider and the fridge image are what links them.
 */
#include "levels/main/0xx/level26.h"

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level26::Start() {
  SceneRefs::OnClick(btn, *this, "btn", [this](engine::Button& b) {
    if (auto* source = getComponent<engine::AudioSource>()) source->play();
    if (auto* f = SceneRefs::Need(fridge, *this, "fridge")) f->setSprite(fridgeOpen.name);
    if (auto* c = SceneRefs::Need(fridgeColl, *this, "fridgeColl")) c->setEnabled(true);
    // A later press would put the plain open sprite back over the one Lv26_fil sets.
    b.setInteractable(false);
  });
}

void Lv26_fil::OnTriggerEnter2D(engine::Collider2D& other) {
  if (over || other.gameObject().tag() != "Player") return;
  // Set before the timer starts, so entering again during winDelay cannot schedule a second win.
  over = true;
  engine::Image* f = SceneRefs::Need(fridge, *this, "fridge");
  if (f) f->setSprite(fridgeOpen.name);
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  // Only the picture is switched off; the object stays active and keeps its parent, which the win
  // needs.
  if (auto* image = getComponent<engine::Image>()) image->setEnabled(false);
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    engine::GameObject* parent = gameObject().parent();
    // Fetched again because the fridge may have gone during the delay. The win needs both objects:
    // the fridge to show at and the parent to sit under.
    engine::Image* inside = fridge.get();
    if (!inside || !parent) {
      engine::logError("{}: no fridge or parent to show the win at", name());
      return;
    }
    LevelEffects::Win(corr, inside->gameObject(), *parent);
  });
}

void register_level26(engine::TypeRegistry& r) {
  r.type<Level26>("Level26")
      .field("fridge", &Level26::fridge)
      .field("fridgeOpen", &Level26::fridgeOpen)
      .field("btn", &Level26::btn)
      .field("fridgeColl", &Level26::fridgeColl);
  r.type<Lv26_fil>("Lv26_fil")
      .field("corr", &Lv26_fil::corr)
      .field("fridge", &Lv26_fil::fridge)
      .field("fridgeOpen", &Lv26_fil::fridgeOpen)
      .field("over", &Lv26_fil::over)
      .field("winDelay", &Lv26_fil::winDelay);
}
