#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/result.h"

// The product's deployment settings: its pages and links, social pages,
// cross-promotion servers, the consent check's geolocation address and the
// attribution tokens. They live in the sections "links", "social",
// "crossPromo", "consent" and "attribution" of assets/settings.json (the
// engine reads the file's other sections) and take the same override.
struct GameSettings {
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

  // Parses and checks a whole settings document; errors name the key.
  static engine::Result<GameSettings> fromJsonText(std::string_view text, std::string_view what);
  // The base file with the override's keys laid over it.
  static engine::Result<GameSettings> load(const std::filesystem::path& base,
                                           const std::filesystem::path& override = {});
};

// The settings of the current context: loaded from the app data folder's
// settings.json on first use (a missing or broken file is logged and the
// settings stay empty), or those given to setGameSettings.
const GameSettings& gameSettings();
void setGameSettings(GameSettings s);
// The --settings flag: reloads the engine's and the game's settings with the
// override laid over the data folder's file. Either failing logs the reason
// and keeps both as they were.
engine::Status loadDeploymentSettingsOverride(const std::filesystem::path& overrideFile);
