/*
 * Plays a repeating sound from Start until this object touches the one tagged "Player". That
 * contact sets over, which ends the repetition and blocks further contacts, then changes the cat's
 * sprite and shows the win.
 */
#include "levels/main/0xx/level14_curiousity.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level14_Curiousity::Start() { Meow(); }

// The meowing stops at its next turn once the cat is dead.
void Level14_Curiousity::Meow() {
  if (over) return;
  PlayLevelClip(*this, miyav);
  // Each turn books the next one. With meowEvery at 5, meows come at about 0, 5 and 10 seconds;
  // after a contact at 7, the turn at 10 returns without booking another.
  ExtensionMethods::WaitAndDo(this, meowEvery, [this] { Meow(); });
}

void Level14_Curiousity::OnTriggerEnter2D(engine::Collider2D& other) {
  if (over || other.gameObject().tag() != "Player") return;
  over = true;
  PlayLevelClip(*this, die);
  if (auto* drag = getComponent<DraggableItem>()) drag->Disable();
  if (auto* cat = other.gameObject().getComponent<engine::Image>()) {
    cat->setSprite(deadCat.name);
    // Follows setSprite so that the size comes from the new sprite.
    cat->setNativeSize();
  }
  if (auto* p = SceneRefs::Need(panel, *this, "panel")) LevelEffects::Win(corr, *p, *p);
}

void register_level14_curiousity(engine::TypeRegistry& r) {
  r.type<Level14_Curiousity>("Level14_Curiousity")
      .field("miyav", &Level14_Curiousity::miyav)
      .field("die", &Level14_Curiousity::die)
      .field("corr", &Level14_Curiousity::corr)
      .field("deadCat", &Level14_Curiousity::deadCat)
      .field("panel", &Level14_Curiousity::panel)
      .field("over", &Level14_Curiousity::over)
      .field("meowEvery", &Level14_Curiousity::meowEvery);
}
