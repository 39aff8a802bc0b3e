#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// Stands in the character list for an inline sprite: a sprite counts as one
// character of the label.
inline constexpr char32_t kSpriteCharacter = 0xFFFC;

// What a span of characters looks like. A colour left empty follows the
// label's own colour (so fading a label fades its plain text).
struct TextStyle {
  float size = 36;
  bool bold = false;
  bool underline = false;
  std::optional<Color> color;
  int link = -1;    // index into RichText::links
  int sprite = -1;  // inline sprite number; the run is one kSpriteCharacter

  bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
  int begin = 0;  // character range [begin, end)
  int end = 0;
  TextStyle style;
};

struct RichLink {
  std::string id;
};

// A text with its tags taken out: the characters that are shown (tags
// excluded, each sprite one character) and the runs of equal style that cover
// them. Character indices everywhere in the text module count these.
struct RichText {
  std::u32string characters;
  std::vector<StyledRun> runs;
  std::vector<RichLink> links;
  // Byte offset in the source text of each character's code point (or of
  // its sprite tag), plus the source length at the end.
  std::vector<std::uint32_t> sourceOffsets;

  const TextStyle& styleAt(int character) const;
};

// Parses the tags a label understands:
//   <b> </b>                           bold
//   <u> </u>                           underlined
//   <size=NN> <size=NNpx> <size=NN%>   absolute pixels, or percent of the
//   <size=+NN> <size=-NN> </size>      label's size, or relative to it
//   <color=#RGB[A]> <color=#RRGGBB[AA]> <color=name> </color>
//   <sprite=N> <sprite index=N>        inline picture N of the sprite set
//   <link=ID> <link="ID"> </link>      a clickable span with that id
// Tag names are case-blind. A tag that is unknown, malformed, or a closing
// tag with nothing open is kept as literal text.
RichText parseRichText(std::string_view source, const TextStyle& base);

// The tags parseRichText knows, by name (lower case).
bool isKnownRichTag(std::string_view name);

// Writes characters back as rich text: each stretch of equal style between
// the tags that give it (none for what base already is), sprites as
// <sprite=N>. Parsed with the same base it gives these characters and styles.
std::string writeRichText(std::u32string_view characters, const std::vector<TextStyle>& styles,
                          const std::vector<RichLink>& links, const TextStyle& base);

// The whole source as literal characters in the base style.
RichText plainRichText(std::string_view source, const TextStyle& base);

// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name.
std::optional<Color> parseColor(std::string_view value);

}  // namespace engine
