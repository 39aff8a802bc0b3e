#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/result.h"

namespace engine {

// The deployment's settings that the engine's services need: the app, the
// advert keys, the remote configurations' addresses and how the desktop
// stand-ins behave. They come from assets/settings.json and an optional
// override file; none is built into the program. The game reads its own
// sections of the same file (settings_reader.h).
struct Settings {
  // The app itself.
  std::string packageId;
  std::string appVersion;

  // Adverts.
  std::string adMediationAppKey;   // 8 hexadecimal digits
  std::string fallbackRewardedId;  // the fallback network's rewarded ad unit

  // Servers.
  std::string remoteConfigUrl;  // the first remote configuration
  std::string cloudConfigUrl;   // the second remote configuration

  // How the desktop stand-ins of the outside services behave (the optional
  // "desktop" section; every key has this default).
  struct Desktop {
    bool advertsAvailable = true;          // the mediation service has an advert
    bool fallbackAdvertsAvailable = true;  // the fallback network fills a load
    double advertLoadSeconds = 2;          // "loading" before an advert is ready
    double advertSeconds = 5;              // the countdown of a shown advert
    bool rewardAfterClose = false;         // the reward arrives after the close
    bool remoteConfigFromServer = false;   // fetch the remoteConfig addresses
    double remoteConfigTimeoutSeconds = 10;
    bool offerwallConnects = true;
    std::string offerwallCurrency = "Credits";  // the product's virtual currency
    int offerwallPerShow = 10;             // earned by each showing of the wall
  };
  Desktop desktop;

  // Parses and checks a whole settings document; errors name the key.
  static Result<Settings> fromJsonText(std::string_view text, std::string_view what);
  // The base file, with the override's keys laid over it (a JSON merge
  // patch: an override names only what it changes).
  static Result<Settings> load(const std::filesystem::path& base, const std::filesystem::path& override = {});
};

// The settings of the current context: loaded from the app data folder's
// settings.json on first use (a missing or broken file is logged and the
// settings stay empty), or those given to setSettings.
const Settings& settings();
void setSettings(Settings s);
// Reloads from the app data folder with an override file laid over it (the
// --settings flag); on failure logs the reason and keeps the current ones.
Status loadSettingsOverride(const std::filesystem::path& overrideFile);

}  // namespace engine
