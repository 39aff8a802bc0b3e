#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/time/scheduler.h"

// Downloads the list of the maker's other games (chosen by the device's
// system language) and their videos into the writable data folder, once per
// run; lives for the whole run. The views take the games in turn.
class CrossPromoController : public engine::Component {
 public:
  // Scene value: the list file's base name.
  std::string remoteGameFilename;

  // The controller of the run, or null.
  static CrossPromoController* instance();

  // From the settings: the list files' address (ends in "/") and the videos'.
  std::string serverURLHttps;
  std::string serverVideoURLHttps;

  // The non-empty lines of the list file.
  std::vector<std::string> lines;

  // Per game, in file order; none until a list was read.
  const std::optional<std::vector<std::string>>& Names() const { return names_; }
  const std::optional<std::vector<std::string>>& AndroidAppBundleID() const { return androidAppBundleID_; }
  const std::optional<std::vector<std::string>>& VideoClipRemoteURL() const { return videoClipRemoteURL_; }
  const std::optional<std::vector<std::string>>& VideoClipLocalURL() const { return videoClipLocalURL_; }

  // The game to show next: the games in turn, the second one first.
  int GetShowIndex();

  // Fetches the list over serverURL and then the videos. Once a failure is
  // logged there are no games: the list is never fetched again over plain
  // HTTP. (The design's _ReadGameFile.)
  engine::Routine ReadGameFile(std::string serverURL);
  // One video at a time, in list order; a present file is not fetched again.
  // (The design's _DownloadVideoClips.)
  engine::Routine DownloadVideoClips();

  // Set while the routines run; false once both are over.
  bool busy() const { return busy_; }

  // Where the videos are kept in the writable data folder.
  static constexpr const char* kVideoFolder = "crosspromo";
  // The longest list file taken.
  static constexpr std::uint64_t kMaxListBytes = 256 * 1024;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<std::vector<std::string>> names_;
  std::optional<std::vector<std::string>> androidAppBundleID_;
  std::optional<std::vector<std::string>> videoClipRemoteURL_;
  std::optional<std::vector<std::string>> videoClipLocalURL_;
  int showIndex_ = 0;
  bool busy_ = false;
};
