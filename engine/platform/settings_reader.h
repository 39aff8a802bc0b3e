#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/json.h"
#include "engine/platform/result.h"

namespace engine {

// The deployment settings file: the base file with an override's keys laid
// over it (a JSON merge patch: an override names only what it changes).
Result<Json> loadSettingsDocument(const std::filesystem::path& base, const std::filesystem::path& override = {});
// assets/settings.json of the app data folder.
std::filesystem::path settingsFile();

// Reads the sections of a settings document, keeping the first fault, which
// names the key: every layer reads its own sections with it.
class SettingsReader {
 public:
  explicit SettingsReader(const JsonView& root) : root_(root) {}

  const JsonView& root() const { return root_; }
  Result<JsonView> section(const char* name) const { return root_.member(name); }

  // A text that must not be empty.
  void text(const char* sectionName, const char* key, std::string& out);
  // A web address: http or https.
  void address(const char* sectionName, const char* key, std::string& out);
  void check(bool ok, std::string why);
  void fail(std::string why);
  bool ok() const { return error.empty(); }

  std::string error;

 private:
  const JsonView& root_;
};

}  // namespace engine
