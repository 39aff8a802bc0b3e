/*
 * Turns the item by the angle the finger sweeps around its centre. A press stores the starting
 * vector and current angle; while the button is held, Update adds the angle between the last
 * vector and the new one, clamps if asked and applies the result.
 */
#include "core/components/rotateable_item.h"

#include "core/components/i_button.h"
#include "core/components/pointer_input.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/context/context.h"
#include "engine/log/log.h"

// btn is a general component handle, so the cast gives null both for an empty one and for a
// component that is no button.
IButton* RotateableItem::button() const { return dynamic_cast<IButton*>(btn.get()); }

void RotateableItem::Init() { angle = transform().localEulerAngles().z; }

void RotateableItem::Start() {
  rt = gameObject();
  if (!canvas) canvas = pointer_input::findCanvas(context());
  if (!canvas) engine::logWarning("RotateableItem '{}': no object named \"Canvas\"; measuring in screen pixels", name());
  if (!button()) {
    btn = nullptr;
    // The first button found wins.
    for (auto& c : gameObject().components())
      if (dynamic_cast<IButton*>(c.get())) {
        btn = c.get();
        break;
      }
  }
  Init();
  if (IButton* b = button())
    b->onPress().addListener(this, &RotateableItem::onButtonPress);
  else
    engine::logError("RotateableItem '{}': no button on the object, so it cannot be turned", name());
}

engine::Vec2 RotateableItem::itemCentre() const {
  engine::Vec2 sum{};
  const engine::GameObject* stop = canvas.get();
  // Anchored positions are relative to the parent, so they are summed up to the canvas, which is
  // left out.
  for (const engine::GameObject* g = rt ? rt.get() : &gameObject(); g && g != stop; g = g->parent())
    sum += g->transform().anchoredPosition();
  return sum;
}

engine::Vec2 RotateableItem::fingerOnCanvas() const {
  const engine::Transform* c = canvas ? &canvas->transform() : nullptr;
  return pointer_input::toCanvas(c, pointer_input::touchPosition(0), isScreenSpace);
}

void RotateableItem::onButtonPress() {
  dragStartVec = fingerOnCanvas() - itemCentre();
  // Reading the angle again picks up turns made by other code since the last drag.
  Init();
}

void RotateableItem::Update() {
  IButton* b = button();
  if (!b || !b->isPressing()) return;
  engine::Vec2 to = fingerOnCanvas() - itemCentre();
  // A finger on the centre (either vector zero) has no direction: no turn
  // this step, but the rest of the step runs.
  if (dragStartVec.sqrLength() > 0 && to.sqrLength() > 0) {
    float delta = engine::Vec2::signedAngle(dragStartVec, to);
    if (engine::isFinite(delta)) angle += delta;
  }
  if (clampAngle) {
    if (angleMin < 0) angle = ExtensionMethods::ClampAngle_180(angle);
    if (angle < angleMin)
      angle = angleMin;
    else if (angle > angleMax)
      angle = angleMax;
  }
  transform().setLocalRotation(engine::Quat::angleAxis(angle, {0, 0, 1}));
  // Stored even at a limit, so turning back acts at once: at a maximum of 90, going 20 degrees
  // further and then 5 back gives 85.
  dragStartVec = to;
}
