// Upper-casing for display, with ICU's full case mapping (ß to SS, the
// Vietnamese and Cyrillic letters) in the root locale.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/localization/strings.h"

std::string Strings::DisplayUpper(std::string_view text) { return DisplayUpper(text, curLang()); }

std::string Strings::DisplayUpper(std::string_view text, Language lang) {
  std::string source(text);
  if (lang == Language::TR) {
    // The dotted small i keeps its dot; the root locale would drop it.
    std::string dotted;
    dotted.reserve(source.size() + 8);
    for (char c : source) {
      if (c == 'i')
        dotted += "\xC4\xB0";  // U+0130
      else
        dotted += c;
    }
    source = std::move(dotted);
  }
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(source.data(), static_cast<int32_t>(source.size())));
  u.toUpper(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}
