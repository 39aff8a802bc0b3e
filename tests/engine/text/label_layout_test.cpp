/*
 * Lays out labels and checks where lines break, how much room they take, where alignment puts
 * them, and which font, size and colour the runs get. A test makes a label, changes it through its
 * setters and then reads layout(), which has to reflect the label's state at that moment. Many
 * expected sizes are computed from the same font's own measurements rather than written as pixels.
 * Character indexes skip tags but count line feeds, and y grows upwards, so a line's bottom is its
 * top minus its height.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/text/utf8.h"
#include "text_fixture.h"

namespace engine::test {
namespace {

using LabelLayout = TextTest;

TEST_F(LabelLayout, WrappedEnglishLineInfoInAMonospacedFont) {
  const Font* mono = fonts.get("DejaVu Sans Mono", 20, false);
  ASSERT_NE(mono, nullptr);
  // Guards the column arithmetic below: a substituted proportional font would make one advance
  // useless as a unit.
  ASSERT_EQ(mono->asset(), "DejaVu Sans Mono");
  float column = mono->advance(U'M');
  // Sixteen and a half columns: a line holds at most 16 characters.
  Label& label = makeLabel("the quick brown fox jumps over the lazy dog", {16.5f * column, 400}, "DejaVu Sans Mono", 20);
  const TextLayout& layout = label.layout();
  // Each pair is a line's first character and its count, blanks included. "the quick brown" takes
  // 15 columns and adding " fox" would need 19, more than 16.5, so the second line starts at 16;
  // the third starts at 16 + 15 = 31.
  EXPECT_EQ(spans(layout), (std::vector<LineSpan>{{0, 16}, {16, 15}, {31, 12}}));
  EXPECT_EQ(layout.lineText(0), "the quick brown ");
  EXPECT_EQ(layout.lineText(1), "fox jumps over ");
  EXPECT_EQ(layout.lineText(2), "the lazy dog");
  // The blank a line broke at is not part of its width.
  EXPECT_NEAR(layout.lines[0].width, 15 * column, 1.0f);
  // The last line ends with the text and has no blank to leave out, so all 12 characters count.
  EXPECT_NEAR(layout.lines[2].width, 12 * column, 1.0f);
  EXPECT_EQ(label.lineCount(), 3);
}

// Greedy means that a line takes every word that fits. The test checks both sides: no line is too
// wide, and none could have taken the next word as well.
TEST_F(LabelLayout, WrappedEnglishLinesAreGreedyInAProportionalFont) {
  const std::string text =
      "A small puzzle game where every level hides one unexpected answer, so read the question twice.";
  const float width = 320;
  Label& label = makeLabel(text, {width, 600});
  const TextLayout& layout = label.layout();
  ASSERT_GE(layout.lines.size(), 3u);
  expectPartition(layout);
  const Font* font = fonts.get("DejaVu Sans", 30, false);
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    const LineInfo& line = layout.lines[l];
    EXPECT_LE(line.width, width) << "line " << l;
    // The last line has no following word to compare with and does not end in a blank.
    if (l + 1 == layout.lines.size()) break;
    // The next line's first word would not have fitted on this one.
    std::string next = layout.lineText(static_cast<int>(l + 1));
    std::string firstWord = next.substr(0, next.find(' '));
    // The line's width leaves out its final blank, so one space is added back before the next word
    // is measured against the limit.
    EXPECT_GT(line.width + font->advance(U' ') + font->measure(firstWord), width) << "line " << l;
    EXPECT_EQ(layout.lineText(static_cast<int>(l)).back(), ' ');
  }
  EXPECT_FLOAT_EQ(layout.size.y, layout.lines.size() * static_cast<float>(font->lineSkip()));
}

TEST_F(LabelLayout, LineFeedsEndLinesAndAFinalOneLeavesAnEmptyLine) {
  Label& label = makeLabel("ab\n\ncd\n", {400, 400});
  label.setWordWrap(false);
  // A line feed belongs to the line it ends: "ab" and its feed make 3 characters, the lone feed
  // makes 1, "cd" and its feed make 3. The last line starts at 7, after all the characters, and
  // holds none.
  EXPECT_EQ(spans(label.layout()), (std::vector<LineSpan>{{0, 3}, {3, 1}, {4, 3}, {7, 0}}));
  label.setText("");
  // Empty text gives no line at all, unlike the empty line that a final feed leaves.
  EXPECT_TRUE(label.layout().lines.empty());
}

TEST_F(LabelLayout, AWordWiderThanTheLineIsCut) {
  Label& label = makeLabel("Supercalifragilistic ok", {100, 400});
  const TextLayout& layout = label.layout();
  // At least two pieces of the long word and then "ok".
  ASSERT_GE(layout.lines.size(), 3u);
  expectPartition(layout);
  for (const auto& line : layout.lines) {
    // A cut has to take at least one character, or breaking the word would make no progress.
    EXPECT_GE(line.characterCount, 1);
    EXPECT_LE(line.width, 100.0f);
  }
  EXPECT_EQ(layout.lineText(static_cast<int>(layout.lines.size()) - 1), "ok");
}

TEST_F(LabelLayout, WithoutWrapOnlyLineFeedsBreak) {
  Label& label = makeLabel("one two three four five six seven", {50, 400});
  label.setWordWrap(false);
  ASSERT_EQ(label.layout().lines.size(), 1u);
  // The preferred width follows the unwrapped text and is not held to the rectangle's 50.
  EXPECT_GT(label.preferredSize().x, 50.0f);
}

TEST_F(LabelLayout, IdeographsBreakBetweenCharactersButNotBeforeClosingMarks) {
  // Four characters fit on a line, but the full stop keeps its character
  // company, so the fourth moves down with it.
  const Font* cjk = fonts.get("Droid Sans Fallback", 30, false);
  ASSERT_EQ(cjk->asset(), "Droid Sans Fallback");
  float w = cjk->measure("\xE4\xB8\xAD");  // 中
  Label& label = makeLabel("中文字体。测试", {4.5f * w, 400}, "Droid Sans Fallback");
  const TextLayout& layout = label.layout();
  expectPartition(layout);
  // If the full stop could start a line, the spans would be {0, 4} and {4, 3}. Moving the fourth
  // character down with it gives 3 and 4 instead.
  EXPECT_EQ(spans(layout), (std::vector<LineSpan>{{0, 3}, {3, 4}}));
}

TEST_F(LabelLayout, AlignmentPlacesLinesInTheRectangle) {
  for (auto h : {HorizontalTextAlign::Left, HorizontalTextAlign::Center, HorizontalTextAlign::Right}) {
    for (auto v : {VerticalTextAlign::Top, VerticalTextAlign::Middle, VerticalTextAlign::Bottom}) {
      Label& label = makeLabel("Hi there\nfriend", {400, 300});
      label.setHorizontalAlignment(h);
      label.setVerticalAlignment(v);
      const TextLayout& layout = label.layout();
      Rect r = label.transform().rect();
      ASSERT_EQ(layout.lines.size(), 2u);
      for (const auto& line : layout.lines) {
        float expectX = h == HorizontalTextAlign::Left     ? r.x
                        : h == HorizontalTextAlign::Center ? r.x + (r.width - line.width) / 2
                                                           : r.x + r.width - line.width;
        EXPECT_FLOAT_EQ(line.x, expectX);
      }
      float top = layout.lines.front().top;
      float bottom = layout.lines.back().top - layout.lines.back().height;
      // The rectangle's y is its lower edge, so Top is compared at r.y + r.height and Bottom at
      // r.y. For Middle it is the midpoint of the block that must match.
      float expected = v == VerticalTextAlign::Top ? r.y + r.height : v == VerticalTextAlign::Middle ? r.y + r.height / 2 : r.y;
      float actual = v == VerticalTextAlign::Top ? top : v == VerticalTextAlign::Middle ? (top + bottom) / 2 : bottom;
      EXPECT_FLOAT_EQ(actual, expected);
      EXPECT_EQ(layout.bounds.height, top - bottom);
    }
  }
}

// Only the empty line after the very last line feed takes no room; an empty
// line between two line feeds is a line like any other.
TEST_F(LabelLayout, AFinalLineFeedTakesNoRoomInTheAlignedBox) {
  struct Case {
    const char* font;
    const char* text;  // also laid out with a line feed added
  };
  const Case cases[] = {
      {"DejaVu Sans", "Hi there\nfriend"},
      {"DejaVu Sans", "ab\n\ncd"},
      {"Noto Sans Arabic", "لا\nسلام"},
  };
  for (const Case& c : cases) {
    for (auto v : {VerticalTextAlign::Top, VerticalTextAlign::Middle, VerticalTextAlign::Bottom}) {
      SCOPED_TRACE(std::string(c.font) + " '" + c.text + "' " + std::to_string(static_cast<int>(v)));
      Label& plain = makeLabel(c.text, {500, 400}, c.font, 60);
      // The two labels differ only in the final feed, so lines, runs and bounds can be compared
      // one to one.
      Label& fed = makeLabel(std::string(c.text) + "\n", {500, 400}, c.font, 60);
      for (Label* l : {&plain, &fed}) {
        l->setWordWrap(false);
        l->setHorizontalAlignment(HorizontalTextAlign::Center);
        l->setVerticalAlignment(v);
      }
      const TextLayout& a = plain.layout();
      const TextLayout& b = fed.layout();
      ASSERT_EQ(b.lines.size(), a.lines.size() + 1);
      for (std::size_t l = 0; l < a.lines.size(); ++l) {
        EXPECT_FLOAT_EQ(b.lines[l].top, a.lines[l].top) << "line " << l;
        EXPECT_FLOAT_EQ(b.lines[l].baseline, a.lines[l].baseline) << "line " << l;
      }
      ASSERT_EQ(b.runs.size(), a.runs.size());
      for (std::size_t k = 0; k < a.runs.size(); ++k) EXPECT_EQ(b.runs[k].origin, a.runs[k].origin) << "run " << k;
      EXPECT_FLOAT_EQ(b.bounds.x, a.bounds.x);
      EXPECT_FLOAT_EQ(b.bounds.y, a.bounds.y);
      EXPECT_FLOAT_EQ(b.bounds.width, a.bounds.width);
      EXPECT_FLOAT_EQ(b.bounds.height, a.bounds.height);
      EXPECT_EQ(b.size, a.size);
      // The empty line is still reported, starting under the last one.
      const LineInfo& last = b.lines.back();
      EXPECT_EQ(last.characterCount, 0);
      // The index is one past the last character, so it must not be used to read a character.
      EXPECT_EQ(last.firstCharacterIndex, static_cast<int>(b.characters.size()));
      EXPECT_FLOAT_EQ(last.top, a.lines.back().top - a.lines.back().height);
      // The shown lines fill the box where the alignment puts them.
      Rect r = fed.transform().rect();
      // The empty line starts where the last shown line ends, so its top serves as the bottom of
      // the block; subtracting its height as well would count room it does not take.
      float top = b.lines.front().top, bottom = last.top;
      float expected = v == VerticalTextAlign::Top ? r.y + r.height : v == VerticalTextAlign::Middle ? r.y + r.height / 2 : r.y;
      float actual = v == VerticalTextAlign::Top ? top : v == VerticalTextAlign::Middle ? (top + bottom) / 2 : bottom;
      EXPECT_NEAR(actual, expected, 1e-3f);
      EXPECT_FLOAT_EQ(b.bounds.height, top - bottom);
    }
  }
  // The empty lines that a line feed ends count: two here, one for a lone feed.
  Label& feeds = makeLabel("ab\n\n", {500, 400}, "DejaVu Sans", 60);
  // "ab" with its feed and the lone feed make two lines with height; the third, empty one adds
  // nothing.
  EXPECT_FLOAT_EQ(feeds.layout().size.y, 2.0f * static_cast<float>(fonts.get("DejaVu Sans", 60, false)->lineSkip()));
  feeds.setText("\n");
  EXPECT_FLOAT_EQ(feeds.layout().size.y, static_cast<float>(fonts.get("DejaVu Sans", 60, false)->lineSkip()));
}

// A change of size or colour starts a new run. The label's size is 30, so 50% gives 15, and the
// run after the closing tag is back at 30.
TEST_F(LabelLayout, GlyphRunsCarryFontSizeAndColour) {
  Label& label = makeLabel("<size=50%>+</size>20 <color=#FF0000>red</color>", {600, 200});
  label.setColor({0, 0, 0, 1});
  const TextLayout& layout = label.layout();
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.runs[0].text, "+");
  EXPECT_EQ(layout.runs[0].fontSize, 15);
  EXPECT_EQ(layout.runs[1].text, "20 ");
  EXPECT_EQ(layout.runs[1].fontSize, 30);
  EXPECT_EQ(layout.runs[2].text, "red");
  EXPECT_EQ(layout.runs[2].color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(layout.runs[1].origin.x, layout.runs[0].rect.x + layout.runs[0].rect.width);
  // A fade reaches plain runs fully and tagged runs through their alpha.
  label.setColor({0, 0, 0, 0.5f});
  EXPECT_EQ(label.layout().runs[1].color, (Color{0, 0, 0, 0.5f}));
  // The tagged run keeps its own red and takes the label's alpha of 0.5, so it fades along with
  // the rest.
  EXPECT_EQ(label.layout().runs[2].color, (Color{1, 0, 0, 0.5f}));
}

// A sprite counts as one character but belongs to no glyph run: the line has 1 + 3 = 4 characters,
// while the single run holds "+20" and starts at the sprite's right edge.
TEST_F(LabelLayout, InlineSpriteTakesABoxOnTheBaseline) {
  Label& label = makeLabel("<sprite=0>+20", {600, 200});
  const TextLayout& layout = label.layout();
  ASSERT_EQ(layout.sprites.size(), 1u);
  const SpriteBox& s = layout.sprites[0];
  EXPECT_EQ(s.sprite, 0);
  EXPECT_EQ(s.characterIndex, 0);
  EXPECT_FLOAT_EQ(s.rect.x, layout.lines[0].x);
  EXPECT_FLOAT_EQ(s.rect.y, layout.lines[0].baseline);
  EXPECT_GT(s.rect.width, 0);
  ASSERT_EQ(layout.runs.size(), 1u);
  EXPECT_EQ(layout.runs[0].text, "+20");
  EXPECT_FLOAT_EQ(layout.runs[0].origin.x, s.rect.x + s.rect.width);
  EXPECT_EQ(layout.lines[0].characterCount, 4);
}

TEST_F(LabelLayout, GlyphsMissingFromTheFontComeFromTheFallback) {
  Label& label = makeLabel("中文 سلام", {800, 200}, "Droid Sans Fallback");
  const TextLayout& layout = label.layout();
  // The font changes within the line, so the text splits into two runs, each naming the font that
  // really supplies its glyphs.
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_EQ(layout.runs[0].fontAsset, "Droid Sans Fallback");
  EXPECT_EQ(layout.runs[1].text, "سلام");
  EXPECT_EQ(layout.runs[1].fontAsset, "DejaVu Sans");
}

TEST_F(LabelLayout, MissingFontFallsBackToDejaVuSansAndIsLoggedOnce) {
  // Capturing starts before the missing name is first used, so that the one message is not missed.
  LogCapture log;
  Label& missing = makeLabel("Hello there", {600, 200}, "No Such Font");
  Label& reference = makeLabel("Hello there", {600, 200}, "DejaVu Sans");
  ASSERT_EQ(missing.layout().runs.size(), 1u);
  EXPECT_EQ(missing.layout().runs[0].fontAsset, "DejaVu Sans");
  EXPECT_FLOAT_EQ(missing.layout().lines[0].width, reference.layout().lines[0].width);
  // A new size, bold and then a second label each ask for the missing font in another way; the
  // count for its name must still be 1.
  missing.setFontSize(40);
  missing.setBold(true);
  missing.layout();
  Label& again = makeLabel("More", {600, 200}, "No Such Font");
  again.layout();
  EXPECT_EQ(log.count("No Such Font"), 1);
}

TEST_F(LabelLayout, LayoutFollowsTheRectangle) {
  Label& label = makeLabel("one two three four", {2000, 200});
  EXPECT_EQ(label.lineCount(), 1);
  // No text or style changes here, so the layout has to notice the new width by itself.
  label.transform().setSizeDelta({90, 200});
  EXPECT_GT(label.lineCount(), 1);
}

}  // namespace
}  // namespace engine::test
