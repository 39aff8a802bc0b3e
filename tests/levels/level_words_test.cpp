// Words a level shows beside its question are the player's language too: a
// caption that reads the same in English and in another language, and is
// not (part of) a text of that language's file, is listed. Words that are
// the puzzle in every language come from the language files too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/localization/language.h"
#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "level_fixture.h"
#include "tests/support/scene_names.h"
#include "tests/support/screen_text.h"

namespace level_words_test {

using scene_names::levelScenes;
using level_test::LevelTest;

// A word of two letters or more (a lone letter or a number is a symbol).
bool hasWord(const std::string& text) {
  int run = 0;
  for (char32_t c : engine::decodeUtf8(text)) {
    bool letter = c < 0x80 ? std::isalpha(static_cast<int>(c)) != 0 : c >= 0xC0 && c < 0x2000;
    run = letter ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

// The caption is (a word group of) one of the language's texts, as written
// or upper-cased for display.
bool fromLanguageFile(const std::string& text) {
  auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  auto within = [&](const std::string& value) {
    for (auto at = value.find(text); at != std::string::npos; at = value.find(text, at + 1)) {
      bool before = at > 0 && isLetter(value[at - 1]);
      bool after = at + text.size() < value.size() && isLetter(value[at + text.size()]);
      if (!before && !after) return true;
    }
    return false;
  };
  for (const auto& [key, value] : Strings::cur())
    if (within(value) || within(Strings::DisplayUpper(value))) return true;
  return false;
}

std::string path(const engine::GameObject& g) { return g.parent() ? path(*g.parent()) + "/" + g.name() : g.name(); }

// The shown captions of the level's own objects (the question aside), by path.
std::map<std::string, std::string> captions(LevelTest& t) {
  std::map<std::string, std::string> out;
  engine::GameObject& level = t.object("Canvas/Level");
  engine::GameObject& question = t.object("Canvas/Level/Question");
  for (engine::Label* label : level.getComponentsInChildren<engine::Label>()) {
    if (screen_text::under(label->gameObject(), question) || !hasWord(label->text())) continue;
    out[path(label->gameObject())] = label->text();
  }
  return out;
}

TEST_F(LevelTest, EveryWordALevelShowsIsInThePlayersLanguage) {
  std::map<std::string, std::map<std::string, std::string>> english;
  for (const std::string& scene : levelScenes()) {
    game.loadScene(scene);
    game.frames(1);
    english[scene] = captions(*this);
  }
  // scene -> caption -> the languages it stays English in
  std::map<std::string, std::map<std::string, std::vector<std::string>>> untranslated;
  for (int i = 1; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    ASSERT_TRUE(Strings::curLang(language));
    for (const auto& [scene, texts] : english) {
      if (texts.empty()) continue;
      game.loadScene(scene);
      game.frames(1);
      auto shown = captions(*this);
      for (const auto& [where, text] : texts) {
        if (auto it = shown.find(where); it != shown.end() && it->second == text && !fromLanguageFile(text))
          untranslated[scene][text].push_back(std::string(languageName(language)));
      }
    }
  }
  Strings::curLang(Language::EN);
  for (const auto& [scene, texts] : untranslated)
    for (const auto& [text, languages] : texts) {
      std::string in;
      for (const auto& l : languages) in += (in.empty() ? "" : " ") + l;
      ADD_FAILURE() << scene << ": '" << text << "' stays English in " << in;
    }
}

}  // namespace level_words_test
