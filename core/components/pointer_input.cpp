/*
 * Reads a pointer the same way for touch and mouse, and converts its screen point to canvas units,
 * using the canvas found by name or the screen centre.
 */
#include "core/components/pointer_input.h"

#include "core/extension_methods/extension_methods.h"

#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/object/transform.h"
#include "engine/ui/screen.h"

namespace pointer_input {

engine::Vec2 touchPosition(int index) {
  const engine::Input& in = engine::Input::get();
  engine::Touch t = in.getTouch(index);
  return t.valid() ? t.position : in.mousePosition();
}

engine::Vec2 toCanvas(const engine::Transform* canvas, engine::Vec2 screen, bool isScreenSpace) {
  // On a 1920 by 1080 screen, (960, 540) becomes (0, 0).
  if (!canvas) return screen - engine::Screen::size() * 0.5f;
  return ExtensionMethods::ScreenToCanvasPoint(*canvas, screen, isScreenSpace);
}

engine::GameObject* findCanvas(engine::Context& ctx) { return ctx.find("Canvas"); }

}  // namespace pointer_input
