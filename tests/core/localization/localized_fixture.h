/*
 * Gives the localisation tests small language files, a hub and a label to work on. SetUp writes
 * the files and points the data folder at them, hubAt loads a language and sets the level, and
 * sceneLabel makes the label a component will write to. The files must be in place before the
 * first read of the strings, so SetUp does this ahead of the test body.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "tests/core/core_fixture.h"

namespace core_test {

// Language files of the localised components' tests, written per test so
// that each text a case reads stands here.
class LocalizedTest : public CoreTest {
 protected:
  // Shared by all four languages, so a language change never moves the level here. Index 1 is
  // level 12 and index 7 is level 18.
  static constexpr const char* kLevels = R"({"Joe": [0, 12, 13, 14, 15, 16, 17, 18, 999]})";

  void SetUp() override {
    appData = tmp.path() / "app";
    std::filesystem::create_directories(appData);
    engine::setDataFolders({appData, tmp.path()});
    // Gaps in the files are part of the tests: no file has a question or tip for Joe13, and the
    // {1} of bad_format is an argument that formatWithOne refuses.
    write("strings_en.json", R"({
      "level_title": "LEVEL {0}",
      "question_Joe12": "Which one is heavier?",
      "tip1_Joe12": "think big",
      "tip2_Joe12": "look inside",
      "endText_Joe12": "it is the iron",
      "endText_Joe13": "tap <link=\"more\">here</link> for more",
      "menu_play": "Play",
      "coins_left": "{0} coins left",
      "bad_format": "{1} coins",
      "shop_loading": "Loading"
    })");
    write("strings_tr.json", R"({
      "level_title": "BÖLÜM {0}",
      "question_Joe12": "Hangisi daha ağır?",
      "tip1_Joe12": "içine bak",
      "tip2_Joe12": "dikkatli ol",
      "endText_Joe12": "bu demir",
      "endText_Joe13": "daha fazlası için <link=\"more\">buraya</link> dokun",
      "menu_play": "Oyna",
      "coins_left": "{0} jeton kaldı",
      "shop_loading": "Yükleniyor"
    })");
    write("strings_ar.json", R"({ "level_title": "المستوى {0}" })");
    write("strings_de.json", R"({ "level_title": "LEVEL {0}" })");
    for (const char* code : {"en", "tr", "ar", "de"}) write(std::string("levels_") + code + ".json", kLevels);
  }

  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(appData / name) << text; }

  // A hub in Joe at the level index, in the language, with a regular font
  // per language.
  GameManager& hubAt(Language lang, int levelIndex) {
    GameManager& gm = makeGameManager();
    gm.fontsregular = {{Language::EN, "En Regular"}, {Language::TR, "Tr Regular"}, {Language::AR, "Ar Regular"},
                       {Language::DE, "De Regular"}};
    gm.currentStory = Story::Joe;
    // Comes before the level is set, since a language change can lower the level to fit the new
    // list. EXPECT is used because a fatal assertion cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(Strings::curLang(lang));
    gm.currentLevel(levelIndex);
    return gm;
  }

  // A label reading text in the scene's own font.
  engine::Label& sceneLabel(engine::GameObject& g, const std::string& text) {
    auto& label = g.addComponent<engine::Label>();
    // No font map in hubAt holds this name, so a label that still has it got no language font.
    label.setFont("Scene Font");
    label.setText(text);
    return label;
  }

  std::filesystem::path appData;
};

}  // namespace core_test
