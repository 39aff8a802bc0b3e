/*
 * Fetches the list of promoted games once at start and then downloads their videos into a local
 * folder. One instance survives scene changes, and its Start launches ReadGameFile as a coroutine,
 * which parses the list, publishes the games and then awaits DownloadVideoClips. Games can
 * therefore be shown while videos are still arriving, and busy_ stays set until the whole run
 * ends. A failed fetch is logged and is not repeated in the same run.
 */
#include "menus/services/cross_promo/cross_promo_controller.h"

#include <filesystem>

#include "core/settings/game_settings.h"
#include "engine/context/context.h"
#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "menus/services/cross_promo/cross_promo_list.h"

namespace {

engine::ContextStatic<engine::Handle<CrossPromoController>> g_instance;

constexpr float kPauseAfterDownload = 0.3f;

}  // namespace

CrossPromoController* CrossPromoController::instance() { return g_instance.get().get(); }

void CrossPromoController::Awake() {
  // The first copy wins; a later one destroys itself and leaves the instance untouched. Start and
  // OnDestroy compare against the instance again, so the extra copy neither fetches the list nor
  // clears the handle.
  if (instance() && instance() != this) {
    context().destroy(*this);
    return;
  }
  g_instance = engine::Handle<CrossPromoController>(this);
  const GameSettings& s = gameSettings();
  serverURLHttps = s.crossPromoServerHttps;
  serverVideoURLHttps = s.crossPromoVideoServerHttps;
}

void CrossPromoController::Start() {
  if (instance() != this) return;
  context().dontDestroyOnLoad(gameObject());
  context().scheduler().start(this, ReadGameFile(serverURLHttps));
}

void CrossPromoController::OnDestroy() {
  if (instance() == this) g_instance = engine::Handle<CrossPromoController>();
}

int CrossPromoController::GetShowIndex() {
  if (!names_) return 0;
  int count = static_cast<int>(names_->size());
  // Steps on before returning and wraps at the end: with three names, 0 gives 1, 1 gives 2 and 2
  // gives 0. An empty list also gives 0, so the result alone does not prove that a game exists.
  showIndex_ = showIndex_ < count - 1 ? showIndex_ + 1 : 0;
  return showIndex_;
}

engine::Routine CrossPromoController::ReadGameFile(std::string serverURL) {
  busy_ = true;
  // The suffix depends on the device language, so devices may read different lists.
  std::string address = serverURL + remoteGameFilename + std::string(crossPromoListSuffix(engine::deviceInfo().language));
  engine::HttpRequest request;
  request.url = address;
  request.maxBytes = kMaxListBytes;
  engine::HttpResult answer = co_await engine::http().get(request);
  if (!answer.ok()) {
    engine::logWarning("cross-promotion: the list {} could not be fetched: {}; no promotion this run", address, answer.error);
    busy_ = false;
    co_return;
  }

  std::filesystem::path folder = engine::dataFolders().writable / kVideoFolder;
  CrossPromoList list = parseCrossPromoList(answer.body, serverVideoURLHttps, folder);
  // Kept even when the list holds no games.
  lines = list.lines;
  for (const std::string& p : list.problems) engine::logWarning("cross-promotion: {}: {}", address, p);
  if (!list.hasGames) {
    busy_ = false;
    co_return;
  }
  names_ = std::move(list.names);
  androidAppBundleID_ = std::move(list.androidAppBundleID);
  videoClipRemoteURL_ = std::move(list.videoClipRemoteURL);
  videoClipLocalURL_ = std::move(list.videoClipLocalURL);
  if (!list.complete) {
    // A cut-off list is not trusted for downloads; its whole games still show.
    busy_ = false;
    co_return;
  }
  co_await DownloadVideoClips();
  busy_ = false;
}

engine::Routine CrossPromoController::DownloadVideoClips() {
  if (!videoClipLocalURL_) co_return;
  std::error_code ec;
  std::filesystem::create_directories(engine::dataFolders().writable / kVideoFolder, ec);
  for (std::size_t i = 0; i < videoClipLocalURL_->size(); ++i) {
    std::filesystem::path local = (*videoClipLocalURL_)[i];
    // An error while checking counts as a missing file, so the download is tried.
    if (std::filesystem::exists(local, ec)) continue;
    // Written to a temp file and renamed only once complete: a cut-off
    // download leaves nothing and is fetched again at the next run.
    engine::HttpResult answer = co_await engine::http().download((*videoClipRemoteURL_)[i], local);
    if (!answer.ok()) {
      engine::logWarning("cross-promotion: the video {} could not be fetched: {}", (*videoClipRemoteURL_)[i], answer.error);
      // One failed video does not stop the rest; the pause follows successful downloads only.
      continue;
    }
    co_await engine::WaitSeconds{kPauseAfterDownload};
  }
}
