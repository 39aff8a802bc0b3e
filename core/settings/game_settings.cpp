/*
 * Reads the game's deployment settings from a JSON document, checks them and keeps one copy per
 * context. Text and files both end in fromJson, which fills a fresh GameSettings through a
 * SettingsReader and hands it out only if the reader reports no error. gameSettings loads the copy
 * on first use, while setGameSettings and loadDeploymentSettingsOverride replace it.
 */
#include "core/settings/game_settings.h"

#include <fmt/format.h>

#include <memory>

#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/platform/json.h"
#include "engine/platform/settings.h"
#include "engine/platform/settings_reader.h"

namespace {

// Null until the first gameSettings or setGameSettings call in the context.
engine::ContextStatic<std::shared_ptr<GameSettings>> g_settings;

using engine::JsonView;
using engine::SettingsReader;

// Returns at once if the reader has already failed, so the earlier error stays the one reported.
// Entries are appended in file order, and a level listed twice is kept twice.
void readMilestones(SettingsReader& r, GameSettings& s) {
  if (!r.ok()) return;
  auto sec = r.section("attribution");
  if (!sec) return r.fail(sec.error());
  auto list = sec->member("milestones");
  if (!list) return r.fail(list.error());
  auto items = list->asArray();
  if (!items) return r.fail(items.error());
  for (const JsonView& item : *items) {
    auto level = item.integer("level");
    if (!level) return r.fail(level.error());
    auto token = item.string("token");
    if (!token) return r.fail(token.error());
    // The size counts bytes, so a token with non-ASCII characters would reach six sooner.
    if (token->size() != 6) return r.fail(fmt::format("{}: a token has six characters", item.where()));
    s.attributionMilestones.emplace_back(static_cast<int>(*level), *token);
  }
}

void readStoreLinks(SettingsReader& r, GameSettings& s) {
  if (!r.ok()) return;
  auto sec = r.section("links");
  if (!sec) return r.fail(sec.error());
  auto games = sec->member("otherGames");
  if (!games) return r.fail(games.error());
  auto members = games->asObject();
  if (!members) return r.fail(members.error());
  // The ids are the object's own keys, so a new game needs only a new entry in the settings and no
  // change here.
  for (auto& [id, v] : *members) {
    auto link = v.asString();
    if (!link) return r.fail(link.error());
    s.otherGameStoreLinks[id] = *link;
  }
}

engine::Result<GameSettings> fromJson(const engine::Json& doc, std::string_view what) {
  JsonView root(doc, std::string(what));
  GameSettings s;
  SettingsReader r(root);
  readMilestones(r, s);
  r.address("links", "share", s.shareLink);
  r.address("links", "privacyPolicy", s.privacyPolicyUrl);
  r.address("links", "termsOfUse", s.termsOfUseUrl);
  r.text("links", "feedbackEmail", s.feedbackEmail);
  r.check(s.feedbackEmail.find('@') != std::string::npos,
          fmt::format("{} at /links/feedbackEmail: not a mail address", what));
  r.text("links", "ownStore", s.ownStoreLink);
  readStoreLinks(r, s);
  r.text("social", "pageAppLink", s.socialPageAppLink);
  r.address("social", "pageWeb", s.socialPageWebUrl);
  r.text("social", "photoProfileAppLink", s.photoProfileAppLink);
  r.address("social", "photoProfileWeb", s.photoProfileWebUrl);
  r.address("crossPromo", "serverHttp", s.crossPromoServerHttp);
  r.address("crossPromo", "serverHttps", s.crossPromoServerHttps);
  r.address("crossPromo", "videoServerHttps", s.crossPromoVideoServerHttps);
  r.check(s.crossPromoServerHttp.ends_with('/') && s.crossPromoServerHttps.ends_with('/'),
          fmt::format("{} at /crossPromo: the list servers' addresses end in \"/\"", what));
  r.address("consent", "ipGeolocation", s.ipGeolocationUrl);
  // On failure the partly filled s is dropped, so callers never see half-read settings.
  if (!r.ok()) return engine::Result<GameSettings>::failure(r.error);
  return s;
}

}  // namespace

engine::Result<GameSettings> GameSettings::fromJsonText(std::string_view text, std::string_view what) {
  auto parsed = engine::parseJson(text, what);
  if (!parsed) return engine::Result<GameSettings>::failure(parsed.error());
  return fromJson(*parsed, what);
}

engine::Result<GameSettings> GameSettings::load(const std::filesystem::path& base, const std::filesystem::path& override) {
  auto doc = engine::loadSettingsDocument(base, override);
  if (!doc) return engine::Result<GameSettings>::failure(doc.error());
  // Error messages start from this text, so it names both files when an override is in play.
  std::string what = base.string();
  if (!override.empty()) what += " with " + override.string();
  return fromJson(*doc, what);
}

const GameSettings& gameSettings() {
  auto& slot = g_settings.get();
  // A failed load stores empty settings in the slot, so the file is not read or the error logged
  // again on later calls. The returned reference points into the slot's object and should not be
  // kept across setGameSettings.
  if (!slot) {
    auto loaded = GameSettings::load(engine::settingsFile());
    if (!loaded) engine::logError("settings: {}", loaded.error());
    slot = std::make_shared<GameSettings>(loaded ? std::move(loaded).value() : GameSettings{});
  }
  return *slot;
}

void setGameSettings(GameSettings s) { g_settings = std::make_shared<GameSettings>(std::move(s)); }

engine::Status loadDeploymentSettingsOverride(const std::filesystem::path& overrideFile) {
  // The game's settings are parsed first but only held in a local. They are installed after the
  // engine's override has succeeded, so a failure in either step leaves the current ones in place.
  auto game = GameSettings::load(engine::settingsFile(), overrideFile);
  if (!game) {
    engine::logError("settings: {}", game.error());
    return engine::Status::failure(game.error());
  }
  if (engine::Status st = engine::loadSettingsOverride(overrideFile); !st) return st;
  setGameSettings(std::move(game).value());
  return engine::Status::success();
}
