/*
 * Turns window, focus and input events into single pause and resume messages. The public methods
 * pick a reason or test a condition, and pause and resume keep the state in reason_. Closing is
 * final: after it no event pauses or resumes again.
 */
#include "engine/sdl/app_focus.h"

#include "engine/context/context.h"

namespace engine {

void AppFocus::pause(Reason r) {
  if (reason_ == Reason::Closing) return;
  bool was = paused();
  // A hidden window stays paused until shown, whatever paused it first.
  if (!was || r == Reason::Hidden || r == Reason::Closing) reason_ = r;
  // A hide during an external pause changes the reason but sends no second message. Focus or input
  // then no longer resumes; only showing the window does.
  if (!was) ctx_->sendApplicationPause(true);
}

void AppFocus::resume() {
  if (!paused() || reason_ == Reason::Closing) return;
  // Cleared before the message, so a hook that asks paused() reads false.
  reason_ = Reason::None;
  ctx_->sendApplicationPause(false);
}

void AppFocus::hidden() { pause(Reason::Hidden); }
void AppFocus::closing() { pause(Reason::Closing); }
void AppFocus::externalOpen() { pause(Reason::External); }
void AppFocus::shown() { resume(); }

void AppFocus::windowVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible)
    shown();
  else
    hidden();
}

void AppFocus::focusGained() {
  if (reason_ == Reason::External) resume();
}

void AppFocus::input() {
  if (reason_ == Reason::External) resume();
}

}  // namespace engine
