#include "engine/platform/settings.h"

#include <cctype>

#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace engine {

namespace {

ContextStatic<std::shared_ptr<Settings>> g_settings;

// Reads every field, keeping the first fault.
class Reader {
 public:
  explicit Reader(const JsonView& root) : root_(root) {}

  Result<JsonView> section(const char* name) { return root_.member(name); }

  void text(const char* sectionName, const char* key, std::string& out) {
    if (!error.empty()) return;
    auto sec = section(sectionName);
    if (!sec) return fail(sec.error());
    auto v = sec->string(key);
    if (!v) return fail(v.error());
    if (v->empty()) return fail(fmt::format("{}: /{}/{} is empty", root_.where(), sectionName, key));
    out = *v;
  }
  // A web address: http or https.
  void address(const char* sectionName, const char* key, std::string& out) {
    text(sectionName, key, out);
    if (error.empty() && out.rfind("http://", 0) != 0 && out.rfind("https://", 0) != 0)
      fail(fmt::format("{}/{}/{}: not an http or https address: \"{}\"", root_.where(), sectionName, key, out));
  }
  void check(bool ok, std::string why) {
    if (error.empty() && !ok) fail(std::move(why));
  }
  void fail(std::string why) {
    if (error.empty()) error = std::move(why);
  }

  std::string error;

 private:
  const JsonView& root_;
};

bool allHex(const std::string& s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

void readMilestones(const JsonView& root, Reader& r, Settings& s) {
  if (!r.error.empty()) return;
  auto sec = root.member("attribution");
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
    if (token->size() != 6) return r.fail(fmt::format("{}: a token has six characters", item.where()));
    s.attributionMilestones.emplace_back(static_cast<int>(*level), *token);
  }
}

void readStoreLinks(const JsonView& root, Reader& r, Settings& s) {
  if (!r.error.empty()) return;
  auto sec = root.member("links");
  if (!sec) return r.fail(sec.error());
  auto games = sec->member("otherGames");
  if (!games) return r.fail(games.error());
  auto members = games->asObject();
  if (!members) return r.fail(members.error());
  for (auto& [id, v] : *members) {
    auto link = v.asString();
    if (!link) return r.fail(link.error());
    s.otherGameStoreLinks[id] = *link;
  }
}

// Optional: a missing section or key keeps the default, a wrong type fails.
void readDesktop(const JsonView& root, Reader& r, Settings& s) {
  if (!r.error.empty() || !root.has("desktop")) return;
  auto sec = root.member("desktop");
  if (!sec) return r.fail(sec.error());
  if (!sec->json().is_object()) return r.fail(fmt::format("{}: expected an object", sec->where()));
  auto flag = [&](const char* key, bool& out) {
    if (!r.error.empty() || !sec->has(key)) return;
    auto v = sec->boolean(key);
    if (!v) return r.fail(v.error());
    out = *v;
  };
  auto seconds = [&](const char* key, double& out) {
    if (!r.error.empty() || !sec->has(key)) return;
    auto v = sec->number(key);
    if (!v) return r.fail(v.error());
    if (!(*v >= 0 && *v <= 86400)) return r.fail(fmt::format("{}/{}: expected 0 to 86400 seconds", sec->where(), key));
    out = *v;
  };
  Settings::Desktop& d = s.desktop;
  flag("advertsAvailable", d.advertsAvailable);
  flag("fallbackAdvertsAvailable", d.fallbackAdvertsAvailable);
  seconds("advertLoadSeconds", d.advertLoadSeconds);
  seconds("advertSeconds", d.advertSeconds);
  flag("rewardAfterClose", d.rewardAfterClose);
  flag("remoteConfigFromServer", d.remoteConfigFromServer);
  seconds("remoteConfigTimeoutSeconds", d.remoteConfigTimeoutSeconds);
  flag("offerwallConnects", d.offerwallConnects);
  if (r.error.empty() && sec->has("offerwallCurrency")) {
    auto v = sec->string("offerwallCurrency");
    if (!v) return r.fail(v.error());
    if (v->empty()) return r.fail(fmt::format("{}/offerwallCurrency is empty", sec->where()));
    d.offerwallCurrency = *v;
  }
  if (r.error.empty() && sec->has("offerwallPerShow")) {
    auto v = sec->integer("offerwallPerShow");
    if (!v) return r.fail(v.error());
    if (*v < 0 || *v > 1000000) return r.fail(fmt::format("{}/offerwallPerShow: out of range", sec->where()));
    d.offerwallPerShow = static_cast<int>(*v);
  }
}

Result<Settings> fromJson(const Json& doc, std::string_view what) {
  JsonView root(doc, std::string(what));
  Settings s;
  Reader r(root);
  r.text("app", "packageId", s.packageId);
  r.text("app", "version", s.appVersion);
  r.text("ads", "adMediationAppKey", s.adMediationAppKey);
  r.check(s.adMediationAppKey.size() == 8 && allHex(s.adMediationAppKey),
          fmt::format("{} at /ads/adMediationAppKey: expected 8 hexadecimal digits", what));
  r.text("ads", "fallbackRewardedId", s.fallbackRewardedId);
  readMilestones(root, r, s);
  r.address("links", "share", s.shareLink);
  r.address("links", "privacyPolicy", s.privacyPolicyUrl);
  r.address("links", "termsOfUse", s.termsOfUseUrl);
  r.text("links", "feedbackEmail", s.feedbackEmail);
  r.check(s.feedbackEmail.find('@') != std::string::npos,
          fmt::format("{} at /links/feedbackEmail: not a mail address", what));
  r.text("links", "ownStore", s.ownStoreLink);
  readStoreLinks(root, r, s);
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
  r.address("remoteConfig", "first", s.remoteConfigUrl);
  r.address("remoteConfig", "second", s.cloudConfigUrl);
  readDesktop(root, r, s);
  if (!r.error.empty()) return Result<Settings>::failure(r.error);
  return s;
}

}  // namespace

Result<Settings> Settings::fromJsonText(std::string_view text, std::string_view what) {
  auto parsed = parseJson(text, what);
  if (!parsed) return Result<Settings>::failure(parsed.error());
  return fromJson(*parsed, what);
}

Result<Settings> Settings::load(const std::filesystem::path& base, const std::filesystem::path& override) {
  auto doc = loadJsonFile(base);
  if (!doc) return Result<Settings>::failure(doc.error());
  std::string what = base.string();
  if (!override.empty()) {
    auto patch = loadJsonFile(override);
    if (!patch) return Result<Settings>::failure(patch.error());
    if (!patch->is_object())
      return Result<Settings>::failure(fmt::format("{}: expected an object, found {}", override.string(),
                                                   jsonTypeName(*patch)));
    doc.value().merge_patch(*patch);
    what += " with " + override.string();
  }
  return fromJson(*doc, what);
}

const Settings& settings() {
  auto& slot = g_settings.get();
  if (!slot) {
    auto loaded = Settings::load(dataFolders().appData / "settings.json");
    if (!loaded) logError("settings: {}", loaded.error());
    slot = std::make_shared<Settings>(loaded ? std::move(loaded).value() : Settings{});
  }
  return *slot;
}

void setSettings(Settings s) { g_settings = std::make_shared<Settings>(std::move(s)); }

Status loadSettingsOverride(const std::filesystem::path& overrideFile) {
  auto loaded = Settings::load(dataFolders().appData / "settings.json", overrideFile);
  if (!loaded) {
    logError("settings: {}", loaded.error());
    return Status::failure(loaded.error());
  }
  setSettings(std::move(loaded).value());
  return Status::success();
}

}  // namespace engine
