#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace tanglewit::test {

// A fresh folder, removed at the end, that test files are written into.
class TempFolder : public tw_test::TempDir {
 public:
  TempFolder() : TempDir("tanglewit-app") {}
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    std::ofstream(path() / name) << text;
    return path() / name;
  }
};

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the built tanglewit with args (the test main has set the offscreen
// video and dummy audio drivers, which the child inherits); its writable
// data folder is inside tmp unless args name one.
inline RunResult runTanglewit(const TempFolder& tmp, std::vector<std::string> args) {
  bool hasData = false;
  for (auto& a : args) hasData = hasData || a == "--data";
  std::vector<std::string> all{TANGLEWIT_BINARY};
  if (!hasData && !(args.size() == 1 && args[0] == "--help")) {
    all.push_back("--data");
    all.push_back((tmp / "data").string());
  }
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::string outFile = (tmp / "stdout.txt").string(), errFile = (tmp / "stderr.txt").string();
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  RunResult r;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&fa);
  r.out = readAll(outFile);
  r.err = readAll(errFile);
  return r;
}

}  // namespace tanglewit::test
