/*
 * Turns the text of a downloaded game list into four parallel lists, and gives the file suffix
 * that belongs to a language. The text is cut into lines, the first is read as the count, and each
 * game then takes the next three. A game is checked in full before it is added, so a refused one
 * leaves only an entry in problems. Nothing is fetched or logged here; the reasons go back to the
 * caller.
 */
#include "menus/services/cross_promo/cross_promo_list.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/platform/files.h"

namespace {

std::string_view trimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal int with optional blanks around it and an optional sign.
bool parseCount(std::string_view s, int& out) {
  s = trimBlanks(s);
  // from_chars accepts a minus sign but no plus, so the plus is taken off by hand.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be used up: "12 games" stops at the blank and is refused, as is a number
  // too large for an int.
  return ec == std::errc() && end == s.data() + s.size();
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The name as it goes into an address: everything but the unreserved
// characters percent-encoded, so that a '?' or '#' stays part of the name.
std::string encodeName(std::string_view name) {
  std::string out;
  // Bytes are taken unsigned, so one above 127 gives two hex digits and not a negative number. "my
  // clip#1.mp4" becomes "my%20clip%231.mp4".
  for (unsigned char c : name) {
    if (isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '-' || c == '.' || c == '_' || c == '~')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

}  // namespace

bool isStorePackageId(std::string_view id) {
  int parts = 0;
  std::size_t i = 0;
  // The bound includes id.size(), so that the empty part after a final dot is still looked at:
  // "com." comes round again with i = 4 and is refused.
  while (i <= id.size()) {
    std::size_t dot = id.find('.', i);
    std::string_view part = id.substr(i, dot == std::string_view::npos ? std::string_view::npos : dot - i);
    if (part.empty() || !isLetter(part.front())) return false;
    for (char c : part)
      if (!isLetter(c) && !isDigit(c) && c != '_') return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    i = dot + 1;
  }
  return parts >= 2;
}

CrossPromoList parseCrossPromoList(std::string_view body, std::string_view videoBaseUrl,
                                   const std::filesystem::path& videoFolder) {
  CrossPromoList list;
  std::size_t start = 0;
  while (start <= body.size()) {
    // CR and LF each end a line. In "2\r\nA" the "2" ends at 1, the LF at 2 leaves an empty piece
    // that is skipped, and "A" starts at 3.
    std::size_t end = body.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = body.size();
    if (end > start) list.lines.emplace_back(body.substr(start, end - start));
    start = end + 1;
  }

  int count = 0;
  if (list.lines.empty() || !parseCount(list.lines.front(), count)) {
    list.problems.push_back(list.lines.empty() ? "the list is empty"
                                               : fmt::format("the first line \"{}\" is not a count", list.lines.front()));
    return list;
  }
  list.hasGames = true;
  list.complete = true;
  for (int k = 1; k <= count; ++k) {
    // Game 1 takes lines[1] to lines[3], game 2 lines[4] to lines[6]. With a count of 2 but only 6
    // lines, first is 4 and 4 + 2 reaches the size, so game 1 is kept and reading stops. This also
    // ends the loop early under a huge count.
    std::size_t first = 3 * static_cast<std::size_t>(k) - 2;  // 0-based index of line 3k - 1
    if (first + 2 >= list.lines.size()) {
      list.complete = false;
      list.problems.push_back(fmt::format("the list announces {} games but ends in game {}", count, k));
      break;
    }
    const std::string& name = list.lines[first];
    // Empty lines are dropped, so a game without a store page has a blank one.
    std::string package(trimBlanks(list.lines[first + 1]));
    const std::string& video = list.lines[first + 2];
    if (!package.empty() && !isStorePackageId(package)) {
      list.problems.push_back(fmt::format("game {} (\"{}\") dropped: \"{}\" is not a store package id", k, name, package));
      continue;
    }
    auto local = engine::joinBareFileName(videoFolder, video);
    if (!local) {
      list.problems.push_back(fmt::format("game {} (\"{}\") dropped: {}", k, name, local.error()));
      continue;
    }
    // These four additions must stay together and after the last check, because the views use one
    // index for all the lists.
    list.names.push_back(name);
    list.androidAppBundleID.push_back(package);
    // Only the address is encoded; the local path keeps the name as listed.
    list.videoClipRemoteURL.push_back(std::string(videoBaseUrl) + encodeName(video));
    list.videoClipLocalURL.push_back(local->string());
  }
  return list;
}

std::string_view crossPromoListSuffix(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::English: return "_EN.txt";
    case L::Arabic: return "_AR.txt";
    case L::German: return "_DE.txt";
    case L::Spanish: return "_ES.txt";
    case L::French: return "_FR.txt";
    case L::Indonesian: return "_ID.txt";
    case L::Italian: return "_IT.txt";
    case L::Japanese: return "_JP.txt";
    case L::Korean: return "_KR.txt";
    case L::Polish: return "_PL.txt";
    case L::Portuguese: return "_PT.txt";
    case L::Russian: return "_RU.txt";
    case L::Thai: return "_TH.txt";
    case L::Turkish: return "_TR.txt";
    case L::Vietnamese: return "_VN.txt";
    case L::Chinese: return "_CN.txt";
    default: return ".txt";
  }
}
