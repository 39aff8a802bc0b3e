/*
 * On the first trigger contact, plays the object's sound and moves the bull to this object over
 * chargeSeconds, then shows the win under the parent when the move ends.
 */
#include "levels/main/0xx/level45_red.h"

#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/main/shared/level_effects.h"

void Level45_red::OnTriggerEnter2D(engine::Collider2D&) {
  if (over) return;
  over = true;
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  engine::GameObject* b = SceneRefs::Need(bull, *this, "bull");
  engine::GameObject* parent = gameObject().parent();
  // Both are checked before the move starts, as the win needs a parent to show under; over is
  // already set, so a later contact doesn't try again.
  if (!b || !parent) {
    if (!parent) engine::logError("{}: no parent to show the win under", name());
    return;
  }
  // The target is read once, at the contact, so the bull heads for that spot even if the cloth
  // moves afterwards.
  engine::tween::move(b->transform(), transform().position(), chargeSeconds)
      .onComplete([cloth = engine::Handle<engine::GameObject>(&gameObject())] {
        // Looked up again at the end of the charge: a cloth that is gone or has lost its parent by
        // then shows no win.
        engine::GameObject* c = cloth.get();
        engine::GameObject* under = c ? c->parent() : nullptr;
        if (under) LevelEffects::Win(LevelEffects::correctPrefab(), *c, *under);
      });
}

void register_level45_red(engine::TypeRegistry& r) {
  r.type<Level45_red>("Level45_red")
      .field("bull", &Level45_red::bull)
      .field("over", &Level45_red::over)
      .field("chargeSeconds", &Level45_red::chargeSeconds);
}
