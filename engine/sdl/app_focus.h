#pragma once

namespace engine {

class Context;

// When the app is paused and resumed, as a phone would do it:
//   - minimised or hidden, closing, or a URL or the share sheet opened:
//     pause (once);
//   - shown again: resume;
//   - after a URL or share pause, also the next focus or input: resume;
//   - losing focus to another window alone: nothing;
//   - a cold start reports no resume.
// Each change goes to the context's OnApplicationPause hooks.
class AppFocus {
 public:
  explicit AppFocus(Context& ctx) : ctx_(&ctx) {}

  bool paused() const { return reason_ != Reason::None; }

  void hidden();
  void shown();
  // The window's state as it stands after a batch of events: a change
  // between visible and hidden (or minimised) is a hide or a show.
  void windowVisible(bool visible);
  void closing();
  void externalOpen();
  void focusGained();
  void input();

 private:
  enum class Reason { None, Hidden, External, Closing };
  void pause(Reason r);
  void resume();

  Context* ctx_;
  Reason reason_ = Reason::None;
  bool visible_ = true;
};

}  // namespace engine
