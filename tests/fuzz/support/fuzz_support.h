#pragma once

// Shared pieces of the fuzz targets: a scratch folder of the process, a
// quiet context, input split into files, and a loud stop for a broken
// promise (libFuzzer reports the abort as a crash and keeps the input).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context/context.h"

namespace tw_fuzz {

// The promise a parser broke, with the input kept by libFuzzer.
[[noreturn]] inline void broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: broken promise: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void expect(bool ok, const std::string& what) {
  if (!ok) broken(what);
}

// A folder of this process under the temp directory, removed at a normal exit.
class ScratchDir {
 public:
  ScratchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tw-fuzz-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) broken("cannot make a scratch folder");
    path_ = buf.data();
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& scratch() {
  static ScratchDir dir;
  return dir.path();
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) broken("cannot write " + path.string());
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Millions of runs would flood the terminal: the log stays quiet unless
// TANGLEWIT_FUZZ_LOG is set.
inline void quiet(engine::Context& ctx) { ctx.log().setStderr(std::getenv("TANGLEWIT_FUZZ_LOG") != nullptr); }

// An input that holds several files: the first file, then for each further
// one a line "=== NAME" and its text. Lets one input carry a scene with its
// templates, or a base file with its override.
struct Section {
  std::string name;  // empty for the first
  std::string_view text;
};

inline std::vector<Section> sections(std::string_view data) {
  constexpr std::string_view kMark = "\n=== ";
  std::vector<Section> out;
  std::string name;
  std::size_t start = 0;
  while (true) {
    std::size_t at = data.find(kMark, start);
    out.push_back({name, data.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)});
    if (at == std::string_view::npos) break;
    std::size_t nameStart = at + kMark.size();
    std::size_t eol = data.find('\n', nameStart);
    name = std::string(data.substr(nameStart, eol == std::string_view::npos ? std::string_view::npos : eol - nameStart));
    if (eol == std::string_view::npos) {
      out.push_back({name, {}});
      break;
    }
    start = eol + 1;
  }
  return out;
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tw_fuzz
