#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's language as the platform reports it. Chinese comes in three
// values: the generic one and the simplified and traditional scripts.
enum class SystemLanguage {
  Unknown,
  English,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  French,
  German,
  Hindi,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Malay,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Turkish,
  Vietnamese,
};

std::string_view toString(SystemLanguage l);

struct DeviceInfo {
  std::string model;
  std::string osName;
  std::string osVersion;
  std::string appVersion;
  std::string packageId;
  SystemLanguage language = SystemLanguage::Unknown;
};

// A POSIX locale name ("zh_TW.UTF-8", "pt_BR", "de") or a language tag
// ("zh-Hant") as a system language.
SystemLanguage languageFromLocale(std::string_view locale);

// What this machine says: DMI product name, os-release, $LANGUAGE /
// $LC_ALL / $LC_MESSAGES / $LANG; the app's version and id from settings.
DeviceInfo detectDeviceInfo();

// The device of the current context (detected on first use, or set).
const DeviceInfo& deviceInfo();
void setDeviceInfo(DeviceInfo info);

}  // namespace engine
