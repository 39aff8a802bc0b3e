#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/components/i_button.h"
#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace components_test {

// A press source driven by the pointer event system, shaped like the game's
// buttons: onPress listeners still read isPressing as false.
class FakeButton : public engine::Component,
                   public IButton,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
 public:
  bool pressing = false;
  engine::Event<> pressed;
  bool isPressing() const override { return pressing; }
  engine::Event<>& onPress() override { return pressed; }
  void OnPointerDown(engine::PointerEventData*) override {
    pressed.invoke();
    pressing = true;
  }
  void OnPointerUp(engine::PointerEventData*) override { pressing = false; }
};

// A headless phone screen with an overlay canvas named "Canvas" (1080 x
// 1920, canvas units = pixels, (0, 0) at the centre) and the input driver
// playing into the real pointer event system.
class ScreenTest : public ::testing::Test {
 protected:
  engine::Context ctx;
  engine::TestInputDriver input{ctx};
  engine::GameObject& canvasObject = ctx.createObject("Canvas");
  engine::Canvas& canvas = canvasObject.addComponent<engine::Canvas>();

  ScreenTest() { engine::EventSystem::of(ctx); }

  // A picture that catches the pointer, centred on a canvas point.
  engine::GameObject& box(const std::string& name, engine::Vec2 centre, engine::Vec2 size = {200, 200},
                          engine::GameObject* parent = nullptr) {
    engine::GameObject& g = ctx.createObject(name, parent ? parent : &canvasObject);
    g.addComponent<engine::Image>();
    g.transform().setSizeDelta(size);
    g.transform().setAnchoredPosition(centre);
    return g;
  }

  engine::Vec2 at(engine::Vec2 canvasPoint) const { return canvas.canvasToScreenPoint(canvasPoint); }
};

}  // namespace components_test
