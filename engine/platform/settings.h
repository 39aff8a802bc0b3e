#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/result.h"

namespace engine {

// The deployment's settings: service keys, ad unit ids, attribution tokens
// and the addresses of outside endpoints. They come from assets/settings.json
// and an optional override file; none is built into the program.
struct Settings {
  // The app itself.
  std::string packageId;
  std::string appVersion;

  // Adverts.
  std::string adMediationAppKey;   // 8 hexadecimal digits
  std::string fallbackRewardedId;  // the fallback network's rewarded ad unit

  // Level index -> attribution event token, in file order.
  std::vector<std::pair<int, std::string>> attributionMilestones;

  // Pages and links.
  std::string shareLink;  // the game's short store link
  std::string privacyPolicyUrl;
  std::string termsOfUseUrl;
  std::string feedbackEmail;
  std::string ownStoreLink;
  std::map<std::string, std::string> otherGameStoreLinks;  // by link id
  std::string socialPageAppLink;
  std::string socialPageWebUrl;
  std::string photoProfileAppLink;
  std::string photoProfileWebUrl;

  // Servers.
  std::string crossPromoServerHttp;   // ends in "/"
  std::string crossPromoServerHttps;  // ends in "/"
  std::string crossPromoVideoServerHttps;
  std::string ipGeolocationUrl;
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
