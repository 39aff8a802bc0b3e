#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The game's languages. The name is sent in analytics events; its lower-cased
// form names the language files ("strings_en.json").
enum class Language : int {
  EN = 0, TR = 1, ES = 2, PT = 3, DE = 4, FR = 5, IT = 6, RU = 7, CNS = 8, VN = 9,
  CNT = 10, KR = 11, PL = 12, JP = 13, TH = 14, HI = 15, IN = 16, MS = 17, AR = 18, CZ = 19,
};

inline constexpr int kLanguageCount = 20;

inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "EN", "TR", "ES", "PT", "DE", "FR", "IT", "RU", "CNS", "VN",
    "CNT", "KR", "PL", "JP", "TH", "HI", "IN", "MS", "AR", "CZ"};

constexpr std::string_view languageName(Language l) {
  auto i = static_cast<int>(l);
  return i >= 0 && i < kLanguageCount ? kLanguageNames[static_cast<size_t>(i)] : std::string_view{};
}

constexpr bool isLanguageValue(int v) { return v >= 0 && v < kLanguageCount; }

constexpr std::optional<Language> parseLanguage(std::string_view name) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguageNames[static_cast<size_t>(i)] == name) return static_cast<Language>(i);
  return std::nullopt;
}

// The lower-cased name ("cns"); plain ASCII, so culture plays no part.
inline std::string languageFileCode(Language l) {
  std::string s(languageName(l));
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}
