/*
 * Gives UI tests a ready canvas, a simulated input device and components that write down the
 * pointer events they get. Boxes are made on the canvas, recorders are attached to them, input is
 * played, and the shared log is then taken and compared. All recorders of a test write to that one
 * log, which is what makes the order between objects visible.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace engine::test {

// Writes "<object>:<event>#<pointer id>" for each pointer event it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  // Not owned. While it is null, events still update the copy below but are not written down.
  std::vector<std::string>* log = nullptr;
  // A copy, so it stays readable after the pointer that caused the event is gone.
  PointerEventData last;

  void OnPointerDown(PointerEventData* d) override { note("down", d); }
  void OnPointerUp(PointerEventData* d) override { note("up", d); }
  void OnPointerClick(PointerEventData* d) override { note("click", d); }
  void OnPointerEnter(PointerEventData* d) override { note("enter", d); }
  void OnPointerExit(PointerEventData* d) override { note("exit", d); }

 protected:
  // An event without data is logged with id -1 and leaves the last copy as it was.
  void note(const char* what, PointerEventData* d) {
    if (d) last = *d;
    if (log) log->push_back(fmt::format("{}:{}#{}", name(), what, d ? d->pointerId : -1));
  }
};

class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData* d) override { note("begin", d); }
  PointerEventData lastDrag;
  void OnDrag(PointerEventData* d) override {
    if (d) lastDrag = *d;
    note("drag", d);
  }
  void OnEndDrag(PointerEventData* d) override { note("end", d); }
};

// A headless game screen with an overlay canvas named "Canvas" and the test
// input driver. Boxes are placed by canvas point (0, 0 at the centre).
class UiTest : public ::testing::Test {
 protected:
  // Members are built in the order written, and those below use the context, so it has to stay
  // first.
  Context ctx;
  TestInputDriver input{ctx};
  GameObject& canvasObject = ctx.createObject("Canvas");
  Canvas& canvas = canvasObject.addComponent<Canvas>();
  std::vector<std::string> log;

  // Without a parent the box goes straight onto the canvas. Boxes made later lie on top of their
  // earlier siblings.
  GameObject& box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr,
                  bool withImage = true) {
    GameObject& g = ctx.createObject(name, parent ? parent : &canvasObject);
    if (withImage) g.addComponent<Image>();
    Transform& t = g.transform();
    t.setSizeDelta(size);
    // Placed by world position so that nesting does not change the spot.
    Vec2 s = canvas.canvasToScreenPoint(centre);
    t.setPosition({s.x, s.y, 0});
    return g;
  }

  template <class R = Recorder>
  R& record(GameObject& g) {
    R& r = g.addComponent<R>();
    r.log = &log;
    return r;
  }

  Vec2 at(Vec2 canvasPoint) const { return canvas.canvasToScreenPoint(canvasPoint); }

  // Swapping hands over the entries and leaves the log empty for the next part of a test.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
};

using Log = std::vector<std::string>;

}  // namespace engine::test
