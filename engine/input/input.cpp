/*
 * Rebuilds the input state once per frame: it keeps the old touches, polls the source, then
 * derives the deltas and the mouse button from both.
 */
#include "engine/input/input.h"

#include "engine/context/context.h"

namespace engine {

Input& Input::of(Context& ctx) {
  if (Input* in = ctx.system<Input>()) return *in;
  return ctx.addSystem<Input>();
}

Input& Input::get() { return of(Context::current()); }

void Input::beginFrame() {
  previous_ = frame_.touches;
  frame_.touches.clear();
  frame_.backKeyDown = false;
  if (source_) source_->poll(frame_);

  for (Touch& t : frame_.touches) {
    t.deltaPosition = {};
    // A reused finger id may still match an ended touch in previous_, so a new touch skips the
    // lookup.
    if (t.phase == TouchPhase::Began) continue;
    for (const Touch& p : previous_)
      if (p.fingerId == t.fingerId) {
        t.deltaPosition = t.position - p.position;
        break;
      }
  }

  // Saved before held_ is recomputed, because the button's down and up edges compare the two.
  wasHeld_ = held_;
  held_ = false;
  for (const Touch& t : frame_.touches) held_ = held_ || t.down();
  if (!frame_.touches.empty()) mousePosition_ = frame_.touches.front().position;
}

Touch Input::getTouch(int index) const {
  if (index < 0 || index >= touchCount()) return Touch{};
  return frame_.touches[static_cast<size_t>(index)];
}

}  // namespace engine
