/*
 * Turns an item type and a key into display text and writes it into the label on the same object.
 * Start fills the label once and then subscribes SetText to the language change event. SetText
 * passes the label's present text to BuildText, which looks keys up in the Strings store and asks
 * the GameManager for the level where one is needed. An empty optional handed back along this path
 * means that the label is not touched.
 */
#include "core/localization/localize_me.h"

#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"

engine::ContextStatic<bool> LocalizeMe::storeInitialized{false};

namespace {

constexpr std::string_view kStoreLoadingText = "Loading...";

// The pointer leads into the map that a language change refills, so callers use or copy the text
// at once and do not keep the pointer.
const std::string* findText(std::string_view key) {
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  return it == texts.end() ? nullptr : &it->second;
}

}  // namespace

// Works in one pass from left to right: "{{{0}}}" with "5" gives "{5}", as "{{" yields a brace,
// "{0}" the argument and "}}" the other brace. The argument is appended without being scanned, so
// braces inside it stay as they are.
std::optional<std::string> formatWithOne(std::string_view format, std::string_view arg) {
  std::string out;
  out.reserve(format.size() + arg.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{') {
      // substr stops at the end of the string, so a brace in last place matches neither form and
      // the format is refused without reading past the end.
      if (format.substr(i, 2) == "{{") {
        out += '{';
        ++i;
      } else if (format.substr(i, 3) == "{0}") {
        out += arg;
        // Together with the loop's own step this passes the three characters of "{0}".
        i += 2;
      } else {
        return std::nullopt;
      }
    } else if (c == '}') {
      if (format.substr(i, 2) != "}}") return std::nullopt;
      out += '}';
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

void LocalizeMe::Start() {
  SetText();
  Strings::OnLanguageChanged().addListener(this, &LocalizeMe::SetText);
}

// The lambdas log their own failures and return an empty optional, so the cases below only pass it
// on.
std::optional<std::string> LocalizeMe::BuildText(std::string_view current) const {
  auto text = [&](std::string_view key) -> std::optional<std::string> {
    if (const std::string* t = findText(key)) return *t;
    engine::logError("'{}': no text \"{}\" in {}; the field keeps its text", name(), key, Strings::CurStringFileName());
    return std::nullopt;
  };
  auto formatted = [&](std::string_view format, std::string_view arg) -> std::optional<std::string> {
    auto out = formatWithOne(format, arg);
    if (!out) engine::logError("'{}': \"{}\" is not a format with one argument; the field keeps its text", name(), format);
    return out;
  };
  GameManager* gm = GameManager::instance();
  auto levelText = [&](std::string_view prefix) -> std::optional<std::string> {
    if (!gm) {
      engine::logError("'{}': no GameManager, so no level to show \"{}\" of", name(), prefix);
      return std::nullopt;
    }
    return text(std::string(prefix) + gm->levelOnShow());
  };
  auto upper = [](std::optional<std::string> t) {
    if (t) t = Strings::DisplayUpper(*t);
    return t;
  };

  switch (itemType) {
    case ItemType::title: {
      if (!gm) {
        engine::logError("'{}': no GameManager, so no level index for the title", name());
        return std::nullopt;
      }
      // The format is itself a translated text: "Level {0}" at level index 7 becomes "Level 7".
      auto format = text("level_title");
      return format ? formatted(*format, std::to_string(gm->currentLevel())) : std::nullopt;
    }
    case ItemType::question: return levelText("question_");
    case ItemType::hint: return upper(levelText("tip1_"));
    case ItemType::hint2: return upper(levelText("tip2_"));
    case ItemType::endText: {
      auto t = levelText("endText_");
      // Upper-casing would break the link tags.
      if (t && t->find("<link=") == std::string::npos) t = Strings::DisplayUpper(*t);
      return t;
    }
    case ItemType::customWithLevel: {
      if (!gm) {
        engine::logError("'{}': no GameManager, so no level for \"{}\"", name(), customKey);
        return std::nullopt;
      }
      return formatted(customKey, gm->levelOnShow());
    }
    // Uses findText directly and not the text lambda, so a missing key keeps the label's text
    // without an error in the log.
    case ItemType::custom: {
      const std::string* t = findText(customKey);
      return t ? std::optional<std::string>(*t) : std::nullopt;
    }
    case ItemType::customWithOneSpecial: {
      const std::string* t = findText(customKey);
      return t ? formatted(*t, specialText1) : std::nullopt;
    }
    case ItemType::shopLoading:
      // Once the store is ready, only a label that still reads exactly the loading text is
      // written. Any other text is kept, so a later language change does not put the loading text
      // over it.
      if (storeInitialized.get() && current != kStoreLoadingText) return std::nullopt;
      return text("shop_loading");
    // Handing the label its own text back makes SetText go on to Strings::SetText, which is what
    // applies the font.
    case ItemType::fontOnly: return std::string(current);
  }
  // Reached when itemType holds a number that no case names.
  return std::nullopt;
}

void LocalizeMe::SetText() {
  auto* label = getComponent<engine::Label>();
  if (!label) {
    engine::logError("'{}': LocalizeMe without a label on its object", name());
    return;
  }
  // An empty string counts as a text and clears the label; only an empty optional leaves it alone.
  if (auto t = BuildText(label->text())) Strings::SetText(*label, *t);
}
