/*
 * Turns a tile to the quarter turn nearest the drag direction and wins as soon as that is 180
 * degrees. Press and release on its ButtonExtended only set dragging and the start point; Update()
 * does the turning while the hold lasts. Releasing leaves the tile as it last stood.
 */
#include "levels/main/0xx/level70_9.h"

#include <cmath>

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/camera.h"
#include "levels/main/shared/level_effects.h"

float Level70_9::SnappedRotation(double theta) {
  // The edges 45 and -45 belong to 0, 135 to 90 and -135 to 270. What is left, on both sides of
  // the jump from 180 to -180, is the leftward drag.
  if (theta >= -45 && theta <= 45) return 0;
  if (theta > 45 && theta <= 135) return 90;
  if (theta >= -135 && theta < -45) return 270;
  return 180;
}

void Level70_9::Start() {
  cam = engine::Camera::main();
  btn = getComponent<ButtonExtended>();
  ButtonExtended* button = SceneRefs::Need(btn, *this, "btn");
  if (!button) return;
  button->onPress().addListener(
      [this] {
        dragging = true;
        dragStartPos = engine::Input::get().mousePosition();
      },
      this);
  button->onRelease().addListener([this] { dragging = false; }, this);
}

void Level70_9::Update() {
  if (over || !dragging) return;
  engine::Vec2 v = engine::Input::get().mousePosition() - dragStartPos;
  // In double so that a drag at exactly 45 or 135 degrees stays on its side
  // of the boundary.
  double theta = v.x == 0 && v.y == 0 ? 0.0
                                      : std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) *
                                            (180.0 / 3.14159265358979323846);
  // A drag of (-100, 10) gives about 174 degrees and so 180; a press without movement gives 0.
  float rotation = SnappedRotation(theta);
  transform().setLocalEulerAngles({0, 0, rotation});
  // The exact comparison holds because SnappedRotation() returns only whole constants. The win
  // does not wait for the release.
  if (rotation != 180) return;
  over = true;
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    if (auto* c = SceneRefs::Need(canvas, *this, "canvas"))
      LevelEffects::WinInside(LevelEffects::correctPrefab(), *c);
  });
}

void register_level70_9(engine::TypeRegistry& r) {
  r.type<Level70_9>("Level70_9")
      .field("canvas", &Level70_9::canvas)
      .field("dragStartPos", &Level70_9::dragStartPos)
      .field("dragging", &Level70_9::dragging)
      .field("over", &Level70_9::over);
}
