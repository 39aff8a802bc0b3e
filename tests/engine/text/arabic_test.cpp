#include <gtest/gtest.h>

#include <vector>

#include "engine/text/arabic.h"
#include "engine/text/utf8.h"
#include "text_fixture.h"

namespace engine::test {
namespace {

struct ShapeCase {
  const char* logical;
  std::u32string visual;
};

class ArabicShaping : public testing::TestWithParam<ShapeCase> {};

TEST_P(ArabicShaping, GivesPresentationFormsInVisualOrder) {
  std::u32string got = shapeArabicLine(decodeUtf8(GetParam().logical));
  EXPECT_EQ(got, GetParam().visual) << GetParam().logical;
  // The UTF-8 form agrees.
  EXPECT_EQ(shapeArabicLine(std::string_view(GetParam().logical)), encodeUtf8(GetParam().visual));
}

INSTANTIATE_TEST_SUITE_P(
    Words, ArabicShaping,
    testing::Values(
        // kitab: initial kaf, medial teh, final alef, isolated beh; reversed
        ShapeCase{"كتاب", U"\uFE8F\uFE8E\uFE98\uFEDB"},
        // salam: lam and alef become one final ligature after the initial sin
        ShapeCase{"سلام", U"\uFEE1\uFEFC\uFEB3"},
        // marhaban: the reh does not join on, so the hah starts a new form
        ShapeCase{"مرحبا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // lam-alef alone: one isolated ligature, no filler left
        ShapeCase{"لا", U"\uFEFB"},
        // kalam: lam-alef joined to the kaf before it takes its final form
        ShapeCase{"كلام", U"\uFEE1\uFEFC\uFEDB"},
        // a short sentence: the words swap places
        ShapeCase{"مرحبا سلام", U"\uFEE1\uFEFC\uFEB3 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // a number stays left to right at the line's left end
        ShapeCase{"عام 2024", U"2024 \uFEE1\uFE8E\uFECB"},
        // brackets are mirrored
        ShapeCase{"(كتاب)", U"(\uFE8F\uFE8E\uFE98\uFEDB)"},
        // the line's own break is dropped
        ShapeCase{"لا\n", U"\uFEFB"},
        ShapeCase{"", U""}));

using ArabicLabel = TextTest;

TEST_F(ArabicLabel, WrappedLineInfoAndLineByLineShaping) {
  const Font* font = fonts.get("Noto Sans Arabic", 32, false);
  ASSERT_EQ(font->asset(), "Noto Sans Arabic");
  // Room for two words on a line, not three.
  float word = font->measure("سلام");
  float width = 2 * word + font->advance(U' ') + 1;
  Label& label = makeLabel("سلام سلام سلام سلام سلام", {width, 400}, "Noto Sans Arabic", 32);
  label.setHorizontalAlignment(HorizontalTextAlign::Right);
  const TextLayout& layout = label.layout();
  EXPECT_EQ(spans(layout), (std::vector<LineSpan>{{0, 10}, {10, 10}, {20, 4}}));
  for (const auto& line : layout.lines) EXPECT_LE(line.width, width);

  const std::u32string two = U"\uFEE1\uFEFC\uFEB3 \uFEE1\uFEFC\uFEB3";
  const std::u32string one = U"\uFEE1\uFEFC\uFEB3";
  EXPECT_EQ(decodeUtf8(shapeArabicLines(layout)), two + U"\n" + two + U"\n" + one + U"\n");

  // Shown with wrapping off, the shaped text keeps the same three lines.
  label.setText(shapeArabicLines(layout));
  label.setWordWrap(false);
  EXPECT_EQ(label.layout().lines.size(), 4u);  // three lines and the empty one after the last feed
  EXPECT_EQ(label.layout().lines[3].characterCount, 0);
}

// Shaping writes a line feed after the last line too; the shaped lines must
// still sit where the laid-out text had them, whatever the alignment.
TEST_F(ArabicLabel, ShapedLinesStayWhereTheyWereLaidOut) {
  for (auto v : {VerticalTextAlign::Top, VerticalTextAlign::Middle, VerticalTextAlign::Bottom}) {
    SCOPED_TRACE(static_cast<int>(v));
    Label& label = makeLabel("المس الأرقام السبعة كلها من الأصغر إلى الأكبر", {700, 400}, "Noto Sans Arabic", 60);
    label.setHorizontalAlignment(HorizontalTextAlign::Center);
    label.setVerticalAlignment(v);
    const TextLayout& laidOut = label.forceLayout();
    ASSERT_GE(laidOut.lines.size(), 2u);
    std::vector<float> tops;
    for (const auto& line : laidOut.lines) tops.push_back(line.top);
    const float boundsY = laidOut.bounds.y, height = laidOut.size.y;

    label.setText(shapeArabicLines(laidOut));
    label.setWordWrap(false);
    const TextLayout& shaped = label.layout();
    ASSERT_EQ(shaped.lines.size(), tops.size() + 1);  // and the empty one after the last feed
    for (std::size_t l = 0; l < tops.size(); ++l) EXPECT_FLOAT_EQ(shaped.lines[l].top, tops[l]) << "line " << l;
    EXPECT_FLOAT_EQ(shaped.bounds.y, boundsY);
    EXPECT_FLOAT_EQ(shaped.size.y, height);
  }
}

TEST_F(ArabicLabel, LineFeedsInTheTextAreKeptAsLines) {
  Label& label = makeLabel("لا\nسلام", {600, 400}, "Noto Sans Arabic");
  EXPECT_EQ(decodeUtf8(shapeArabicLines(label.layout())), U"\uFEFB\n\uFEE1\uFEFC\uFEB3\n");
}

}  // namespace
}  // namespace engine::test
