// The tanglewit executable. Until the window front end exists it runs the
// headless engine for a number of frames and says so.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/context/context.h"

namespace {

void printHelp() {
  std::puts(
      "usage: tanglewit [--headless] [--frames N | --seconds S]\n"
      "  --headless    run without a window (the only mode for now)\n"
      "  --frames N    run N frames at 60 fps, then exit (default 60)\n"
      "  --seconds S   run S seconds of game time, then exit\n"
      "  --help        this text");
}

bool parseNumber(std::string_view text, double& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && p == text.data() + text.size() && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  double frames = 60;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](double& out) {
      if (i + 1 >= argc || !parseNumber(argv[i + 1], out)) {
        std::fprintf(stderr, "tanglewit: %s needs a non-negative number\n", argv[i]);
        return false;
      }
      ++i;
      return true;
    };
    if (a == "--help" || a == "-h") {
      printHelp();
      return 0;
    } else if (a == "--headless") {
      // the only mode so far
    } else if (a == "--frames") {
      if (!value(frames)) return 2;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(s)) return 2;
      frames = s * 60.0;
    } else {
      std::fprintf(stderr, "tanglewit: unknown flag %s (see --help)\n", argv[i]);
      return 2;
    }
  }

  engine::Context ctx;
  auto n = static_cast<long>(frames);
  for (long f = 0; f < n; ++f) ctx.step(1.0f / 60.0f);
  engine::logInfo("headless engine ran {} frames ({:.2f} s of game time); the window front end is not built yet",
                  n, ctx.time().time);
  return 0;
}
