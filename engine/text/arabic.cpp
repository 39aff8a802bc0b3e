#include "engine/text/arabic.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr char32_t kFiller = 0xFEFF;

// Shapes and reorders one line; order, when given, receives for each
// character of the result the logical index it came from.
std::u32string shapeOne(std::u32string_view logical, std::vector<int>* order = nullptr) {
  std::u32string out;
  auto identity = [&] {
    if (order) {
      order->resize(logical.size());
      for (std::size_t i = 0; i < logical.size(); ++i) (*order)[i] = static_cast<int>(i);
    }
    return std::u32string(logical);
  };
  if (order) order->clear();
  if (logical.empty()) return out;
  const auto len = static_cast<FriBidiStrIndex>(logical.size());
  std::vector<FriBidiChar> str(logical.begin(), logical.end());
  std::vector<FriBidiCharType> types(str.size());
  std::vector<FriBidiBracketType> brackets(str.size());
  std::vector<FriBidiLevel> levels(str.size());
  std::vector<FriBidiArabicProp> joining(str.size());

  fribidi_get_bidi_types(str.data(), len, types.data());
  fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
  // The texts are Arabic: the paragraph runs right to left whatever its
  // first letter is.
  FriBidiParType base = FRIBIDI_PAR_RTL;
  FriBidiLevel maxLevel =
      fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data());
  if (maxLevel == 0) return identity();  // the library refused the text

  fribidi_get_joining_types(str.data(), len, joining.data());
  fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  fribidi_shape(flags, levels.data(), len, joining.data(), str.data());
  std::vector<FriBidiStrIndex> map(str.size());
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
  if (fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), str.data(), map.data()) == 0)
    return identity();

  out.reserve(str.size());
  for (std::size_t i = 0; i < str.size(); ++i) {
    if (str[i] == kFiller) continue;
    out.push_back(static_cast<char32_t>(str[i]));
    if (order) order->push_back(static_cast<int>(map[i]));
  }
  return out;
}

// A line's characters without the line feed that ends it and the blanks it
// wrapped at (which would come out at its start once reversed).
std::u32string_view lineBody(std::u32string_view chars, const LineInfo& line) {
  auto text = chars.substr(line.firstCharacterIndex, line.characterCount);
  if (!text.empty() && text.back() == U'\n') text.remove_suffix(1);
  if (!text.empty() && text.back() == U'\r') text.remove_suffix(1);
  while (text.size() > 1 && (text.back() == U' ' || text.back() == U'\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::u32string shapeArabicLine(std::u32string_view logical) {
  if (!logical.empty() && logical.back() == U'\n') logical.remove_suffix(1);
  if (!logical.empty() && logical.back() == U'\r') logical.remove_suffix(1);
  std::u32string out;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = logical.find(U'\n', start);
    std::u32string_view part = logical.substr(start, nl == std::u32string_view::npos ? nl : nl - start);
    if (!part.empty() && part.back() == U'\r') part.remove_suffix(1);
    out += shapeOne(part);
    if (nl == std::u32string_view::npos) break;
    out.push_back(U'\n');
    start = nl + 1;
  }
  return out;
}

std::string shapeArabicLine(std::string_view utf8Logical) {
  return encodeUtf8(shapeArabicLine(decodeUtf8(utf8Logical)));
}

std::string shapeArabicLines(const TextLayout& layout) {
  std::string out;
  std::u32string_view chars(layout.characters);
  for (const LineInfo& line : layout.lines) {
    if (line.characterCount == 0) continue;
    out += encodeUtf8(shapeOne(lineBody(chars, line)));
    out.push_back('\n');
  }
  return out;
}

std::string shapeArabicRichLines(const TextLayout& layout, const RichText& text, const TextStyle& base) {
  std::string out;
  std::u32string_view chars(text.characters);
  std::vector<int> order;
  std::vector<TextStyle> styles;
  for (const LineInfo& line : layout.lines) {
    if (line.characterCount == 0) continue;
    std::u32string visual = shapeOne(lineBody(chars, line), &order);
    styles.clear();
    for (int logical : order) styles.push_back(text.styleAt(line.firstCharacterIndex + logical));
    out += writeRichText(visual, styles, text.links, base);
    out.push_back('\n');
  }
  return out;
}

}  // namespace engine
