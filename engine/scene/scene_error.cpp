/*
 * Joins the parts of a load error into one line of text and keeps each part for callers that want
 * it alone.
 */
#include "engine/scene/scene_error.h"

#include <fmt/format.h>

namespace engine {

namespace {
std::string describe(const std::string& file, const std::string& path, const std::string& field,
                     const std::string& message) {
  std::string out = file;
  // Empty parts are skipped: with only a file and a message the text reads 'scenes/a.json: no such
  // scene'.
  if (!path.empty()) out += fmt::format(": object '{}'", path);
  if (!field.empty()) out += fmt::format(": field '{}'", field);
  return out + ": " + message;
}
}  // namespace

// The base class is built first, so describe reads the four strings before the members move them
// away.
SceneError::SceneError(std::string file, std::string objectPath, std::string field, std::string message)
    : std::runtime_error(describe(file, objectPath, field, message)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace engine
