/*
 * Filters log lines by level and passes them to stderr, an append-mode file and registered sinks.
 * One mutex guards the settings, the file and the sink list. logger() picks which Logger receives
 * a line, and LogCapture registers a sink there to keep formatted copies.
 */
#include "engine/log/log.h"

#include "engine/context/context.h"

namespace engine {

std::string_view toString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

Logger::Logger() = default;

Logger::~Logger() {
  if (file_) std::fclose(file_);
}

void Logger::setThreshold(LogLevel level) {
  std::lock_guard lock(mutex_);
  threshold_ = level;
}

void Logger::setStderr(bool on) {
  std::lock_guard lock(mutex_);
  toStderr_ = on;
}

void Logger::setStderrThreshold(LogLevel level) {
  std::lock_guard lock(mutex_);
  stderrThreshold_ = level;
}

bool Logger::openFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    // Logged before the lock is taken, because write() locks the same non-recursive mutex. A file
    // opened earlier stays in use.
    write(LogLevel::Error, fmt::format("cannot open log file {}", path));
    return false;
  }
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = f;
  return true;
}

int Logger::addSink(Sink sink) {
  std::lock_guard lock(mutex_);
  // Ids count up from 1 and are not reused after removal.
  int id = nextSink_++;
  sinks_.emplace_back(id, std::move(sink));
  return id;
}

void Logger::removeSink(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

void Logger::write(LogLevel level, std::string_view message) {
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(mutex_);
    if (level < threshold_) return;
    if (toStderr_ && level >= stderrThreshold_) fmt::print(stderr, "[{}] {}\n", toString(level), message);
    if (file_) {
      fmt::print(file_, "[{}] {}\n", toString(level), message);
      std::fflush(file_);
    }
    // Copied so that the sinks run with the mutex released: a sink may then log or add and remove
    // sinks without deadlocking.
    for (auto& s : sinks_) sinks.push_back(s.second);
  }
  for (auto& s : sinks) s(level, message);
}

Logger& logger() {
  if (Context* c = Context::currentOrNull()) return c->log();
  static Logger fallback;  // before any context exists
  return fallback;
}

// Keeps the logger found now, so the destructor removes the sink from that same one even if the
// current context has changed.
LogCapture::LogCapture() : logger_(&logger()) {
  sink_ = logger_->addSink([this](LogLevel level, std::string_view m) {
    lines_.push_back(fmt::format("[{}] {}", toString(level), m));
  });
}

LogCapture::~LogCapture() { logger_->removeSink(sink_); }

int LogCapture::count(std::string_view needle) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
