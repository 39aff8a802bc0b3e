#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/result.h"

namespace engine {

class Context;

// The state of a run as JSON, for tests and debugging: the active scene's
// name, the frame count and game time, and every scene's object tree with
// each object's active flags, tag, world rectangle (and, under a canvas,
// its rectangle on the logical screen), label texts, image sprites and
// fills, and each component's type and enabled flag.
std::string dumpScenes(Context& ctx);
Status writeSceneDump(Context& ctx, const std::filesystem::path& file);

}  // namespace engine
