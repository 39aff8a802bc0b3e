#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game handing the player to another program: a page, a store page, a
// mail, the share sheet.
struct ExternalOpen {
  enum class Kind { Url, Share };
  Kind kind = Kind::Url;
  std::string target;  // the URL, or the shared text
};

// Opens URLs of the allowed schemes with the desktop opener and stands in
// for the share sheet. Whatever is handed over is reported to the focus
// handler, which the window front end turns into a pause now and a resume
// when the window next has focus or input; headless, tests send those.
class UrlOpener {
 public:
  // Runs a program with arguments (no shell); returns whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  using FocusHandler = std::function<void(const ExternalOpen&)>;

  UrlOpener();
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // http, https, mailto and store pages ("market://details?id=" and an id);
  // no blanks or control characters anywhere.
  static bool isAllowed(std::string_view url);

  // False when the URL is refused or nothing could open it (both logged).
  bool openUrl(std::string_view url);
  // The desktop has no share sheet: the text is written to the log and the
  // hand-over reported as a phone's sheet would be.
  void share(std::string_view text, std::string_view title);

  // The opener program (default: xdg-open found on PATH, none if absent).
  // A custom launcher gets {"xdg-open", url}; an empty one restores the default.
  void setLauncher(Launcher launcher);
  void setFocusHandler(FocusHandler handler) { focus_ = std::move(handler); }

 private:
  bool spawn(const std::vector<std::string>& argv);
  void reapChildren();
  void report(const ExternalOpen& e);

  Launcher launcher_;
  bool customLauncher_ = false;
  FocusHandler focus_;
  std::vector<pid_t> children_;
};

// The opener of the current context.
UrlOpener& urlOpener();

// The executable's full path on $PATH, or empty.
std::string findOnPath(std::string_view program);

}  // namespace engine
