/*
 * Polls a draggable picture each frame until it comes close enough to an edge, then lets it fly
 * off and wins. Update does the watching and calls Win once; Win plays the sound at once and shows
 * the effect after a delay.
 */
#include "levels/main/1xx/level138_76.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level138_76::Start() {
  rt = engine::Handle<engine::GameObject>(&gameObject());
  SceneRefs::Need(canvas, *this, "canvas");
}

void Level138_76::Update() {
  engine::GameObject* c = canvas.get();
  if (moved || !c) return;
  // False means the picture is not yet near an edge, so the check simply repeats next frame.
  if (!LevelDrops::FlyOffEdge(transform(), c->transform(), horizontalThreshold, verticalThreshold, kFlyBy, kFlySpeed))
    return;
  // Dragging ends here, so the finger cannot pull against the flight.
  if (auto* item = getComponent<DraggableItem>()) item->Disable();
  // Set before Win, this stops the next Update from starting a second flight and win.
  moved = true;
  Win();
}

void Level138_76::Win() {
  PlayLevelClip(*this, ses);
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    // The parent is looked up when the delay ends, and without one no effect is shown.
    if (engine::GameObject* parent = gameObject().parent())
      LevelEffects::WinInside(LevelEffects::correctPrefab(), *parent);
  });
}

void register_level138_76(engine::TypeRegistry& r) {
  r.type<Level138_76>("Level138_76")
      .field("ses", &Level138_76::ses)
      .field("horizontalThreshold", &Level138_76::horizontalThreshold)
      .field("verticalThreshold", &Level138_76::verticalThreshold)
      .field("canvas", &Level138_76::canvas)
      .field("moved", &Level138_76::moved)
      .method("Win", &Level138_76::Win);
}
