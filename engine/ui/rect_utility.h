#pragma once

#include "engine/math/math.h"
#include "engine/object/transform.h"

namespace engine {

class Camera;

// Conversions between screen pixels and UI rectangles. cam is the canvas's
// event camera: nullptr for an overlay canvas, where world coordinates are
// screen pixels.
namespace rect_utility {

Vec2 worldToScreenPoint(const Camera* cam, Vec3 world);
// The point of rect's plane under a screen point; false when the plane is
// seen edge-on.
bool screenPointToWorldPointInRectangle(const Transform& rect, Vec2 screen, const Camera* cam, Vec3& world);
// The same point in rect's local space (relative to its pivot).
bool screenPointToLocalPointInRectangle(const Transform& rect, Vec2 screen, const Camera* cam, Vec2& local);
// Whether the screen point lies on the rectangle as drawn. A rectangle
// squashed to nothing (a zero scale or size) contains no point.
bool rectangleContainsScreenPoint(const Transform& rect, Vec2 screen, const Camera* cam);
// The screen centre of the rectangle as drawn.
Vec2 screenCenter(const Transform& rect, const Camera* cam);

}  // namespace rect_utility
}  // namespace engine
