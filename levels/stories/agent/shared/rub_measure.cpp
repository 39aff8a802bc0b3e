/*
 * Turns the pointer into canvas units and smooths its travel per frame; it holds no state, so the
 * caller passes the running values in.
 */
#include "levels/stories/agent/shared/rub_measure.h"

#include "core/extension_methods/extension_methods.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"

engine::Vec2 RubMeasure::Pointer(const engine::GameObject* canvas) {
  const engine::Vec2 screen = engine::Input::get().mousePosition();
  return canvas ? ExtensionMethods::ScreenToCanvasPoint(canvas->transform(), screen) : screen;
}

void RubMeasure::Blend(float& change, float amount, engine::Vec2 pointer, engine::Vec2 last) {
  // Standing still from 10 with an amount of 0.2 gives 8, 6.4, 5.12.
  change += amount * ((pointer - last).length() - change);
}
