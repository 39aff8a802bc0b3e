/*
 * Feeds tagged strings to the rich text parser and compares the result, flattened by describe into
 * one short string, with the expected text. One comparison thus checks characters, run borders and
 * styles together. The tables cover tags that take effect and tags that stay visible as text, and
 * a round trip sends parsed text through the writer and back. The remaining tests look at what
 * describe leaves out: source offsets, replacement characters, known tag names and plain mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Runs as "text{attributes}" joined by '|'; a sprite shows as '@' and only
// attributes that differ from the base (36 px, regular, no colour) appear.
std::string describe(const RichText& t) {
  std::string out;
  for (const auto& run : t.runs) {
    if (!out.empty()) out += '|';
    // A run covers the half-open range from begin to end, counted in code points of t.characters
    // and not in source bytes.
    for (int i = run.begin; i < run.end; ++i) {
      char32_t c = t.characters[i];
      if (c == kSpriteCharacter) out += '@';
      else appendUtf8(out, c);
    }
    std::string attrs;
    auto add = [&](const std::string& a) {
      if (!attrs.empty()) attrs += ',';
      attrs += a;
    };
    const TextStyle& s = run.style;
    // The comparison is exact but the printed number is rounded, so a size of 36.2 would show as
    // size=36.
    if (s.size != 36) add("size=" + std::to_string(static_cast<int>(std::lround(s.size))));
    if (s.bold) add("b");
    if (s.underline) add("u");
    if (s.color) {
      // Two hex digits and the terminator fill buf exactly, which holds for channels from 0 to 1.
      // A digit pair 88 is 136, stored as 136/255, and rounds back to 88.
      auto hex = [](float v) {
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02X", static_cast<int>(std::lround(v * 255)));
        return std::string(buf);
      };
      std::string c = "#";
      for (float v : {s.color->r, s.color->g, s.color->b, s.color->a}) c += hex(v);
      add(c);
    }
    // A negative link or sprite means none. The link is an index into t.links, and at() throws on
    // a bad one instead of reading past the end.
    if (s.link >= 0) add("link=" + t.links.at(s.link).id);
    if (s.sprite >= 0) add("sprite=" + std::to_string(s.sprite));
    if (!attrs.empty()) {
      out += '{';
      out += attrs;
      out += '}';
    }
  }
  return out;
}

struct TagCase {
  const char* source;
  const char* expected;
};

class RichTextTags : public testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, ParsesToRuns) {
  TextStyle base;
  // Must equal the 36 that describe leaves out, or every plain run would gain a size attribute.
  base.size = 36;
  EXPECT_EQ(describe(parseRichText(GetParam().source, base)), GetParam().expected) << GetParam().source;
}

// Percentages and signed sizes count from the base, not from the enclosing tag: inside size=40,
// +10 gives 36 + 10 = 46. Short colours double each digit, so #f008 becomes FF000088. A tag left
// open lasts to the end of the text, a closing tag ends just the innermost one of its kind, and
// two equal sprites in a row stay separate runs.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, RichTextTags,
    testing::Values(TagCase{"plain", "plain"},  //
                    TagCase{"<size=50%>+</size>20", "+{size=18}|20"},
                    TagCase{"<size=40>a<size=+10>b</size>c</size>d", "a{size=40}|b{size=46}|c{size=40}|d"},
                    TagCase{"<size=20px>a</size><size=-6>b", "a{size=20}|b{size=30}"},
                    TagCase{"<sprite=0>+20", "@{sprite=0}|+20"},
                    TagCase{"<sprite=0><sprite=0>", "@{sprite=0}|@{sprite=0}"},
                    TagCase{"<sprite index=2>", "@{sprite=2}"},
                    TagCase{"Read <link=terms>terms</link>.", "Read |terms{link=terms}|."},
                    TagCase{"<link=\"a b\">x</link>", "x{link=a b}"},
                    TagCase{"<color=#FF0000>r</color> <color=blue>b</color>", "r{#FF0000FF}| |b{#0000FFFF}"},
                    TagCase{"<color=#f008>x", "x{#FF000088}"},
                    TagCase{"<color=#11223344>x</color>", "x{#11223344}"},
                    TagCase{"<B>bold</b> plain", "bold{b}| plain"},
                    TagCase{"<b><size=50%><link=k>x</link></size></b>", "x{size=18,b,link=k}"},
                    TagCase{"a <link=\"p\"><u>Privacy</u></link>.", "a |Privacy{u,link=p}|."},
                    TagCase{"<U>x<u>y</u></U>z", "xy{u}|z"}));

// A tag that is unknown, has a bad value or closes nothing stays in the characters and changes no
// style. In "<<b>x" the first bracket is text while the second still opens a tag.
INSTANTIATE_TEST_SUITE_P(
    MalformedShownAsText, RichTextTags,
    testing::Values(TagCase{"<size=abc>x", "<size=abc>x"},  //
                    TagCase{"<size=>x", "<size=>x"},
                    TagCase{"<size=-50>x", "<size=-50>x"},
                    TagCase{"<size=0%>x", "<size=0%>x"},
                    TagCase{"<color=#12>x", "<color=#12>x"},
                    TagCase{"<color=nope>x", "<color=nope>x"},
                    TagCase{"<sprite=x>", "<sprite=x>"},
                    TagCase{"<sprite=-1>", "<sprite=-1>"},
                    TagCase{"<sprite=0></sprite>", "@{sprite=0}|</sprite>"},
                    TagCase{"<link>x</link>", "<link>x</link>"},
                    TagCase{"<link=>x", "<link=>x"},
                    TagCase{"</b>x</size>", "</b>x</size>"},
                    TagCase{"<b=1>x", "<b=1>x"},
                    TagCase{"<u=1>x</u>", "<u=1>x</u>"},
                    TagCase{"<i>x</i>", "<i>x</i>"},
                    TagCase{"a < b > c", "a < b > c"},
                    TagCase{"<b", "<b"},
                    TagCase{"<<b>x", "<|x{b}"},
                    TagCase{"<>", "<>"},
                    TagCase{"x</", "x</"}));

// Written back and parsed again, a text keeps its characters and styles.
TEST(RichText, WrittenBackItParsesTheSame) {
  TextStyle base;
  // With a base of 40, describe prints sizes even for unstyled runs, so a size lost in writing
  // shows up: 50% must come back as 20 and +4 as 44.
  base.size = 40;
  for (const char* source :
       {"plain", "<b>a</b><u>b</u><size=50%>c</size>", "<color=orange>x<link=\"a b\">y</link></color>z",
        "<color=#11223344><sprite=2>w</color>", "<size=+4><b><u><link=k>x</link></u></b></size>"}) {
    RichText once = parseRichText(source, base);
    std::vector<TextStyle> styles;
    // The writer takes one style per character, so the runs are spread out first. Styles hold link
    // indexes, which is why the links are passed along too.
    for (std::size_t i = 0; i < once.characters.size(); ++i) styles.push_back(once.styleAt(static_cast<int>(i)));
    std::string written = writeRichText(once.characters, styles, once.links, base);
    EXPECT_EQ(describe(parseRichText(written, base)), describe(once)) << source << " -> " << written;
  }
}

TEST(RichText, KnownTagsByName) {
  for (const char* name : {"b", "U", "size", "color", "colour", "link", "sprite"}) EXPECT_TRUE(isKnownRichTag(name));
  for (const char* name : {"i", "s", "font", ""}) EXPECT_FALSE(isKnownRichTag(name)) << name;
}

TEST(RichText, CharactersExcludeTagsAndCountASpriteAsOne) {
  // The tag <b> fills bytes 0 to 2, so the letter sits at 3. The sprite tag takes 8 to 17, the
  // two-byte é starts at 18, and a fourth offset, 20, marks the end of the source.
  auto t = parseRichText("<b>a</b><sprite=3>\xC3\xA9", TextStyle{});
  EXPECT_EQ(t.characters, (std::u32string{U'a', kSpriteCharacter, U'é'}));
  // Each character points at its own source bytes, the sprite at its tag.
  EXPECT_EQ(t.sourceOffsets, (std::vector<std::uint32_t>{3, 8, 18, 20}));
}

TEST(RichText, InvalidUtf8ShowsReplacementCharacters) {
  // Replacement goes byte by byte: FF gives one, and the cut-off sequence E2 82 gives two. The tag
  // between them is still recognised.
  auto t = parseRichText("a\xFF<b>\xE2\x82", TextStyle{});
  EXPECT_EQ(t.characters, (std::u32string{U'a', 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(RichText, PlainModeKeepsEveryTag) {
  auto t = plainRichText("<b>x</b>", TextStyle{});
  EXPECT_EQ(encodeUtf8(t.characters), "<b>x</b>");
  ASSERT_EQ(t.runs.size(), 1u);
  EXPECT_FALSE(t.runs[0].style.bold);
}

}  // namespace
}  // namespace engine
