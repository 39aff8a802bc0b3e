// Input timelines (the --input file): parsed, then played frame by frame
// into a scene with a few named objects, as the app plays them. Promise: a
// bad file or a bad entry is an error naming it, never a crash or a hang.

#include <stdexcept>
#include <string>

#include "engine/context/context.h"
#include "engine/input/input_timeline.h"
#include "engine/input/test_input_driver.h"
#include "support/fuzz_support.h"

namespace {
// Ten seconds of play: every gesture of a sane timeline fits.
constexpr std::uint64_t kMaxFrames = 600;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto timeline = engine::InputTimeline::parse(tw_fuzz::asText(data, size), "fuzz timeline");
  if (!timeline) {
    tw_fuzz::expect(!timeline.error().empty(), "a refused timeline without a reason");
    return 0;
  }

  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  engine::GameObject& box = ctx.createObject("Box");
  box.transform().setLocalPosition({100, 200, 0});
  ctx.createObject("Lid", &box).transform().setLocalPosition({10, 10, 0});
  ctx.createObject("Ball").transform().setLocalPosition({-50, 30, 0});

  engine::TestInputDriver driver(ctx);
  int pauses = 0;
  (void)timeline->forLanguage("tr");
  engine::TimelinePlayer player(ctx, driver, std::move(timeline).value(), [&](bool) { ++pauses; });
  // Entries for some languages only play in the game's language.
  player.setLanguage([] { return std::string("en"); });
  for (std::uint64_t frame = 0; frame < kMaxFrames && !player.done(); ++frame) {
    try {
      player.beforeFrame(frame, ctx.time().unscaledTime);
    } catch (const std::runtime_error& e) {
      tw_fuzz::expect(std::string(e.what()).rfind("input entry ", 0) == 0,
                      std::string("an entry error that does not name the entry: ") + e.what());
      break;
    }
    ctx.step(driver.frameSeconds);
  }
  return 0;
}
