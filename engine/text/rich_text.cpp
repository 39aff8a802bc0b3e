/*
 * Converts tagged text into characters with style runs, and styled characters back into tagged
 * text. The parser goes through the source once, keeping a depth or a stack for each kind of tag,
 * and stamps the resulting style on each character it emits. A tag it does not accept is not an
 * error: its characters are shown as written. The source offsets have one entry more than the
 * characters, the last being the source length.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/utf8.h"

namespace engine {

// Runs are half-open, so a character equal to a run's end belongs to the next one. An index below
// zero takes the first run's style and one past the end takes the last run's; without runs the
// default style is returned.
const TextStyle& RichText::styleAt(int character) const {
  static const TextStyle kDefault{};
  if (runs.empty()) return kDefault;
  for (const auto& r : runs)
    if (character >= r.begin && character < r.end) return r.style;
  return character < 0 ? runs.front().style : runs.back().style;
}

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view unquote(std::string_view s) {
  s = trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    s = s.substr(1, s.size() - 2);
  return s;
}

// The whole string must be a number: "12a" stops early and is refused. The finite test is needed
// because from_chars also reads "inf" and "nan".
std::optional<float> parseNumber(std::string_view s) {
  if (s.empty()) return std::nullopt;
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> parseIndex(std::string_view s) {
  s = unquote(s);
  if (s.empty()) return std::nullopt;
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Larger than any sensible label and small enough for the font loader.
constexpr float kMaxSize = 1024;

// With a base size of 36, "150%" gives 54, "+4" gives 40, and "24px" and "24" both give 24.
// Relative sizes count from the label's base size, not from an enclosing size tag.
std::optional<float> parseSize(std::string_view value, float baseSize) {
  value = unquote(value);
  if (value.empty()) return std::nullopt;
  std::optional<float> result;
  if (value.back() == '%') {
    auto v = parseNumber(value.substr(0, value.size() - 1));
    if (v) result = baseSize * *v / 100.0f;
  } else if (value.front() == '+' || value.front() == '-') {
    auto v = parseNumber(value.substr(1));
    if (v) result = value.front() == '+' ? baseSize + *v : baseSize - *v;
  } else {
    if (value.size() > 2 && equalsNoCase(value.substr(value.size() - 2), "px"))
      value.remove_suffix(2);
    result = parseNumber(value);
  }
  // Written as a negated comparison so that NaN is refused too. A result of zero or less, such as
  // "-40" from a base of 36, is refused here as well.
  if (!result || !(*result > 0) || *result > kMaxSize) return std::nullopt;
  return result;
}

// The views point into the source text, so a Tag must not outlive it.
struct Tag {
  bool closing = false;
  std::string_view name;
  std::string_view value;  // after '=' (may be empty); attributes for sprite
  bool hasValue = false;
};

// Splits the inside of <...>.
std::optional<Tag> splitTag(std::string_view inner) {
  Tag t;
  if (!inner.empty() && inner.front() == '/') {
    t.closing = true;
    inner.remove_prefix(1);
  }
  // The name is the leading run of letters, so "size=20" splits at the equals sign. In "b2" the
  // digit is left over, fits no form below, and the whole is refused.
  std::size_t n = 0;
  while (n < inner.size() && ((inner[n] >= 'a' && inner[n] <= 'z') || (inner[n] >= 'A' && inner[n] <= 'Z'))) ++n;
  if (n == 0) return std::nullopt;
  t.name = inner.substr(0, n);
  std::string_view rest = inner.substr(n);
  if (rest.empty()) return t;
  // A closing tag may be followed by blanks but by nothing else.
  if (t.closing) return trim(rest).empty() ? std::optional<Tag>(t) : std::nullopt;
  if (rest.front() == '=') {
    t.hasValue = true;
    t.value = rest.substr(1);
    return t;
  }
  if (rest.front() == ' ') {
    t.value = trim(rest);  // attribute form, e.g. "index=3"
    return t;
  }
  return std::nullopt;
}

// Good for one run only, since run() moves the result out and leaves the counters as they ended.
// Each kind of tag has its own depth or stack, so tags that cross, such as bold closed before an
// underline opened inside it, still end correctly.
class Parser {
 public:
  Parser(std::string_view src, const TextStyle& base) : src_(src), base_(base) {}

  RichText run() {
    std::size_t pos = 0;
    while (pos < src_.size()) {
      if (src_[pos] == '<') {
        std::size_t close = src_.find('>', pos + 1);
        std::size_t reopen = src_.find('<', pos + 1);
        // A bracket opens a tag only if its closing bracket comes before another opening one. In
        // "a < b" followed by a bold tag, the first bracket is shown as text and the tag still
        // works.
        if (close != std::string_view::npos && (reopen == std::string_view::npos || close < reopen)) {
          auto inner = src_.substr(pos + 1, close - pos - 1);
          if (applyTag(inner, static_cast<std::uint32_t>(pos))) {
            pos = close + 1;
            continue;
          }
        }
      }
      // Taken before nextCodePoint moves pos on, so the offset is where the character starts.
      auto at = static_cast<std::uint32_t>(pos);
      char32_t cp = nextCodePoint(src_, pos);
      push(cp, current(), at);
    }
    out_.sourceOffsets.push_back(static_cast<std::uint32_t>(src_.size()));
    return std::move(out_);
  }

 private:
  // Only the innermost size, colour and link count, and popping one brings the enclosing value
  // back. Bold and underline can only be added to the base style, not taken away.
  TextStyle current() const {
    TextStyle s = base_;
    if (bold_ > 0) s.bold = true;
    if (underline_ > 0) s.underline = true;
    if (!sizes_.empty()) s.size = sizes_.back();
    if (!colors_.empty()) s.color = colors_.back();
    if (!links_.empty()) s.link = links_.back();
    return s;
  }

  // Each call adds exactly one character and either lengthens the last run or starts one at that
  // index, so the runs cover the characters without gaps or overlaps.
  void push(char32_t cp, const TextStyle& style, std::uint32_t sourceAt) {
    int index = static_cast<int>(out_.characters.size());
    out_.characters.push_back(cp);
    out_.sourceOffsets.push_back(sourceAt);
    // A sprite is a run of its own so that two sprites never merge.
    if (!out_.runs.empty() && out_.runs.back().style == style && style.sprite < 0 && out_.runs.back().end == index) {
      out_.runs.back().end = index + 1;
      return;
    }
    out_.runs.push_back({index, index + 1, style});
  }

  // Applies a well-formed known tag; false leaves it to be shown as text.
  bool applyTag(std::string_view inner, std::uint32_t sourceAt) {
    auto tag = splitTag(inner);
    if (!tag) return false;
    const auto& name = tag->name;
    if (equalsNoCase(name, "b")) return countTag(*tag, bold_);
    if (equalsNoCase(name, "u")) return countTag(*tag, underline_);
    if (equalsNoCase(name, "size")) return stackTag(*tag, sizes_, [&](std::string_view v) { return parseSize(v, base_.size); });
    if (equalsNoCase(name, "color") || equalsNoCase(name, "colour"))
      return stackTag(*tag, colors_, [](std::string_view v) { return parseColor(unquote(v)); });
    if (equalsNoCase(name, "link")) {
      return stackTag(*tag, links_, [&](std::string_view v) -> std::optional<int> {
        auto id = unquote(v);
        if (id.empty()) return std::nullopt;
        // Reached only for a non-empty id, so a refused tag adds no link. Each opened link gets
        // its own index, even if an id repeats, and stays listed after it closes because runs
        // refer to it by index.
        out_.links.push_back({std::string(id)});
        return static_cast<int>(out_.links.size()) - 1;
      });
    }
    if (equalsNoCase(name, "sprite")) {
      // A sprite stands for one character and encloses nothing, so it has no closing form.
      if (tag->closing) return false;
      std::optional<int> index;
      if (tag->hasValue) {
        index = parseIndex(tag->value);
      } else if (tag->value.size() > 6 && equalsNoCase(tag->value.substr(0, 6), "index=")) {
        index = parseIndex(tag->value.substr(6));
      }
      if (!index) return false;
      // The sprite takes on the style around it, so one inside a link can be hit as part of that
      // link.
      TextStyle s = current();
      s.sprite = *index;
      push(kSpriteCharacter, s, sourceAt);
      return true;
    }
    return false;
  }

  // A tag without a value that may nest: <b>, <u>.
  static bool countTag(const Tag& tag, int& depth) {
    if (tag.closing) {
      // With nothing open, the closing tag is refused and appears as text.
      if (depth == 0) return false;
      --depth;
      return true;
    }
    if (tag.hasValue || !tag.value.empty()) return false;
    ++depth;
    return true;
  }

  // Shared by size, colour and link: opening pushes the parsed value and closing pops the latest.
  // A refused value pushes nothing, so the closing tag meant for it ends the enclosing one of that
  // kind or, if there is none, is shown as text.
  template <class T, class F>
  bool stackTag(const Tag& tag, std::vector<T>& stack, F&& parse) {
    if (tag.closing) {
      if (stack.empty()) return false;
      stack.pop_back();
      return true;
    }
    if (!tag.hasValue) return false;
    auto v = parse(tag.value);
    if (!v) return false;
    stack.push_back(*v);
    return true;
  }

  std::string_view src_;
  TextStyle base_;
  RichText out_;
  int bold_ = 0;
  int underline_ = 0;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
  std::vector<int> links_;
};

}  // namespace

std::optional<Color> parseColor(std::string_view v) {
  if (v.empty()) return std::nullopt;
  if (v.front() == '#') {
    auto hex = v.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Checking the digits first means hexDigit cannot return -1 in the sums below.
    for (char c : hex)
      if (hexDigit(c) < 0) return std::nullopt;
    // Alpha starts at 1 and stays so for the three and six digit forms.
    float ch[4] = {1, 1, 1, 1};
    if (hex.size() <= 4) {
      // Multiplying by 17 doubles the digit: 8 becomes 136, which is hex 88, so "#F80" equals
      // "#FF8800".
      for (std::size_t i = 0; i < hex.size(); ++i) ch[i] = static_cast<float>(hexDigit(hex[i]) * 17) / 255.0f;
    } else {
      for (std::size_t i = 0; i < hex.size() / 2; ++i)
        ch[i] = static_cast<float>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1])) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 1}},        {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},          {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},         {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 128.f / 255, 0, 1}}, {"purple", {160.f / 255, 32.f / 255, 240.f / 255, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const auto& n : kNames)
    if (equalsNoCase(v, n.name)) return n.color;
  return std::nullopt;
}

RichText parseRichText(std::string_view source, const TextStyle& base) {
  TextStyle b = base;
  // Link and sprite come only from tags, so those of the given base are dropped.
  b.link = -1;
  b.sprite = -1;
  return Parser(source, b).run();
}

// Looks at the name alone; a tag with a known name can still be refused for its value.
bool isKnownRichTag(std::string_view name) {
  for (std::string_view known : {"b", "u", "size", "color", "colour", "link", "sprite"})
    if (equalsNoCase(name, known)) return true;
  return false;
}

namespace {

// Clamping first keeps each channel within two hex digits; 0.5 gives 128.
int channel(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// Writes only what differs from the base, except that a colour is written whenever one is set.
// closeTags must test the same conditions in the opposite order, or the tags would not pair up and
// nest.
std::string openTags(const TextStyle& s, const TextStyle& base, const std::vector<RichLink>& links) {
  std::string out;
  if (s.bold && !base.bold) out += "<b>";
  if (s.underline && !base.underline) out += "<u>";
  if (s.size != base.size) out += fmt::format("<size={}>", s.size);
  if (s.color)
    out += fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", channel(s.color->r), channel(s.color->g),
                       channel(s.color->b), channel(s.color->a));
  if (s.link >= 0 && s.link < static_cast<int>(links.size())) out += fmt::format("<link=\"{}\">", links[s.link].id);
  return out;
}

std::string closeTags(const TextStyle& s, const TextStyle& base, const std::vector<RichLink>& links) {
  std::string out;
  if (s.link >= 0 && s.link < static_cast<int>(links.size())) out += "</link>";
  if (s.color) out += "</color>";
  if (s.size != base.size) out += "</size>";
  if (s.underline && !base.underline) out += "</u>";
  if (s.bold && !base.bold) out += "</b>";
  return out;
}

}  // namespace

std::string writeRichText(std::u32string_view characters, const std::vector<TextStyle>& styles,
                          const std::vector<RichLink>& links, const TextStyle& base) {
  std::string out;
  std::size_t i = 0;
  while (i < characters.size()) {
    // Characters beyond the end of styles count as having the base style.
    TextStyle s = i < styles.size() ? styles[i] : base;
    // Sprites are compared without their number, so a sprite inside styled text does not close and
    // reopen the tags around it. The number is kept aside in the inner loop to write the sprite
    // tag.
    s.sprite = -1;
    out += openTags(s, base, links);
    std::size_t j = i;
    for (; j < characters.size(); ++j) {
      TextStyle t = j < styles.size() ? styles[j] : base;
      int sprite = t.sprite;
      t.sprite = -1;
      if (!(t == s)) break;
      if (sprite >= 0 && characters[j] == kSpriteCharacter)
        out += fmt::format("<sprite={}>", sprite);
      else
        appendUtf8(out, characters[j]);
    }
    out += closeTags(s, base, links);
    i = j;
  }
  return out;
}

// Brackets get no special treatment here, and all characters share one run. Empty text gives no
// run at all and the single offset 0.
RichText plainRichText(std::string_view source, const TextStyle& base) {
  RichText out;
  TextStyle b = base;
  b.link = -1;
  b.sprite = -1;
  std::size_t pos = 0;
  while (pos < source.size()) {
    out.sourceOffsets.push_back(static_cast<std::uint32_t>(pos));
    out.characters.push_back(nextCodePoint(source, pos));
  }
  out.sourceOffsets.push_back(static_cast<std::uint32_t>(source.size()));
  if (!out.characters.empty()) out.runs.push_back({0, static_cast<int>(out.characters.size()), b});
  return out;
}

}  // namespace engine
