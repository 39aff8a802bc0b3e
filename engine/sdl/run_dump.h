#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

class Context;
class TypeRegistry;

struct DumpExtras {
  // Names components by their registered type names (else their C++ names).
  const TypeRegistry* types = nullptr;
  // The service events of the run, one JSON object per line, as the desktop
  // services wrote them.
  std::vector<std::string> serviceEvents;
  // The language the game runs in (empty: the system language is given).
  std::string language;
  // Counts the game adds at the top level ("passesAsked").
  std::map<std::string, long long> counts;
};

// The state of a run as JSON, for tests and debugging: the active scene's
// name, the frame count and game time, the game's language and the system
// language, the game's counts, and every scene's object tree with
// each object's active flags, tag, world rectangle (and, under a canvas,
// its rectangle on the logical screen), label texts, image sprites and
// fills, and each component's type and enabled flag; then the run's
// service events under "analytics".
std::string dumpScenes(Context& ctx, const DumpExtras& extras = {});
Status writeSceneDump(Context& ctx, const std::filesystem::path& file, const DumpExtras& extras = {});

}  // namespace engine
