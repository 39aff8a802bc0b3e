#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view toString(LogLevel level);

// Thread-safe debug log: stderr, an optional file, and sinks (tests listen
// through a sink). Lines below the threshold are dropped; stderr may take
// only the more serious ones (a player's terminal: warnings and errors)
// while the file keeps the whole log.
class Logger {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Logger();
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void setThreshold(LogLevel level);
  void setStderr(bool on);
  // Lines below level are kept from stderr only (default: none are).
  void setStderrThreshold(LogLevel level);
  // Appends to path; returns false (and logs) when it cannot be opened.
  bool openFile(const std::string& path);
  int addSink(Sink sink);
  void removeSink(int id);

  void write(LogLevel level, std::string_view message);

 private:
  std::mutex mutex_;
  LogLevel threshold_ = LogLevel::Info;
  bool toStderr_ = true;
  LogLevel stderrThreshold_ = LogLevel::Debug;
  std::FILE* file_ = nullptr;
  int nextSink_ = 1;
  std::vector<std::pair<int, Sink>> sinks_;
};

// The logger of the current engine context, or a process fallback before one
// exists (command-line parsing, for one).
Logger& logger();

template <class... Args>
void logAt(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
  logger().write(level, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void logDebug(fmt::format_string<Args...> f, Args&&... args) {
  logAt(LogLevel::Debug, f, std::forward<Args>(args)...);
}
template <class... Args>
void logInfo(fmt::format_string<Args...> f, Args&&... args) {
  logAt(LogLevel::Info, f, std::forward<Args>(args)...);
}
template <class... Args>
void logWarning(fmt::format_string<Args...> f, Args&&... args) {
  logAt(LogLevel::Warning, f, std::forward<Args>(args)...);
}
template <class... Args>
void logError(fmt::format_string<Args...> f, Args&&... args) {
  logAt(LogLevel::Error, f, std::forward<Args>(args)...);
}

// Collects the lines written while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // How many captured lines contain needle.
  int count(std::string_view needle) const;

 private:
  Logger* logger_;
  int sink_;
  std::vector<std::string> lines_;
};

}  // namespace engine
