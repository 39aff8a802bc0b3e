#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/transform.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"

namespace engine {

enum class HorizontalTextAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlign { Top = 0, Middle = 1, Bottom = 2 };

struct LayoutSettings {
  Rect rect;  // the label's rectangle, local space, y up
  std::string font = "DejaVu Sans";
  bool wordWrap = true;  // wraps only when rect.width > 0
  HorizontalTextAlign horizontal = HorizontalTextAlign::Left;
  VerticalTextAlign vertical = VerticalTextAlign::Top;
  Color color = Color::white();
  float fontSize = 36;  // for empty lines (a run's style carries its own size)
};

// One laid-out line. Lines partition the characters: a line runs from its
// first character up to the next line's first, so it includes the blanks it
// broke at and the line feed that ended it. After a final line feed comes an
// empty line (characterCount 0). It shows nothing and takes no room: it
// starts where the lines above end, and alignment, bounds and size leave it
// out, so a text ending in a line feed (shaped Arabic) sits like one without.
struct LineInfo {
  int firstCharacterIndex = 0;
  int characterCount = 0;
  float x = 0;         // left edge of the visible content
  float width = 0;     // without trailing blanks and the line feed
  float top = 0;       // y of the line's top
  float baseline = 0;  // y of the baseline
  float height = 0;
  float ascent = 0;
  float descent = 0;
};

// Per character: where its box lies on its line.
struct CharacterInfo {
  float x = 0;
  float width = 0;
  int line = 0;
};

// A piece of one line drawn with one font, colour and script.
struct GlyphRun {
  std::string text;  // UTF-8, without the line feed
  int firstCharacterIndex = 0;
  int characterCount = 0;
  Vec2 origin;     // left end of the baseline
  Rect rect;       // ascent to descent box
  const Font* font = nullptr;  // owned by the FontLibrary
  std::string fontAsset;       // the face actually used
  int fontSize = 0;
  bool bold = false;
  bool underline = false;      // a line under the run, drawn in its colour
  Color color;                 // what to draw with
  std::optional<Color> tagColor;  // from a colour tag; none follows the label
  int link = -1;
  // A complex script (ISO 15924, "Deva") the text is shaped and drawn in;
  // empty for the others.
  std::string script;
  // In a shaped run, the glyphs of its words in visual order: x in local
  // space, clusters as indices in TextLayout::characters.
  std::vector<ShapedGlyph> glyphs;
};

struct SpriteBox {
  int sprite = 0;  // number in the label's sprite set
  int characterIndex = 0;
  Rect rect;
  Color color;
};

struct LinkInfo {
  std::string id;
  int firstCharacterIndex = -1;  // first and last character carrying it
  int lastCharacterIndex = -1;
  std::vector<Rect> rects;       // one per line it spans
};

// The result of laying out a text in a rectangle; everything in the label's
// local space (y up), ready to draw from.
struct TextLayout {
  std::u32string characters;
  std::vector<CharacterInfo> characterInfo;
  std::vector<LineInfo> lines;
  std::vector<GlyphRun> runs;
  std::vector<SpriteBox> sprites;
  std::vector<LinkInfo> links;
  Rect bounds;  // box of the visible lines
  Vec2 size;    // widest line by the height of the visible lines

  // The characters of a line as UTF-8 (sprites as U+FFFC).
  std::string lineText(int line) const;
  // The link under a local point, or -1.
  int linkAt(Vec2 local) const;
};

// Lays out parsed text with real glyph metrics. Glyphs missing from a run's
// font come from the library's glyph fallbacks when one has them.
TextLayout layoutText(const RichText& text, const LayoutSettings& settings, FontLibrary& fonts);

// Applies a label colour to runs without a colour tag; tagged runs keep
// their colour and take on the label's alpha.
Color runColor(const TextStyle& style, Color labelColor);
// Re-applies a new label colour without laying out again.
void recolor(TextLayout& layout, Color labelColor);

}  // namespace engine
