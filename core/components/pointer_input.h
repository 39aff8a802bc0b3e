#pragma once

#include "engine/math/math.h"

namespace engine {
class Context;
class GameObject;
class Transform;
}  // namespace engine

// Pointer reading shared by the gesture components.
namespace pointer_input {

// The screen position of the touch at index, or the mouse position (which
// follows the first touch) when the list has no such index, so that a
// desktop mouse and a stale pointer id still work.
engine::Vec2 touchPosition(int index);

// A screen point in the units of a canvas rectangle (ScreenToCanvasPoint of
// ExtensionMethods). Without a canvas the point is measured from the screen
// centre in pixels, as with isScreenSpace.
engine::Vec2 toCanvas(const engine::Transform* canvas, engine::Vec2 screen, bool isScreenSpace = false);

// The scene object named "Canvas" that gestures measure in, or nullptr.
engine::GameObject* findCanvas(engine::Context& ctx);

}  // namespace pointer_input
