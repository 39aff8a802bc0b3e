/*
 * Fills the two unknowns of an equation as number tiles touch their targets. Start gives both
 * tiles the same handler, Place, with a flag that says which tile it serves. Place accepts only
 * the matching tag, hides the tile and rewrites the label; when both tiles are placed, in either
 * order, it schedules the win.
 */
#include "levels/main/0xx/level81_other2.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level81_other2::Start() {
  // The flag is captured by value, so each listener keeps its own tile after the loop ends.
  for (bool eight : {true, false}) {
    TriggerEmitter* tile = SceneRefs::Need(eight ? _8 : _2, *this, eight ? "_8" : "_2");
    if (!tile) continue;
    tile->OnTriggerEnter2d.addListener([this, eight](engine::Collider2D& other) { Place(eight, other); }, this);
  }
}

void Level81_other2::Place(bool eight, engine::Collider2D& other) {
  // The 8 reacts to \"Player\" alone and the 2 to \"Enemy\" alone; a tile on the wrong unknown
  // stays in play.
  if (other.gameObject().tag() != (eight ? "Player" : "Enemy")) return;
  bool& placed = eight ? _8touched : _2touched;
  // A repeated contact of a placed tile must not replay the sound or schedule a second win.
  if (placed) return;
  if (TriggerEmitter* tile = (eight ? _8 : _2).get()) tile->gameObject().setActive(false);
  PlayLevelClip(*this, snapSound);
  placed = true;
  engine::Label* field = SceneRefs::Need(q, *this, "q");
  // Reached once, by the second tile. A missing label leaves out the text but not the win.
  if (_8touched && _2touched) {
    if (field) field->setText("8 / 2 = 4");
    ExtensionMethods::WaitAndDo(this, 1.5f,
                                [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
  } else if (field) {
    field->setText(eight ? "8 / Y = 4" : "X / 2 = 4");
  }
}

void register_level81_other2(engine::TypeRegistry& r) {
  r.type<Level81_other2>("Level81_other2")
      .field("snapSound", &Level81_other2::snapSound)
      .field("q", &Level81_other2::q)
      .field("_8", &Level81_other2::_8)
      .field("_2", &Level81_other2::_2)
      .field("_8touched", &Level81_other2::_8touched)
      .field("_2touched", &Level81_other2::_2touched);
}
