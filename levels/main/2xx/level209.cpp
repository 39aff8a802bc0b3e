/*
 * Hooks up two independent actions at start: a click on kapak plays a sound and hides it, and a
 * trigger contact of donut swaps the sad face for the happy one and wins after a delay. They share
 * no flag.
 */
#include "levels/main/2xx/level209.h"

#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level209::Start() {
  SceneRefs::OnClick(kapak, *this, "kapak", [this](engine::Button& lid) {
    PlayLevelClip(*this, openSound);
    lid.gameObject().setActive(false);
  });
  LevelDrops::OnEnter(donut, *this, "donut", [this](engine::Collider2D&) {
    // Each face is fetched and checked separately, so a missing one doesn't hold back the other or
    // the win.
    engine::GameObject* s = SceneRefs::Need(sad, *this, "sad");
    engine::GameObject* h = SceneRefs::Need(happy, *this, "happy");
    if (s) s->setActive(false);
    if (h) h->setActive(true);
    // Hidden, the donut meets nothing more: the level is solved once.
    if (TriggerEmitter* d = donut.get()) d->gameObject().setActive(false);
    // Started on the level component, not on the donut, which has just been switched off.
    LevelEffects::WinAfter(*this, kWinAfter);
  });
}

void register_level209(engine::TypeRegistry& r) {
  r.type<Level209>("Level209")
      .field("openSound", &Level209::openSound)
      .field("kapak", &Level209::kapak)
      .field("donut", &Level209::donut)
      .field("sad", &Level209::sad)
      .field("happy", &Level209::happy);
}
