// Rich text with tags, laid out with real fonts and shaped as Arabic: the
// first byte picks the label (font, size, width, wrap, alignment), the rest
// is the text. Promise: any text shows (bad tags as literal text), and the
// parse and the layout keep their own bookkeeping straight.

#include <array>
#include <string>

#include "engine/text/arabic.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/fuzz_support.h"

namespace {

// Offsets must rise strictly and stay within the source, with one extra entry for the end: for two
// characters, 0, 1, 2 passes and 0, 1, 1 fails.
void expectParsed(const engine::RichText& t, std::size_t sourceSize, const char* how) {
  const std::string what = how;
  const auto n = t.characters.size();
  tw_fuzz::expect(t.sourceOffsets.size() == n + 1, what + ": one source offset per character and the end");
  for (std::size_t i = 0; i < t.sourceOffsets.size(); ++i) {
    tw_fuzz::expect(t.sourceOffsets[i] <= sourceSize, what + ": a source offset past the text");
    tw_fuzz::expect(i == 0 || t.sourceOffsets[i - 1] < t.sourceOffsets[i], what + ": source offsets out of order");
  }
  // Runs must be non-empty and each must start where the last one ended: 0 to 3, then 3 to 5,
  // covers five characters. Empty text therefore passes only with no runs at all.
  int next = 0;
  for (const auto& r : t.runs) {
    tw_fuzz::expect(r.begin == next && r.end > r.begin, what + ": runs that do not tile the characters");
    // Only the upper bound is checked, so a negative link passes. The cast keeps it that way,
    // since against the unsigned size a negative int would convert to a huge value.
    tw_fuzz::expect(r.style.link < static_cast<int>(t.links.size()), what + ": a run with a link that is not there");
    tw_fuzz::expect(r.style.sprite < 0 || (r.end - r.begin == 1 && t.characters[static_cast<std::size_t>(r.begin)] ==
                                                                         engine::kSpriteCharacter),
                    what + ": a sprite run that is not one sprite character");
    next = r.end;
  }
  tw_fuzz::expect(next == static_cast<int>(n), what + ": runs that do not cover the characters");
}

// Compares a layout with the parse it was made from. Unlike a run, a line may hold no characters,
// but the counts must still add up to the whole text. Link ends are inclusive, so a link covers at
// least one character.
void expectLaidOut(const engine::TextLayout& l, const engine::RichText& t) {
  tw_fuzz::expect(l.characters == t.characters, "the layout shows other characters than the parse");
  tw_fuzz::expect(l.characterInfo.size() == l.characters.size(), "character boxes missing from the layout");
  int next = 0;
  for (const auto& line : l.lines) {
    tw_fuzz::expect(line.firstCharacterIndex == next && line.characterCount >= 0, "lines that do not partition the text");
    next += line.characterCount;
  }
  tw_fuzz::expect(next == static_cast<int>(l.characters.size()), "lines that do not cover the text");
  for (const auto& link : l.links)
    tw_fuzz::expect(link.firstCharacterIndex <= link.lastCharacterIndex &&
                        link.lastCharacterIndex < static_cast<int>(l.characters.size()),
                    "a link outside the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so the fonts are set up once per process and shared by later inputs.
  static engine::FontLibrary fonts(TANGLEWIT_SOURCE_ASSETS_DIR);
  static const std::array<const char*, 4> kFonts = {"DejaVu Sans", "Noto Sans Arabic", "Noto Sans Thai", "No Such Font"};
  // Without a first byte there is nothing to pick from, and size - 1 would wrap around. A single
  // byte goes on as empty text.
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  const std::string_view text = tw_fuzz::asText(data + 1, size - 1);

  engine::TextStyle base;
  // Bits 0 and 1 give size 12, 32, 52 or 72.
  base.size = 12.0f + static_cast<float>(pick & 0x3) * 20.0f;
  engine::RichText rich = engine::parseRichText(text, base);
  expectParsed(rich, text.size(), "rich text");
  expectParsed(engine::plainRichText(text, base), text.size(), "plain text");

  engine::LayoutSettings settings;
  settings.font = kFonts[(pick >> 2) & 0x3];
  settings.fontSize = base.size;
  // Bit 4 forces a zero width; otherwise bit 5 chooses between 120 and 376 (120 + 32 * 8).
  settings.rect = {0, 0, (pick & 0x10) ? 0.0f : 120.0f + static_cast<float>(pick & 0x20) * 8.0f, 400};
  settings.wordWrap = (pick & 0x40) == 0;
  // Bit 6 also switches wrapping off, so alignment 1 occurs only unwrapped and 2 only wrapped. The
  // remainder folds 3 back to 0.
  settings.horizontal = static_cast<engine::HorizontalTextAlign>((pick >> 6) % 3);
  engine::TextLayout layout = engine::layoutText(rich, settings, fonts);
  expectLaidOut(layout, rich);
  (void)layout.linkAt({10, -10});
  // Results are dropped here, as the calls only have to return; eight lines bound the work per
  // input.
  for (int i = 0; i < static_cast<int>(layout.lines.size()) && i < 8; ++i) (void)layout.lineText(i);

  // How an Arabic label shows: each laid-out line shaped on its own.
  std::string shaped = engine::shapeArabicLines(layout);
  (void)engine::decodeUtf8(shaped);
  (void)engine::shapeArabicLine(text);
  (void)engine::parseColor(text);
  return 0;
}
