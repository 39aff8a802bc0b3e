// Settings with an override file: the input is the override (the --settings
// file), laid over the shipped settings.json, or over a "=== base" section
// when the input has one. The input is also read as a whole settings file.
// Promise: a bad file is refused with a reason and the settings in force
// stay; whatever is taken passes every check the reader makes.

#include <cctype>
#include <string>

#include "core/settings/game_settings.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "support/fuzz_support.h"

namespace {

bool isAddress(const std::string& a) { return a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0; }

void expectChecked(const engine::Settings& s, const std::string& what) {
  bool hex = s.adMediationAppKey.size() == 8;
  // The size test above seeds the result, so seven good digits still fail. The cast matters
  // because isxdigit is undefined for negative values, which a plain char above 0x7F can be.
  for (char c : s.adMediationAppKey) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
  tw_fuzz::expect(hex, what + ": the mediation key is not 8 hexadecimal digits");
  for (const std::string* a : {&s.remoteConfigUrl, &s.cloudConfigUrl})
    tw_fuzz::expect(isAddress(*a), what + ": not a web address: " + *a);
  const auto& d = s.desktop;
  // Both ends are allowed, and a NaN fails because its comparisons are false.
  for (double seconds : {d.advertLoadSeconds, d.advertSeconds, d.remoteConfigTimeoutSeconds})
    tw_fuzz::expect(seconds >= 0 && seconds <= 86400, what + ": seconds out of range");
  tw_fuzz::expect(d.offerwallPerShow >= 0 && d.offerwallPerShow <= 1000000, what + ": offer earnings out of range");
  tw_fuzz::expect(!d.offerwallCurrency.empty(), what + ": an offerwall currency without a name");
}

void expectChecked(const GameSettings& s, const std::string& what) {
  for (const std::string* a : {&s.shareLink, &s.privacyPolicyUrl, &s.termsOfUseUrl, &s.socialPageWebUrl,
                               &s.photoProfileWebUrl, &s.crossPromoServerHttp, &s.crossPromoServerHttps,
                               &s.crossPromoVideoServerHttps, &s.ipGeolocationUrl})
    tw_fuzz::expect(isAddress(*a), what + ": not a web address: " + *a);
  tw_fuzz::expect(s.crossPromoServerHttp.ends_with('/') && s.crossPromoServerHttps.ends_with('/'),
                  what + ": a list server without its final /");
  tw_fuzz::expect(s.feedbackEmail.find('@') != std::string::npos, what + ": a feedback address without @");
  for (const auto& [level, token] : s.attributionMilestones)
    tw_fuzz::expect(token.size() == 6, what + ": a milestone token of " + std::to_string(token.size()) + " bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const std::string shipped = tw_fuzz::readFile(fs::path(TANGLEWIT_SOURCE_ASSETS_DIR) / "settings.json");
  const fs::path app = tw_fuzz::scratch() / "app";
  const fs::path override = tw_fuzz::scratch() / "override.json";

  // The section texts are views into data, not copies, so they hold only during this call. There
  // is a first section even for empty input, which makes parts[0] valid below.
  auto parts = tw_fuzz::sections(tw_fuzz::asText(data, size));
  std::string_view base = shipped;
  // Starts at 1 because the first section is the override. With "{}\n=== base\n{...}" the override
  // is "{}" and the base is "{...}". Sections of other names are ignored, and the last of several
  // bases wins.
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].name == "base") base = parts[i].text;
  tw_fuzz::writeFile(app / "settings.json", base);
  tw_fuzz::writeFile(override, parts[0].text);

  if (auto whole = engine::Settings::fromJsonText(parts[0].text, "fuzz settings"))
    expectChecked(*whole, "a whole settings file");
  else
    tw_fuzz::expect(!whole.error().empty(), "a refused settings file without a reason");
  if (auto whole = GameSettings::fromJsonText(parts[0].text, "fuzz settings"))
    expectChecked(*whole, "a whole settings file");
  else
    tw_fuzz::expect(!whole.error().empty(), "a refused settings file without a reason");

  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  engine::setDataFolders({app, tw_fuzz::scratch()});
  // The address shows whether another object was put in force, and the copied strings show an edit
  // in place. Comparing through the pointer alone would compare a field with itself. All four must
  // be taken before the override is loaded.
  const engine::Settings* before = &engine::settings();
  const GameSettings* gameBefore = &gameSettings();
  const std::string packageBefore = before->packageId;
  const std::string shareBefore = gameBefore->shareLink;
  engine::Status st = loadDeploymentSettingsOverride(override);
  if (!st) {
    tw_fuzz::expect(!st.error.empty(), "a refused override without a reason");
    tw_fuzz::expect(&engine::settings() == before && engine::settings().packageId == packageBefore,
                    "a refused override changed the settings in force");
    tw_fuzz::expect(&gameSettings() == gameBefore && gameSettings().shareLink == shareBefore,
                    "a refused override changed the game's settings in force");
    // A refusal is a valid outcome, so the run ends here and the checks below see only settings
    // that were taken.
    return 0;
  }
  // Asks for the settings again instead of using before, since a taken override may have put
  // another object in force.
  expectChecked(engine::settings(), "settings with an override");
  expectChecked(gameSettings(), "settings with an override");
  return 0;
}
