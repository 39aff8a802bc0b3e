/*
 * Wires the cat to the win and each dog to the wrong effect, both shown under canvasUI. The cat
 * disables itself on its tap, so it wins once, while the dogs go on answering.
 */
#include "levels/main/0xx/level43_new.h"

#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level43_new::Start() {
  SceneRefs::OnClick(cat, *this, "cat", [this](engine::Button& b) {
    b.setInteractable(false);
    if (auto* parent = SceneRefs::Need(canvasUI, *this, "canvasUI"))
      LevelEffects::Win(LevelEffects::correctPrefab(), b.gameObject(), *parent);
  });
  // The dogs stay wrong after the win too.
  for (auto& d : dog)
    SceneRefs::OnClick(d, *this, "dog", [this](engine::Button& b) {
      // One handler body serves the whole list; the button passed in tells which dog was tapped.
      if (auto* parent = SceneRefs::Need(canvasUI, *this, "canvasUI"))
        LevelEffects::Wrong(LevelEffects::wrongPrefab(), b.gameObject(), *parent);
    });
}

void register_level43_new(engine::TypeRegistry& r) {
  r.type<Level43_new>("Level43_new")
      .field("canvasUI", &Level43_new::canvasUI)
      .field("cat", &Level43_new::cat)
      .field("dog", &Level43_new::dog);
}
