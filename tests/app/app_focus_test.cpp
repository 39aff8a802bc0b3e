// Pause and resume as a phone reports them, from window and hand-over events.
#include "engine/sdl/app_focus.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/context/context.h"

namespace engine::test {
namespace {

// Writes one letter per callback, so that the order and the number of pauses and resumes can be
// compared as a single string. The log is borrowed and used unchecked, so it must be set before
// the first callback.
class PauseLog : public Component {
 public:
  std::string* log = nullptr;
  void OnApplicationPause(bool paused) override { *log += paused ? 'P' : 'R'; }
};

struct FocusCase {
  const char* name;
  // h hidden, s shown, c closing, u URL/share opened, f focus gained, i input,
  // V / H the window stands visible / hidden after a batch of events
  const char* events;
  // P stands for a pause and R for a resume. An empty string means the listener was not called at
  // all.
  const char* reported;
};

class AppFocusTest : public testing::TestWithParam<FocusCase> {};

TEST_P(AppFocusTest, Reports) {
  Context ctx;
  std::string log;
  ctx.createObject("Listener").addComponent<PauseLog>().log = &log;
  AppFocus focus(ctx);
  for (const char* e = GetParam().events; *e; ++e) {
    switch (*e) {
      case 'h': focus.hidden(); break;
      case 's': focus.shown(); break;
      case 'c': focus.closing(); break;
      case 'u': focus.externalOpen(); break;
      case 'f': focus.focusGained(); break;
      case 'i': focus.input(); break;
      case 'V': focus.windowVisible(true); break;
      case 'H': focus.windowVisible(false); break;
      // FAIL returns from the test body, so a mistyped letter ends the case at once instead of
      // being skipped.
      default: FAIL() << "bad event " << *e;
    }
  }
  EXPECT_EQ(log, GetParam().reported);
}

// For example, in "uhfis" the URL pauses (P), hiding adds no second P, focus and input leave the
// hidden window paused, and only the final show resumes it (R), which gives "PR".
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFocusTest,
    testing::Values(FocusCase{"ColdStartReportsNothing", "sfi", ""},
                    FocusCase{"MinimisedThenShown", "hhss", "PR"},
                    FocusCase{"FocusAndInputDoNotResumeAHiddenWindow", "hfis", "PR"},
                    FocusCase{"UrlThenInput", "uii", "PR"},
                    FocusCase{"UrlThenFocus", "uf", "PR"},
                    FocusCase{"UrlThenMinimisedWaitsForShown", "uhfis", "PR"},
                    FocusCase{"TwoUrlOpensPauseOnce", "uui", "PR"},
                    FocusCase{"ClosingIsTheLastWord", "ucsi", "P"},
                    FocusCase{"ClosingAfterAResume", "hsc", "PRP"},
                    FocusCase{"StillVisibleIsNoShow", "VVV", ""},
                    FocusCase{"HiddenThenVisibleAgain", "HHVV", "PR"},
                    FocusCase{"VisibleDoesNotEndAUrlPause", "uVV", "P"},
                    FocusCase{"UrlPauseThenMinimiseAndRestore", "uHV", "PR"}),
    [](const testing::TestParamInfo<FocusCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace engine::test
