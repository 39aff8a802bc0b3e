// Language files: the input is a texts file ("strings_tr.json"), then a
// "=== levels" section for the level lists ("levels_tr.json"; a valid list
// when absent). English is in force first. Promise: a bad file keeps the
// language, texts and level lists in force and the stored language; a good
// one is taken whole, and its texts format and upper-case without harm.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/store.h"
#include "support/fuzz_support.h"

namespace {

constexpr const char* kEnglishTexts = R"({"level_title": "LEVEL {0}", "menu_play": "Play"})";
constexpr const char* kEnglishLevels = R"({"Joe": [0, 12, 13]})";
constexpr const char* kDefaultLevels = R"({"Joe": [0, 1]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path app = tw_fuzz::scratch() / "app";
  static const bool prepared = [&] {
    tw_fuzz::writeFile(app / "strings_en.json", kEnglishTexts);
    tw_fuzz::writeFile(app / "levels_en.json", kEnglishLevels);
    return true;
  }();
  (void)prepared;

  auto parts = tw_fuzz::sections(tw_fuzz::asText(data, size));
  std::string_view levels = kDefaultLevels;
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].name == "levels") levels = parts[i].text;
  tw_fuzz::writeFile(app / "strings_tr.json", parts[0].text);
  tw_fuzz::writeFile(app / "levels_tr.json", levels);

  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  engine::setDataFolders({app, tw_fuzz::scratch()});
  engine::DeviceInfo device;
  device.language = engine::SystemLanguage::English;
  engine::setDeviceInfo(device);
  engine::setSettings({});
  engine::setPreferences(std::make_shared<engine::Preferences>(":memory:"));

  tw_fuzz::expect(Strings::curLang(Language::EN), "the English files do not load");
  const auto texts = Strings::cur();
  const auto lists = Strings::levels();

  if (!Strings::curLang(Language::TR)) {
    tw_fuzz::expect(Strings::curLang() == Language::EN, "a failed language changed the language");
    tw_fuzz::expect(Strings::cur() == texts, "a failed language changed the texts");
    tw_fuzz::expect(Strings::levels() == lists, "a failed language changed the level lists");
    tw_fuzz::expect(engine::preferences().getInt("lang", -1) == static_cast<int>(Language::EN),
                    "a failed language changed the stored language");
    return 0;
  }
  tw_fuzz::expect(engine::preferences().getInt("lang", -1) == static_cast<int>(Language::TR),
                  "the new language was not stored");
  // Reading the same files again gives the same texts.
  const auto loaded = Strings::cur();
  Strings::Init();
  tw_fuzz::expect(Strings::cur() == loaded, "a reload read other texts");

  // What the labels do with a text: fill its one placeholder, upper-case it.
  int shown = 0;
  for (const auto& [key, text] : Strings::cur()) {
    if (++shown > 64) break;
    (void)formatWithOne(text, "7");
    (void)Strings::DisplayUpper(text, Language::TR);
  }
  return 0;
}
