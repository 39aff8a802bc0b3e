#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tanglewit {

// The command line of the tanglewit executable.
struct Options {
  std::string scene;
  bool headless = false;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::string screenshot;
  std::string assets;  // read-only game data; empty: the built-in folder
  std::string data;    // writable data folder; empty: under XDG_DATA_HOME
  std::string settings;
  std::string lang;
  std::string input;
  std::string dump;
  // The random source's seed; none: the system's entropy, or a fixed seed
  // for an --input replay.
  std::optional<std::uint64_t> seed;
  int width = 540;
  int height = 960;
  bool vsync = false;
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
};

ParsedOptions parseOptions(int argc, const char* const* argv);
std::string helpText();

// The seed the run's random source starts from.
std::uint64_t randomSeedFor(const Options& options);

}  // namespace tanglewit
