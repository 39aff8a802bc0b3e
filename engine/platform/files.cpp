/*
 * Locates the context's data folders and reads and writes files with POSIX calls, reporting
 * failures as results with the system's error text. Writing goes through PendingFile: create()
 * opens a temp file beside the target, write() fills it and commit() moves it into place. An open
 * descriptor marks a temp file that still has to be removed, and discard() and the destructor go
 * by that. Readers of the target therefore see the old content or the new, not a mixture.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/context/context.h"
#include "engine/context/context_static.h"

#ifndef TANGLEWIT_DEFAULT_ASSETS_DIR
// Used when the build defines no folder; being relative, it resolves against the working
// directory.
#define TANGLEWIT_DEFAULT_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

ContextStatic<std::shared_ptr<DataFolders>> g_folders;

std::string errnoText(int e) { return std::strerror(e); }

// Flushes a folder so that a rename in it survives a power cut.
void syncFolder(const fs::path& dir) {
  // An empty path is the parent of a bare file name and means the current folder. Failure is
  // ignored, since the rename has already happened.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

fs::path defaultAppDataFolder() { return fs::path(TANGLEWIT_DEFAULT_ASSETS_DIR); }

fs::path defaultWritableFolder() {
  const Context* ctx = Context::currentOrNull();
  // Without a current context the name falls back to the default in ContextDef.
  const std::string name = ctx ? ctx->definition().appName : ContextDef{}.appName;
  // A relative or empty value is skipped, so the result does not depend on the working directory.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return fs::path(x) / name;
  if (const char* h = std::getenv("HOME"); h && *h == '/') return fs::path(h) / ".local/share" / name;
  return fs::temp_directory_path() / name;
}

const DataFolders& dataFolders() {
  auto& slot = g_folders.get();
  if (!slot) slot = std::make_shared<DataFolders>(DataFolders{defaultAppDataFolder(), defaultWritableFolder()});
  return *slot;
}

void setDataFolders(DataFolders folders) { g_folders = std::make_shared<DataFolders>(std::move(folders)); }

bool isBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  // The cast keeps UTF-8 bytes from 0x80 up from looking negative and being refused as control
  // characters. A backslash is refused although Linux allows it in names.
  for (char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

Result<fs::path> joinBareFileName(const fs::path& folder, std::string_view name) {
  if (!isBareFileName(name))
    return Result<fs::path>::failure(fmt::format("\"{}\" is not a plain file name", name));
  return folder / fs::path(std::string(name));
}

Result<std::string> readTextFile(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Result<std::string>::failure(fmt::format("cannot open {}: {}", path.string(), errnoText(errno)));
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal interrupted the call before it read anything, so it is simply repeated.
      if (errno == EINTR) continue;
      // Saved first, because close() may overwrite errno.
      int e = errno;
      ::close(fd);
      return Result<std::string>::failure(fmt::format("cannot read {}: {}", path.string(), errnoText(e)));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

Result<std::vector<std::uint8_t>> readBinaryFile(const fs::path& path) {
  auto text = readTextFile(path);
  if (!text) return Result<std::vector<std::uint8_t>>::failure(text.error());
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

Result<std::string> readAppDataText(std::string_view relativePath) {
  fs::path rel(std::string{relativePath});
  // Compares whole path components, so a name such as "a..b" passes.
  for (const auto& part : rel)
    if (part == "..") return Result<std::string>::failure(fmt::format("\"{}\" leaves the data folder", relativePath));
  // An absolute path must be refused, because the / operator would drop the data folder and use
  // that path alone.
  if (rel.empty() || rel.is_absolute())
    return Result<std::string>::failure(fmt::format("\"{}\" is not a path inside the data folder", relativePath));
  return readTextFile(dataFolders().appData / rel);
}

// --- PendingFile ----------------------------------------------------------------

Result<PendingFile> PendingFile::create(const fs::path& target) {
  fs::path dir = target.parent_path();
  std::error_code ec;
  // Folders that already exist are not an error here.
  if (!dir.empty()) fs::create_directories(dir, ec);
  if (ec) return Result<PendingFile>::failure(fmt::format("cannot create {}: {}", dir.string(), ec.message()));
  // For "save.json" the template is ".save.json.part-XXXXXX". It sits in the target's own folder
  // because a rename cannot cross file systems.
  std::string name = ".";
  name.append(target.filename().string());
  name.append(".part-XXXXXX");
  std::string tmpl = (dir / name).string();
  // mkostemp() writes the chosen name over the Xs, so it needs a writable, null-terminated buffer.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = ::mkostemp(buf.data(), O_CLOEXEC);
  if (fd < 0)
    return Result<PendingFile>::failure(fmt::format("cannot write in {}: {}", dir.string(), errnoText(errno)));
  return PendingFile(target, fs::path(buf.data()), fd);
}

// The source gives up its descriptor; otherwise its destructor would delete the temp file the new
// object still uses.
PendingFile::PendingFile(PendingFile&& o) noexcept
    : target_(std::move(o.target_)), temp_(std::move(o.temp_)), fd_(std::exchange(o.fd_, -1)) {}

PendingFile::~PendingFile() { discard(); }

// Does nothing once the descriptor is -1, so it can be called repeatedly, and after commit().
void PendingFile::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
  }
}

Status PendingFile::write(const void* data, std::size_t size) {
  if (fd_ < 0) return Status::failure("file already closed");
  const char* p = static_cast<const char*>(data);
  // write() may take fewer bytes than asked: of 100 it might store 60, and the next round sends
  // the other 40.
  while (size > 0) {
    ssize_t n = ::write(fd_, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::failure(fmt::format("cannot write {}: {}", temp_.string(), errnoText(errno)));
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return Status::success();
}

Status PendingFile::commit() {
  if (fd_ < 0) return Status::failure("file already closed");
  // The data must reach the disk before the rename, or a power cut could leave the target's name
  // on an incomplete file.
  if (::fsync(fd_) != 0) {
    // The message is built before discard(), whose calls may change errno.
    auto s = Status::failure(fmt::format("cannot flush {}: {}", temp_.string(), errnoText(errno)));
    discard();
    return s;
  }
  ::close(fd_);
  // From here the destructor no longer removes the temp file, so a failed rename has to unlink it
  // itself.
  fd_ = -1;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    auto s = Status::failure(fmt::format("cannot replace {}: {}", target_.string(), errnoText(errno)));
    ::unlink(temp_.c_str());
    return s;
  }
  syncFolder(target_.parent_path());
  return Status::success();
}

Status writeFileAtomic(const fs::path& path, std::string_view bytes) {
  auto file = PendingFile::create(path);
  if (!file) return Status::failure(file.error());
  // Returning early destroys the pending file, which removes the temp file and leaves the target
  // untouched.
  if (auto s = file.value().write(bytes.data(), bytes.size()); !s) return s;
  return file.value().commit();
}

}  // namespace engine
