/*
 * Turns the command line into an Options value or one error message, and picks the seed for the
 * run's random source. parseOptions walks the arguments from left to right and stops at the first
 * bad one; rules about combinations of flags are judged after the walk. Files, folders, scenes and
 * languages are stored as typed and not looked up here. helpText takes its keys and its scenes
 * from the code that owns them, but its flags are written out by hand, so a new flag needs both a
 * branch in parseOptions and a line in that text.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <random>
#include <string_view>

#include "app/test_scenes.h"
#include "engine/context/context.h"
#include "engine/sdl/sdl_input.h"

namespace tanglewit {

namespace {

// The pointer test refuses trailing text: "12x" parses as 12 but stops at the x. A value too big
// for long fails through ec, and "-3" parses but fails the sign test, so out may have been written
// even when the result is false.
bool wholeNumber(std::string_view s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size() && out >= 0;
}

// from_chars also reads "inf" and "nan", which isfinite turns away. Exponents are fine: "1e3"
// gives 1000.
bool realNumber(std::string_view s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out) && out >= 0;
}

}  // namespace

std::string helpText() {
  std::string s =
      "usage: tanglewit [flags]\n"
      "\n"
      "Runs the game in a window (540 x 960, resizable; the game always sees a\n"
      "1080 x 1920 screen) or headless.\n"
      "\n"
      "flags:\n"
      "  --scene NAME        open assets/scenes/NAME.json, else a built-in scene (default: Loading)\n"
      "  --headless          no window, no sound: fixed 1/60 s frames as fast as they run\n"
      "  --frames N          stop after N frames\n"
      "  --seconds S         stop after S seconds of running\n"
      "  --screenshot F.png  save the last frame as a PNG (also headless)\n"
      "  --assets DIR        the read-only game data folder (default: the built-in one)\n"
      "  --data DIR          the writable data folder (default: $XDG_DATA_HOME/tanglewit)\n"
      "  --settings FILE     deployment settings laid over assets/settings.json\n"
      "  --lang CODE         the system language the game sees: a locale (en, tr, ar, zh-Hant, ...) or\n"
      "                      the game's own code (kr, jp, cnt, cz, ...); Hindi, Malay and simplified\n"
      "                      Chinese show English until the settings' language popup picks them\n"
      "  --input FILE        replay a JSON input timeline instead of the mouse and keys\n"
      "                      (headless, give --frames or --seconds too)\n"
      "  --dump FILE         at exit, write the scene tree and the run's state as JSON\n"
      "  --size WxH          window size in screen points (default 540x960)\n"
      "  --vsync             wait for the display's refresh instead of the frame timer\n"
      "  --seed N            seed the random source (default: new each run; an --input replay: fixed)\n"
      "  --help              this text\n"
      "\n"
      "keys and mouse in the window:\n";
  s += engine::SdlInput::keysHelp();
  s += "\nscenes built into the program (when no scene file has the name):\n";
  // Pads names to 20 columns: "demo" gets 16 spaces. A name of 20 characters or more gets one
  // space, and the size test keeps the unsigned subtraction from wrapping.
  for (const auto& t : testScenes()) s += "  " + t.name + std::string(t.name.size() < 20 ? 20 - t.name.size() : 1, ' ') + t.about + "\n";
  return s;
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
  ParsedOptions r;
  Options& o = r.options;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument as the flag's value and moves i past it, so the loop does not read
    // it as a flag. An empty argument counts as missing. On false the error is already set and the
    // caller only has to return r.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
        r.error = std::string(a) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Does not end the walk: a bad flag after --help still sets an error, and main reports
      // errors before it looks at help.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--vsync") {
      o.vsync = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      long n = 0;
      // wholeNumber lets 0 through, so it is refused here.
      if (!wholeNumber(v, n) || n == 0) {
        r.error = "--frames needs a whole number above 0, not '" + v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      if (!value(v)) return r;
      double s = 0;
      if (!realNumber(v, s) || s <= 0) {
        r.error = "--seconds needs a number above 0, not '" + v + "'";
        return r;
      }
      o.seconds = s;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      // Parsed straight into 64 unsigned bits, since wholeNumber's signed long cannot hold the
      // upper half of the range. For an unsigned type from_chars takes no minus sign, so "-1"
      // fails.
      std::uint64_t n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc{} || p != v.data() + v.size()) {
        r.error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
        return r;
      }
      o.seed = n;
    } else if (a == "--size") {
      if (!value(v)) return r;
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
      // which wholeNumber refuses. The limits also make the casts to int below lossless.
      auto x = v.find('x');
      long w = 0, h = 0;
      if (x == std::string::npos || !wholeNumber(std::string_view(v).substr(0, x), w) ||
          !wholeNumber(std::string_view(v).substr(x + 1), h) || w < 90 || h < 160 || w > 8192 || h > 8192) {
        r.error = "--size needs WIDTHxHEIGHT between 90x160 and 8192x8192, not '" + v + "'";
        return r;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
      // The length is tested first because size() - 4 would wrap for a shorter name and substr
      // would throw. The match is case-sensitive, so "shot.PNG" is refused.
      if (o.screenshot.size() < 4 || o.screenshot.substr(o.screenshot.size() - 4) != ".png") {
        r.error = "--screenshot writes a PNG: give a file name ending in .png, not '" + o.screenshot + "'";
        return r;
      }
    } else if (a == "--assets") {
      if (!value(o.assets)) return r;
    } else if (a == "--data") {
      if (!value(o.data)) return r;
    } else if (a == "--settings") {
      if (!value(o.settings)) return r;
    } else if (a == "--lang") {
      if (!value(o.lang)) return r;
    } else if (a == "--input") {
      if (!value(o.input)) return r;
    } else if (a == "--dump") {
      if (!value(o.dump)) return r;
    } else {
      r.error = "unknown flag '" + std::string(a) + "' (see --help)";
      return r;
    }
  }
  if (o.frames && o.seconds) r.error = "--frames and --seconds cannot be used together";
  // Without a limit the run would end one frame after the last entry,
  // before anything that entry set off has happened.
  else if (o.headless && !o.input.empty() && !o.frames && !o.seconds)
    r.error = "a headless replay (--headless --input) needs --frames N or --seconds S to say how long it runs";
  return r;
}

std::uint64_t randomSeedFor(const Options& o) {
  // Tests whether a seed was given, not its value, so --seed 0 counts as a seed.
  if (o.seed) return *o.seed;
  // A replay draws as every other replay of it, so that a solution repeats.
  if (!o.input.empty()) return engine::ContextDef{}.randomSeed;
  // Every other run draws its own numbers, from the system's entropy.
  std::random_device entropy;
  // Each draw gives an unsigned int, 32 bits on the usual platforms: one fills the high half, the
  // other the low half. The cast must come before the shift, as a 32-bit value cannot be shifted
  // by 32.
  return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

}  // namespace tanglewit
