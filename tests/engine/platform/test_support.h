#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/context/context.h"
#include "engine/time/task.h"

namespace platform_test {

// A fresh folder under the temp directory, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tw-platform-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    path_ = ::mkdtemp(buf.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  std::vector<std::string> list(const std::filesystem::path& sub = {}) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(path_ / sub, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Steps frames until the task is done; false if it is not within the bound.
template <class T>
bool pumpUntilDone(engine::Context& ctx, const engine::Task<T>& task, double boundSeconds = 15) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!task.done() && std::chrono::steady_clock::now() < end) {
    ctx.step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return task.done();
}

}  // namespace platform_test
