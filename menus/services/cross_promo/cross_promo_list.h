#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device_info.h"

// The cross-promotion list file: a count N, then per game its display name,
// its store package id and its video's file name, one per line (CR, LF or
// CR LF; empty lines do not count).
struct CrossPromoList {
  std::vector<std::string> lines;  // the non-empty lines
  bool hasGames = false;           // the first line is a count
  bool complete = false;           // every announced game was read
  // Per game, in file order; the four always have one entry per game.
  std::vector<std::string> names;
  std::vector<std::string> androidAppBundleID;
  std::vector<std::string> videoClipRemoteURL;
  std::vector<std::string> videoClipLocalURL;
  // Why games were dropped or reading stopped, for the log.
  std::vector<std::string> problems;
};

// Reads a downloaded list. Video names are taken only as bare file names
// inside videoFolder, and package ids only in the store's form (or empty);
// a game with either refused is dropped from all four lists. A package line
// of blanks is an empty id: a game without a store page. A file shorter
// than its count keeps the whole games before the missing line.
CrossPromoList parseCrossPromoList(std::string_view body, std::string_view videoBaseUrl,
                                   const std::filesystem::path& videoFolder);

// Letters, digits and '_' in dot-separated parts, each starting with a
// letter, at least two parts ("com.example.game").
bool isStorePackageId(std::string_view id);

// The list file's suffix for the device's system language ("_EN.txt", ...;
// ".txt" for the others, the simplified and traditional Chinese values too).
std::string_view crossPromoListSuffix(engine::SystemLanguage language);
