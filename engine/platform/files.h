#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

// The game's two folders: read-only data shipped with it (assets/) and the
// writable per-app folder (preferences, downloaded videos).
struct DataFolders {
  std::filesystem::path appData;
  std::filesystem::path writable;
};

// The folders of the current context: the built-in assets folder and
// $XDG_DATA_HOME/<app name> (~/.local/share/<app name>, the name from the
// context's definition) until set.
const DataFolders& dataFolders();
void setDataFolders(DataFolders folders);
std::filesystem::path defaultAppDataFolder();
std::filesystem::path defaultWritableFolder();

// Whether a name from outside (a downloaded list, a data file) is one plain
// file name: not empty, no separator, not "." or "..", no control bytes.
bool isBareFileName(std::string_view name);
// folder / name, refused unless name is a bare file name.
Result<std::filesystem::path> joinBareFileName(const std::filesystem::path& folder, std::string_view name);

Result<std::string> readTextFile(const std::filesystem::path& path);
Result<std::vector<std::uint8_t>> readBinaryFile(const std::filesystem::path& path);
// A file of the read-only data folder, by a relative path inside it.
Result<std::string> readAppDataText(std::string_view relativePath);

// Writes the whole file or nothing: a temp file beside it, flushed to disk,
// then renamed over the target (and the folder flushed). Creates missing
// parent folders.
Status writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// A temp file in the target's folder that is removed unless committed:
// commit() flushes it and renames it onto the target.
class PendingFile {
 public:
  static Result<PendingFile> create(const std::filesystem::path& target);
  PendingFile(PendingFile&& o) noexcept;
  PendingFile& operator=(PendingFile&&) = delete;
  PendingFile(const PendingFile&) = delete;
  ~PendingFile();

  Status write(const void* data, std::size_t size);
  Status commit();
  void discard();
  const std::filesystem::path& tempPath() const { return temp_; }

 private:
  PendingFile(std::filesystem::path target, std::filesystem::path temp, int fd)
      : target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {}
  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
};

}  // namespace engine
