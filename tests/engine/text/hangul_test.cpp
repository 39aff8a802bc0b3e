// Korean text: a label shows Hangul letters, not the boxes a font without
// them draws, in the Korean font and through the glyph fallbacks of any
// other font.
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "text_fixture.h"

namespace engine::test {
namespace {

class Hangul : public TextTest {
 protected:
  // One character drawn as the window draws a run: its alpha per pixel.
  std::vector<std::uint8_t> ink(const Font& font, const std::string& character) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font.native(), character.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    std::vector<std::uint8_t> out;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
      for (int x = 0; x < s->w; ++x) out.push_back(static_cast<std::uint8_t>(row[x] >> s->format->Ashift));
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
  }
};

TEST_F(Hangul, AKoreanLabelDrawsEachLettersOwnGlyph) {
  const std::vector<std::string> letters = {"한", "국", "어"};
  // The Korean font itself, and a Latin font whose missing letters come
  // from the glyph fallbacks.
  for (const char* fontName : {"Nanum Gothic", "DejaVu Sans"}) {
    SCOPED_TRACE(fontName);
    Label& label = makeLabel("한국어", {800, 200}, fontName, 40);
    const TextLayout& layout = label.layout();
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].fontAsset, "Nanum Gothic");
    const Font* font = fonts.get(layout.runs[0].fontAsset, 40, false);
    ASSERT_NE(font, nullptr);
    std::vector<std::vector<std::uint8_t>> drawn;
    for (const std::string& letter : letters) {
      EXPECT_TRUE(font->hasGlyph(decodeUtf8(letter)[0])) << letter;
      drawn.push_back(ink(*font, letter));
      int inked = 0;
      for (std::uint8_t a : drawn.back()) inked += a > 128;
      EXPECT_GT(inked, 40) << letter << " leaves ink";
    }
    // Boxes would all look alike: three letters, three pictures.
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_NE(drawn[0], drawn[2]);
  }
}

TEST_F(Hangul, TheBoldKoreanFontHasTheLettersToo) {
  Label& label = makeLabel("한국어", {800, 200}, "Nanum Gothic Bold", 40);
  ASSERT_EQ(label.layout().runs.size(), 1u);
  EXPECT_EQ(label.layout().runs[0].fontAsset, "Nanum Gothic Bold");
}

}  // namespace
}  // namespace engine::test
