/*
 * Shows desktop notifications by calling functions looked up in a shared library. The first show()
 * checks for a session bus, opens the library, resolves the functions and starts it; the table is
 * kept in lib_ only when all of that succeeds. Later calls go straight to lib_, or return false at
 * once when it is empty, which leaves the text to the caller.
 */
#include <dlfcn.h>
#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/services/local_notifications.h"

namespace engine {

namespace {
// The sender the desktop shows: the app's title.
std::string appTitle() {
  const Context* ctx = Context::currentOrNull();
  return ctx ? ctx->definition().appTitle : ContextDef{}.appTitle;
}
}  // namespace

// The few calls we make, looked up in the library at run time so that the
// game runs where libnotify or a notification service is missing.
struct LibnotifyNotifier::Library {
  void* handle = nullptr;
  decltype(&notify_init) init = nullptr;
  decltype(&notify_notification_new) create = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&g_object_unref) unref = nullptr;
  decltype(&g_error_free) freeError = nullptr;

  ~Library() {
    if (handle) dlclose(handle);
  }

  template <class F>
  bool find(F& out, const char* name) {
    // The type of out comes from the library's header, so calls through it are still checked by
    // the compiler. dlsym also searches the library's dependencies, which is how the two GLib
    // functions are found through this handle.
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
  }
};

// Defaulted here, where Library is complete: the header's unique_ptr could not delete it.
LibnotifyNotifier::LibnotifyNotifier() = default;
LibnotifyNotifier::~LibnotifyNotifier() = default;

bool LibnotifyNotifier::sessionHasNotificationBus() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus && *bus) return true;
  // Without the address variable the usual socket is tried: XDG_RUNTIME_DIR=/run/user/1000 gives
  // /run/user/1000/bus.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

bool LibnotifyNotifier::show(const NotificationParams& n) {
  if (!tried_) {
    // Set before the attempt, so a failure is logged once and not retried.
    tried_ = true;
    if (!sessionHasNotificationBus()) {
      logInfo("notifications: no desktop notification service; notifications go to the log");
    } else {
      auto lib = std::make_unique<Library>();
      lib->handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
      if (!lib->handle) {
        logWarning("notifications: libnotify is not available ({}); notifications go to the log", dlerror());
      } else if (!lib->find(lib->init, "notify_init") || !lib->find(lib->create, "notify_notification_new") ||
                 !lib->find(lib->show, "notify_notification_show") || !lib->find(lib->unref, "g_object_unref") ||
                 !lib->find(lib->freeError, "g_error_free")) {
        logWarning("notifications: libnotify lacks a function we use; notifications go to the log");
      } else if (!lib->init(appTitle().c_str())) {
        logWarning("notifications: libnotify did not start; notifications go to the log");
      } else {
        lib_ = std::move(lib);
      }
    }
  }
  if (!lib_) return false;
  NotifyNotification* note = lib_->create(n.title.c_str(), n.message.c_str(), nullptr);
  if (!note) return false;
  GError* error = nullptr;
  bool shown = lib_->show(note, &error);
  if (error) {
    logWarning("notifications: not shown: {}", error->message ? error->message : "unknown error");
    lib_->freeError(error);
  }
  // Drops the reference we got from create; the notification would leak otherwise.
  lib_->unref(note);
  return shown;
}

}  // namespace engine
