/*
 * Checks a URL against a short list of schemes and starts the desktop opener on it as a child
 * process, without waiting for it to finish. A successful start, like a share, is then reported to
 * the focus handler. The process ids are kept, and finished children are collected on the next
 * open or at destruction. Each context gets its own opener, made on first use.
 */
#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/context/context_static.h"
#include "engine/log/log.h"

extern char** environ;

namespace engine {

namespace {

ContextStatic<std::shared_ptr<UrlOpener>> g_opener;

// Only s is folded, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

// Returns the first match in PATH order. Empty entries, which traditionally mean the current
// directory, are skipped along with relative ones.
std::string findOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::string_view rest = path;
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (dir.empty() || dir.front() != '/') continue;  // relative entries are not trusted
    std::string full = std::string(dir) + "/" + std::string(program);
    if (::access(full.c_str(), X_OK) == 0) return full;
  }
  return {};
}

UrlOpener::UrlOpener() {
  // The launcher captures this, which stays valid because the class cannot be copied.
  launcher_ = [this](const std::vector<std::string>& argv) { return spawn(argv); };
}

void UrlOpener::setLauncher(Launcher launcher) {
  // The flag has to be taken before the move below empties the parameter.
  customLauncher_ = static_cast<bool>(launcher);
  if (launcher) launcher_ = std::move(launcher);
  else launcher_ = [this](const std::vector<std::string>& argv) { return spawn(argv); };
}

UrlOpener::~UrlOpener() { reapChildren(); }

bool UrlOpener::isAllowed(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  auto restAfter = [&](std::string_view prefix) { return url.substr(prefix.size()); };
  if (startsWithNoCase(url, "https://")) return restAfter("https://").size() > 0;
  if (startsWithNoCase(url, "http://")) return restAfter("http://").size() > 0;
  if (startsWithNoCase(url, "mailto:")) return restAfter("mailto:").size() > 0;
  // Store pages only, and only with a package id.
  if (url.rfind("market://details?id=", 0) == 0) return restAfter("market://details?id=").size() > 0;
  return false;
}

bool UrlOpener::openUrl(std::string_view url) {
  reapChildren();
  if (!isAllowed(url)) {
    logWarning("open URL refused (scheme not allowed): {}", url);
    return false;
  }
  std::vector<std::string> argv;
  // A custom launcher gets the bare name with no PATH lookup, so it also works where no opener is
  // installed.
  if (customLauncher_) {
    argv = {"xdg-open", std::string(url)};
  } else {
    std::string opener = findOnPath("xdg-open");
    if (opener.empty()) {
      logInfo("open URL: no desktop opener on this machine; not opened: {}", url);
      return false;
    }
    argv = {opener, std::string(url)};
  }
  if (!launcher_(argv)) {
    logWarning("open URL: the desktop opener did not start; not opened: {}", url);
    return false;
  }
  logInfo("open URL: {}", url);
  // Reported only after a successful start, so a refused or failed open never reaches the focus
  // handler.
  report({ExternalOpen::Kind::Url, std::string(url)});
  return true;
}

void UrlOpener::share(std::string_view text, std::string_view title) {
  logInfo("share \"{}\": {}", title, text);
  report({ExternalOpen::Kind::Share, std::string(text)});
}

void UrlOpener::report(const ExternalOpen& e) {
  if (focus_) focus_(e);
}

bool UrlOpener::spawn(const std::vector<std::string>& argv) {
  // posix_spawn does not search PATH, so a full path is required here.
  if (argv.empty() || argv[0].empty() || argv[0].front() != '/') return false;
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which outlive the call; the cast only fits the C
  // signature.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The error comes back as the return value, not in errno, so rc is what strerror gets.
  int rc = ::posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    logWarning("cannot start {}: {}", argv[0], std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

// WNOHANG makes this a poll: waitpid returns 0 for a child still running, and its id stays listed
// for the next call.
void UrlOpener::reapChildren() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
      logWarning("the desktop opener failed (exit {})", WEXITSTATUS(status));
    // ECHILD means there is no such child left to wait for; without this case its id would stay in
    // the list for good.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

UrlOpener& urlOpener() {
  auto& slot = g_opener.get();
  if (!slot) slot = std::make_shared<UrlOpener>();
  return *slot;
}

}  // namespace engine
