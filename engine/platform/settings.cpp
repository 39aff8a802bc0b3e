/*
 * Loads the settings document, checks it and keeps a Settings object per context. The base file is
 * parsed, an optional override is merged over it, and a SettingsReader takes the sections one
 * after another, holding on to the first fault so that later reads do nothing. Required texts fail
 * when missing or empty, while the desktop section may be left out. The stored object is loaded on
 * first use and can be replaced as a whole.
 */
#include "engine/platform/settings.h"

#include <cctype>

#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/settings_reader.h"

namespace engine {

namespace {

ContextStatic<std::shared_ptr<Settings>> g_settings;

// An empty string passes; the caller's length test rules it out.
bool allHex(const std::string& s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Optional: a missing section or key keeps the default, a wrong type fails.
void readDesktop(const JsonView& root, SettingsReader& r, Settings& s) {
  if (!r.error.empty() || !root.has("desktop")) return;
  auto sec = root.member("desktop");
  if (!sec) return r.fail(sec.error());
  // has() answers false for a non-object, so without this test "desktop": 5 would quietly leave
  // every default in place.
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
    // Both ends are allowed: 0 and 86400 pass, while -1 fails and out keeps its default.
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
    // The range check above makes the narrowing to int lossless.
    d.offerwallPerShow = static_cast<int>(*v);
  }
}

// The order of the reads decides which of several faults is reported. root must outlive r, because
// the reader keeps a reference to it.
Result<Settings> fromJson(const Json& doc, std::string_view what) {
  JsonView root(doc, std::string(what));
  Settings s;
  SettingsReader r(root);
  r.text("app", "packageId", s.packageId);
  r.text("app", "version", s.appVersion);
  r.text("ads", "adMediationAppKey", s.adMediationAppKey);
  // If the key was missing, text has already stored that fault and check leaves it alone, so the
  // message speaks of the missing key and not of its digits.
  r.check(s.adMediationAppKey.size() == 8 && allHex(s.adMediationAppKey),
          fmt::format("{} at /ads/adMediationAppKey: expected 8 hexadecimal digits", what));
  r.text("ads", "fallbackRewardedId", s.fallbackRewardedId);
  r.address("remoteConfig", "first", s.remoteConfigUrl);
  r.address("remoteConfig", "second", s.cloudConfigUrl);
  readDesktop(root, r, s);
  if (!r.ok()) return Result<Settings>::failure(r.error);
  return s;
}

}  // namespace

Result<Settings> Settings::fromJsonText(std::string_view text, std::string_view what) {
  auto parsed = parseJson(text, what);
  if (!parsed) return Result<Settings>::failure(parsed.error());
  return fromJson(*parsed, what);
}

Result<Settings> Settings::load(const std::filesystem::path& base, const std::filesystem::path& override) {
  auto doc = loadSettingsDocument(base, override);
  if (!doc) return Result<Settings>::failure(doc.error());
  std::string what = base.string();
  if (!override.empty()) what += " with " + override.string();
  return fromJson(*doc, what);
}

Result<Json> loadSettingsDocument(const std::filesystem::path& base, const std::filesystem::path& override) {
  auto doc = loadJsonFile(base);
  if (!doc) return doc;
  if (override.empty()) return doc;
  auto patch = loadJsonFile(override);
  if (!patch) return patch;
  // Under merge-patch rules a patch that is not an object would replace the whole base document.
  if (!patch->is_object())
    return Result<Json>::failure(
        fmt::format("{}: expected an object, found {}", override.string(), jsonTypeName(*patch)));
  // Nested objects merge key by key: {"desktop": {"advertSeconds": 1}} changes that number alone.
  // A null removes the key, so a required text is then reported missing and a desktop key falls
  // back to its default. Arrays are replaced whole.
  doc.value().merge_patch(*patch);
  return doc;
}

std::filesystem::path settingsFile() { return dataFolders().appData / "settings.json"; }

// out is written as the last step, so a failed or skipped read leaves it unchanged.
void SettingsReader::text(const char* sectionName, const char* key, std::string& out) {
  if (!ok()) return;
  auto sec = section(sectionName);
  if (!sec) return fail(sec.error());
  auto v = sec->string(key);
  if (!v) return fail(v.error());
  if (v->empty()) return fail(fmt::format("{}: /{}/{} is empty", root_.where(), sectionName, key));
  out = *v;
}

void SettingsReader::address(const char* sectionName, const char* key, std::string& out) {
  text(sectionName, key, out);
  if (ok() && out.rfind("http://", 0) != 0 && out.rfind("https://", 0) != 0)
    fail(fmt::format("{}/{}/{}: not an http or https address: \"{}\"", root_.where(), sectionName, key, out));
}

void SettingsReader::check(bool ok, std::string why) {
  if (error.empty() && !ok) fail(std::move(why));
}

void SettingsReader::fail(std::string why) {
  if (error.empty()) error = std::move(why);
}

const Settings& settings() {
  auto& slot = g_settings.get();
  if (!slot) {
    auto loaded = Settings::load(settingsFile());
    if (!loaded) logError("settings: {}", loaded.error());
    // A failed load stores the defaults, so later calls do not read the file again. The returned
    // reference is good until setSettings replaces the object.
    slot = std::make_shared<Settings>(loaded ? std::move(loaded).value() : Settings{});
  }
  return *slot;
}

void setSettings(Settings s) { g_settings = std::make_shared<Settings>(std::move(s)); }

Status loadSettingsOverride(const std::filesystem::path& overrideFile) {
  // Starts again from the base file, so keys from an earlier override do not linger.
  auto loaded = Settings::load(settingsFile(), overrideFile);
  if (!loaded) {
    logError("settings: {}", loaded.error());
    return Status::failure(loaded.error());
  }
  setSettings(std::move(loaded).value());
  return Status::success();
}

}  // namespace engine
