/*
 * The first trigger entry sets entered_, plays ses, hides stuff and starts a timer that shows the
 * win at parent; later entries do nothing.
 */
#include "levels/main/0xx/level17_100.h"

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level17_100::OnTriggerEnter2D(engine::Collider2D&) {
  if (entered_) return;
  entered_ = true;
  PlayLevelClip(*this, ses);
  if (auto* s = SceneRefs::Need(stuff, *this, "stuff")) s->setActive(false);
  // parent is looked up when the delay ends, not now, so one that is gone by then skips the win.
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (auto* p = SceneRefs::Need(parent, *this, "parent")) LevelEffects::Win(corr, *p, *p);
  });
}

void register_level17_100(engine::TypeRegistry& r) {
  r.type<Level17_100>("Level17_100")
      .field("ses", &Level17_100::ses)
      .field("stuff", &Level17_100::stuff)
      .field("corr", &Level17_100::corr)
      .field("parent", &Level17_100::parent)
      .field("winDelay", &Level17_100::winDelay);
}
