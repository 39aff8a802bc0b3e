/*
 * Collects a description of the machine from Linux system files, uname, locale variables and the
 * settings, with a fallback where a source gives nothing. detectDeviceInfo() gathers it all in one
 * pass, and deviceInfo() keeps the result in a context slot, so detection runs once unless
 * setDeviceInfo() fills the slot first. Locale names are reduced to a SystemLanguage by
 * languageFromLocale(), which ignores case.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/context/context_static.h"
#include "engine/platform/settings.h"

namespace engine {

namespace {

ContextStatic<std::shared_ptr<DeviceInfo>> g_device;

std::string lower(std::string_view s) {
  std::string out(s);
  // The unsigned parameter matters: tolower() is undefined for negative values, which bytes above
  // 0x7f can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

std::string trim(std::string s) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  // base() of the reverse iterator points just past the last non-blank, so the erase takes only
  // the trailing blanks.
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

std::string firstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  // A file that cannot be opened yields an empty string, which the caller treats like an empty
  // field.
  if (in) std::getline(in, line);
  return trim(line);
}

std::string osReleaseField(const std::string& key) {
  // The second path is tried when the first cannot be opened and also when it lacks the key.
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      // Matching at position 0 with the equals sign keeps NAME from matching PRETTY_NAME= or a
      // longer key that starts with NAME.
      if (line.rfind(key + "=", 0) != 0) continue;
      std::string v = line.substr(key.size() + 1);
      // Strips the quotes: VERSION_ID="24.04" gives 24.04.
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
      return v;
    }
  }
  return {};
}

}  // namespace

std::string_view toString(SystemLanguage l) {
  // Leaving out a default case lets compilers warn when a new enumerator is not handled; the
  // return below serves values outside the enum.
  switch (l) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Arabic: return "Arabic";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Czech: return "Czech";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Hindi: return "Hindi";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Malay: return "Malay";
    case SystemLanguage::Polish: return "Polish";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Vietnamese: return "Vietnamese";
  }
  return "Unknown";
}

// "zh_TW.UTF-8" becomes "zh_tw", which splits into "zh" and "tw" and gives ChineseTraditional.
SystemLanguage languageFromLocale(std::string_view locale) {
  std::string s = lower(locale);
  // Drop the encoding and modifier ("zh_TW.UTF-8@euro"), keep script and region.
  if (auto cut = s.find_first_of(".@"); cut != std::string::npos) s.resize(cut);
  std::replace(s.begin(), s.end(), '-', '_');
  std::string lang = s.substr(0, s.find('_'));
  std::string rest = s.size() > lang.size() ? s.substr(lang.size() + 1) : std::string{};

  if (lang == "zh") {
    if (rest.empty()) return SystemLanguage::Chinese;
    // The script may stand anywhere in the rest, but a region must be the whole rest, so a script
    // outranks it: "zh-Hans-HK" leaves "hans_hk" and comes out simplified.
    if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
      return SystemLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string::npos || rest == "cn" || rest == "sg")
      return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  // Looked up by language alone, so "pt_BR" and "pt_PT" both give Portuguese. "in" is the former
  // code for Indonesian.
  static const std::pair<const char*, SystemLanguage> table[] = {
      {"en", SystemLanguage::English},   {"ar", SystemLanguage::Arabic},     {"cs", SystemLanguage::Czech},
      {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},     {"hi", SystemLanguage::Hindi},
      {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
      {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},     {"ms", SystemLanguage::Malay},
      {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
      {"es", SystemLanguage::Spanish},   {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
      {"vi", SystemLanguage::Vietnamese},
  };
  for (auto& [code, value] : table)
    if (lang == code) return value;
  return SystemLanguage::Unknown;
}

DeviceInfo detectDeviceInfo() {
  DeviceInfo d;
  d.model = firstLine("/sys/devices/virtual/dmi/id/product_name");
  // Some boards ship with this placeholder in the DMI field, so it counts as no name.
  if (d.model.empty() || d.model == "To be filled by O.E.M.") d.model = "Desktop";
  utsname u{};
  bool haveUname = ::uname(&u) == 0;
  d.osName = osReleaseField("NAME");
  if (d.osName.empty()) d.osName = haveUname ? u.sysname : "Linux";
  d.osVersion = osReleaseField("VERSION_ID");
  // The kernel release stands in for a distribution version, as rolling distributions may have no
  // VERSION_ID.
  if (d.osVersion.empty() && haveUname) d.osVersion = u.release;

  // $LANGUAGE is a colon-separated preference list; its first entry counts.
  d.language = SystemLanguage::English;  // no locale set at all
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // An empty variable counts as unset, so the search moves on.
    if (!v || !*v) continue;
    std::string value = v;
    value = value.substr(0, value.find(':'));
    // Handled here because languageFromLocale() would turn "C" or "C.UTF-8" into Unknown.
    if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) {
      d.language = SystemLanguage::English;
      break;
    }
    // The first variable with a value decides, even when its language is not in the table and the
    // result is Unknown.
    d.language = languageFromLocale(value);
    break;
  }

  const Settings& s = settings();
  d.appVersion = s.appVersion;
  d.packageId = s.packageId;
  return d;
}

const DeviceInfo& deviceInfo() {
  auto& slot = g_device.get();
  // The app version and id are copied at this point, so settings changed later do not show up in
  // the cached record.
  if (!slot) slot = std::make_shared<DeviceInfo>(detectDeviceInfo());
  return *slot;
}

// Replaces the whole record; references obtained earlier from deviceInfo() should not be kept
// across this call.
void setDeviceInfo(DeviceInfo info) { g_device = std::make_shared<DeviceInfo>(std::move(info)); }

}  // namespace engine
