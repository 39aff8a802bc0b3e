#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager/game_manager.h"
#include "core/game_manager/story.h"
#include "core/localization/language.h"
#include "engine/event/event.h"

namespace engine {
class Label;
}

// The localisation store of the context: the current language, its texts
// by key and every story's level list, read from "strings_xx.json" and
// "levels_xx.json" in the root of the app's data folder, and text setting
// with the language's font (Arabic shaped line by line).
//
// A language file that is missing or malformed is logged and the texts and
// lists in force stay (English ones at the first start); a language is only
// taken, and stored, once both of its files have loaded.
struct Strings {
  // The current language: the cached one, else the stored "lang" (a stored
  // CNS reads as EN; a value that names no language is ignored), else the
  // device's language (those without texts of their own read as EN).
  static Language curLang();
  // Loads the language's files; on success caches and stores it, keeps the
  // current level inside the new lists and raises OnLanguageChanged.
  // Returns false (the language unchanged) when its files failed.
  static bool curLang(Language value);

  // The texts; the first read loads the files.
  static const std::map<std::string, std::string, std::less<>>& cur();
  // The level numbers of each story in play order; the first read loads the files.
  static const std::map<Story, std::vector<int>>& levels();
  // Whether the data files have been read once.
  static bool dataReaderInited();
  static engine::Event<>& OnLanguageChanged();

  // Reloads both files of the current language.
  static void Init();

  static std::string CurStringFileName();
  static std::string CurLevelFileName();
  static std::string StringFileName(Language l);
  static std::string LevelFileName(Language l);

  // The game manager's fonts per language (empty without one).
  static const std::map<Language, std::string>& fontsBold();
  static const std::map<Language, std::string>& fontsRegular();
  static const std::map<std::string, FontMaterial>& fontMaps();

  // Sets text into the label with the current language's font of the
  // label's family (bold when its font is one of the bold fonts).
  static void SetText(engine::Label& textField, std::string_view text);
  // The same font choice, the text set as it stands (never shaped): numbers
  // the player typed or counted show as plain digits in every language.
  static void SetPlainText(engine::Label& textField, std::string_view text);
  // Lays text out in the label, then shows each laid-out line shaped on its
  // own, one per line, with word wrap off; rich-text tags (links, colours,
  // sizes) stay around the characters they marked.
  static void FixArabText(engine::Label& textField, std::string_view text);

  // Upper-cased for display: culture-invariant, after 'i' becomes 'İ' in
  // Turkish.
  static std::string DisplayUpper(std::string_view text);
  static std::string DisplayUpper(std::string_view text, Language lang);
};
