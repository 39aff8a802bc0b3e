/*
 * Keeps one state per context with the current language, its texts and its level lists, and writes
 * texts into labels with a matching font. Both files of a language are parsed completely before
 * apply moves them into the state, so a failed load leaves the earlier data whole. The readers cur
 * and levels load on first use through Init, while a switch goes through the curLang setter, which
 * ends by raising the change event. Label text takes its language from curLang and its fonts from
 * the GameManager.
 */
#include "core/localization/strings.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/prefs/store.h"
#include "engine/text/arabic.h"
#include "engine/text/label.h"

namespace {

using TextMap = std::map<std::string, std::string, std::less<>>;
using LevelMap = std::map<Story, std::vector<int>>;

constexpr const char* kLangKey = "lang";

struct StringsState {
  LevelMap levels;
  TextMap cur;
  // Set when a load is attempted, even if it then fails, so that cur and levels do not try
  // unreadable files again at every call.
  bool dataReaderInited = false;
  // Some language's files are in force.
  bool loaded = false;
  // Empty until the getter, or a successful switch, settles the language.
  std::optional<Language> curLang;
  engine::Event<> onLanguageChanged;
};

engine::ContextStatic<StringsState> g_state;

StringsState& state() { return g_state.get(); }

struct LanguageData {
  TextMap texts;
  LevelMap levels;
};

// One value that is not a string rejects the whole file; an empty JSON object is accepted and
// gives an empty map.
engine::Result<TextMap> parseTexts(const std::string& file) {
  auto text = engine::readAppDataText(file);
  if (!text) return engine::Result<TextMap>::failure(text.error());
  auto json = engine::parseJson(*text, file);
  if (!json) return engine::Result<TextMap>::failure(json.error());
  if (!json->is_object()) return engine::Result<TextMap>::failure(fmt::format("{}: not a JSON object", file));
  TextMap out;
  for (auto it = json->begin(); it != json->end(); ++it) {
    if (!it->is_string())
      return engine::Result<TextMap>::failure(
          fmt::format("{}: text \"{}\" is {}, not a string", file, it.key(), engine::jsonTypeName(*it)));
    out.emplace(it.key(), it->get<std::string>());
  }
  return out;
}

// Tolerates an unknown story name, whose value is skipped unchecked, but a wrong value under a
// known story rejects the whole file.
engine::Result<LevelMap> parseLevels(const std::string& file) {
  auto text = engine::readAppDataText(file);
  if (!text) return engine::Result<LevelMap>::failure(text.error());
  auto json = engine::parseJson(*text, file);
  if (!json) return engine::Result<LevelMap>::failure(json.error());
  if (!json->is_object()) return engine::Result<LevelMap>::failure(fmt::format("{}: not a JSON object", file));
  LevelMap out;
  for (auto it = json->begin(); it != json->end(); ++it) {
    auto story = parseStory(it.key());
    if (!story) {
      engine::logWarning("{}: \"{}\" names no story; left out", file, it.key());
      continue;
    }
    if (!it->is_array())
      return engine::Result<LevelMap>::failure(fmt::format("{}: \"{}\" is not an array", file, it.key()));
    std::vector<int> list;
    for (const auto& n : *it) {
      // The range is tested on the 64-bit value, before the cast to int: 2147483648 is refused
      // here and does not turn into another level number.
      if (!n.is_number_integer() || n.get<std::int64_t>() < INT32_MIN || n.get<std::int64_t>() > INT32_MAX)
        return engine::Result<LevelMap>::failure(
            fmt::format("{}: \"{}\" holds {}, not a level number", file, it.key(), n.dump()));
      list.push_back(static_cast<int>(n.get<std::int64_t>()));
    }
    out[*story] = std::move(list);
  }
  return out;
}

// Both files of a language, or nothing (logged).
std::optional<LanguageData> loadLanguage(Language l) {
  auto texts = parseTexts(Strings::StringFileName(l));
  if (!texts) {
    engine::logError("language {}: {}", languageName(l), texts.error());
    return std::nullopt;
  }
  auto levels = parseLevels(Strings::LevelFileName(l));
  if (!levels) {
    engine::logError("language {}: {}", languageName(l), levels.error());
    return std::nullopt;
  }
  return LanguageData{std::move(texts).value(), std::move(levels).value()};
}

// Leaves curLang alone; the caller has to make it name the language that the data belongs to.
void apply(StringsState& s, LanguageData&& data) {
  s.cur = std::move(data.texts);
  s.levels = std::move(data.levels);
  s.loaded = true;
}

// No case yields CNS, in line with the getter, which does not restore a stored CNS either.
// Whatever has no case reads as EN.
Language fromSystem(engine::SystemLanguage l) {
  using S = engine::SystemLanguage;
  switch (l) {
    case S::Arabic: return Language::AR;
    case S::Czech: return Language::CZ;
    case S::French: return Language::FR;
    case S::German: return Language::DE;
    case S::Indonesian: return Language::IN;
    case S::Italian: return Language::IT;
    case S::Japanese: return Language::JP;
    case S::Korean: return Language::KR;
    case S::Polish: return Language::PL;
    case S::Portuguese: return Language::PT;
    case S::Russian: return Language::RU;
    case S::Spanish: return Language::ES;
    case S::Thai: return Language::TH;
    case S::Turkish: return Language::TR;
    case S::Vietnamese: return Language::VN;
    case S::ChineseTraditional: return Language::CNT;
    default: return Language::EN;
  }
}

// Lets the font getters return a reference when there is no GameManager. The static lives until
// the program ends, with one object per map type.
template <class Map>
const Map& emptyMap() {
  static const Map empty;
  return empty;
}

}  // namespace

// Each path stores its result in the state, so preferences and device are asked only while nothing
// is cached. Working out the language neither loads its files nor writes the preference.
Language Strings::curLang() {
  StringsState& s = state();
  if (s.curLang) return *s.curLang;
  auto& p = engine::preferences();
  if (p.hasKey(kLangKey)) {
    int v = p.getInt(kLangKey, -1);
    if (isLanguageValue(v)) {
      auto l = static_cast<Language>(v);
      // Simplified Chinese is kept for the running game only.
      s.curLang = l == Language::CNS ? Language::EN : l;
      return *s.curLang;
    }
    engine::logWarning("stored language {} names no language; ignored", p.getString(kLangKey, std::to_string(v)));
  }
  s.curLang = fromSystem(engine::deviceInfo().language);
  return *s.curLang;
}

// Loads first and changes the state only on success, so a failure leaves language, texts and
// preference as they were. Choosing the language already in use is no shortcut: its files are read
// again and the event is raised.
bool Strings::curLang(Language value) {
  if (!isLanguageValue(static_cast<int>(value))) {
    engine::logError("language value {} is not a language; kept {}", static_cast<int>(value), languageName(curLang()));
    return false;
  }
  auto data = loadLanguage(value);
  if (!data) {
    engine::logError("kept language {}", languageName(curLang()));
    return false;
  }
  StringsState& s = state();
  s.curLang = value;
  // Keeps the next cur or levels call from running Init over the data just loaded, in case the
  // switch comes before any read.
  s.dataReaderInited = true;
  apply(s, std::move(*data));
  engine::preferences().setInt(kLangKey, static_cast<int>(value));
  // Runs after apply because it needs the new level lists, and before the event because listeners
  // such as LocalizeMe ask the GameManager for the level while they rebuild their text.
  if (GameManager* gm = GameManager::instance()) gm->InitLevelList();
  s.onLanguageChanged.invoke();
  return true;
}

// Tries the current language, then settles for texts already in force, and only when there are
// none tries English. That last step changes just the cached language: the preference is not
// written, so a stored choice is tried again at the next start. No change event is raised here.
void Strings::Init() {
  StringsState& s = state();
  s.dataReaderInited = true;
  Language lang = curLang();
  if (auto data = loadLanguage(lang)) {
    apply(s, std::move(*data));
    return;
  }
  if (s.loaded) {
    engine::logError("kept the texts in force");
    return;
  }
  // If English was the language that just failed, a second try would only read the same files
  // again.
  if (lang != Language::EN) {
    if (auto en = loadLanguage(Language::EN)) {
      engine::logError("showing English instead of {}", languageName(lang));
      s.curLang = Language::EN;
      apply(s, std::move(*en));
      return;
    }
  }
  engine::logError("no language files could be read; texts and level lists are empty");
}

// A language change assigns into the same map object, so the returned reference stays usable, but
// pointers and iterators to single texts do not survive it.
const std::map<std::string, std::string, std::less<>>& Strings::cur() {
  if (!state().dataReaderInited) Init();
  return state().cur;
}

const std::map<Story, std::vector<int>>& Strings::levels() {
  if (!state().dataReaderInited) Init();
  return state().levels;
}

bool Strings::dataReaderInited() { return state().dataReaderInited; }

engine::Event<>& Strings::OnLanguageChanged() { return state().onLanguageChanged; }

std::string Strings::StringFileName(Language l) { return fmt::format("strings_{}.json", languageFileCode(l)); }
std::string Strings::LevelFileName(Language l) { return fmt::format("levels_{}.json", languageFileCode(l)); }
std::string Strings::CurStringFileName() { return StringFileName(curLang()); }
std::string Strings::CurLevelFileName() { return LevelFileName(curLang()); }

const std::map<Language, std::string>& Strings::fontsBold() {
  GameManager* gm = GameManager::instance();
  return gm ? gm->fontsBold : emptyMap<std::map<Language, std::string>>();
}

const std::map<Language, std::string>& Strings::fontsRegular() {
  GameManager* gm = GameManager::instance();
  return gm ? gm->fontsregular : emptyMap<std::map<Language, std::string>>();
}

const std::map<std::string, FontMaterial>& Strings::fontMaps() {
  GameManager* gm = GameManager::instance();
  return gm ? gm->fontMaps : emptyMap<std::map<std::string, FontMaterial>>();
}

namespace {

// The current language's font of the label's family, as SetText picks it.
void applyFont(engine::Label& textField, Language lang) {
  // The label's present font decides the family: if it equals any language's bold font the label
  // counts as bold, otherwise as regular.
  const auto& bold = Strings::fontsBold();
  bool isBold = false;
  for (const auto& [l, font] : bold)
    if (font == textField.font()) isBold = true;
  const auto& family = isBold ? bold : Strings::fontsRegular();
  auto it = family.find(lang);
  if (it == family.end()) {
    engine::logWarning("no {} font for {}; '{}' keeps its font", isBold ? "bold" : "regular", languageName(lang),
                       textField.name());
  } else {
    const std::string& font = it->second;
    const auto& maps = Strings::fontMaps();
    // A font listed in fontMaps is replaced by the mapped font plus the bold style: with an entry
    // from A to B, a label due to get A gets B in bold.
    if (auto m = maps.find(font); m != maps.end()) {
      textField.setFont(m->second.font);
      textField.setBold(true);
    } else if (textField.font() != font) {
      textField.setFont(font);
    }
  }
}

}  // namespace

void Strings::SetText(engine::Label& textField, std::string_view text) {
  Language lang = curLang();
  // The font goes in before the text because FixArabText lays the text out, and where lines break
  // depends on the font's widths.
  applyFont(textField, lang);
  if (lang == Language::AR)
    FixArabText(textField, text);
  else
    textField.setText(std::string(text));
}

// Differs from SetText only for AR, where it skips the shaping.
void Strings::SetPlainText(engine::Label& textField, std::string_view text) {
  applyFont(textField, curLang());
  textField.setText(std::string(text));
}

// Sets the text twice: first unshaped, so that the layout can tell where its lines break, then
// shaped according to those lines.
void Strings::FixArabText(engine::Label& textField, std::string_view text) {
  textField.setText(std::string(text));
  // Shaped between the tags, which stay on the characters they marked.
  const engine::TextLayout& layout = textField.forceLayout();
  std::string shaped = textField.richText()
                           ? engine::shapeArabicRichLines(layout, textField.parsedText(), textField.baseStyle())
                           : engine::shapeArabicLines(layout);
  // Wrapping goes off only after the layout has been used. The line breaks are now part of the
  // shaped text, and wrapping it again could break the lines in other places.
  textField.setWordWrap(false);
  textField.setText(std::move(shaped));
}
