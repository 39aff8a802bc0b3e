// Hindi text: Devanagari words are shaped, so that vowel signs stand where
// they are read and conjuncts join, and the layout knows their clusters.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "text_fixture.h"

namespace engine::test {
namespace {

constexpr const char* kFont = "Noto Sans Devanagari";

class Devanagari : public TextTest {
 protected:
  // The glyphs the font maps each letter to, in the order they are written.
  std::vector<unsigned> letterGlyphs(const std::string& word, float size) {
    std::vector<unsigned> out;
    for (const ShapedGlyph& g : fonts.get(kFont, size, false)->shape(decodeUtf8(word), ""))
      out.push_back(g.glyph);
    return out;
  }
};

struct WordCase {
  const char* word;
  std::vector<int> clusters;  // of the shaped glyphs, left to right
  // (shaped glyph, letter) pairs drawn with the letter's own glyph
  std::vector<std::pair<int, int>> sameGlyph;
  int halant;  // index of a halant that joins a conjunct and is not drawn, or -1
};

TEST_F(Devanagari, WordsAreLaidOutAsShapedGlyphsInClusters) {
  const std::vector<WordCase> cases = {
      // ह ि न ् द ी: the i sign before ह, न a half form joined to द.
      {"हिन्दी", {0, 0, 2, 4, 4}, {{1, 0}}, 3},
      // क ि स: the i sign before क.
      {"किस", {0, 0, 2}, {{1, 0}, {2, 2}}, -1},
      // स े ट ि ं ग ् स: the i sign and the anusvara before ट, ग half.
      {"सेटिंग्स", {0, 0, 2, 2, 2, 5, 7}, {{0, 0}, {3, 2}, {6, 7}}, 6},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.word);
    Label& label = makeLabel(c.word, {800, 200}, kFont, 40);
    const TextLayout& layout = label.layout();
    ASSERT_EQ(layout.runs.size(), 1u);
    const GlyphRun& run = layout.runs[0];
    EXPECT_EQ(run.script, "Deva");
    EXPECT_EQ(run.text, c.word);
    std::vector<int> clusters;
    for (const ShapedGlyph& g : run.glyphs) clusters.push_back(g.cluster);
    EXPECT_EQ(clusters, c.clusters);
    std::vector<unsigned> letters = letterGlyphs(c.word, 40);
    ASSERT_EQ(letters.size(), layout.characters.size());
    ASSERT_EQ(run.glyphs.size(), c.clusters.size());
    for (auto [shaped, letter] : c.sameGlyph) EXPECT_EQ(run.glyphs[shaped].glyph, letters[letter]) << shaped;
    if (c.halant >= 0) {
      for (const ShapedGlyph& g : run.glyphs) EXPECT_NE(g.glyph, letters[c.halant]) << "a halant is drawn";
    }
    // Glyphs run left to right from the run's start to its end, and the
    // line is as wide as the shaped word, not as its letters one by one.
    float pen = run.origin.x;
    for (const ShapedGlyph& g : run.glyphs) {
      EXPECT_NEAR(g.x, pen, 0.5f);
      pen += g.advance;
    }
    EXPECT_NEAR(pen, run.rect.x + run.rect.width, 0.5f);
    float unshaped = 0;
    for (const ShapedGlyph& g : fonts.get(kFont, 40, false)->shape(decodeUtf8(c.word), "")) unshaped += g.advance;
    if (c.halant >= 0) {
      EXPECT_LT(layout.lines[0].width, unshaped - 5);
    }
    // Every character of a cluster has the cluster's box.
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
      int first = *std::prev(std::upper_bound(c.clusters.begin(), c.clusters.end(), static_cast<int>(i)));
      EXPECT_EQ(layout.characterInfo[i].x, layout.characterInfo[first].x) << i;
      EXPECT_EQ(layout.characterInfo[i].width, layout.characterInfo[first].width) << i;
    }
  }
}

TEST_F(Devanagari, AWordTooWideForTheLineIsCutBetweenClusters) {
  // सेटिंग्स has clusters from characters 0, 2, 5 and 7; the last two make
  // the conjunct ग्स.
  const Font* font = fonts.get(kFont, 40, false);
  const float whole = font->measure("सेटिंग्स", "Deva");
  for (float width : {whole * 0.3f, whole * 0.5f, whole * 0.75f, 1.0f}) {
    SCOPED_TRACE(width);
    Label& label = makeLabel("सेटिंग्स", {width, 800}, kFont, 40);
    const TextLayout& layout = label.layout();
    ASSERT_GE(layout.lines.size(), 2u);
    expectPartition(layout);
    for (const LineInfo& line : layout.lines) {
      EXPECT_TRUE(line.firstCharacterIndex == 0 || line.firstCharacterIndex == 2 || line.firstCharacterIndex == 5)
          << line.firstCharacterIndex;
      // Only a line of one cluster may be wider than the label.
      if (line.characterCount > 3) {
        EXPECT_LE(line.width, width);
      }
    }
  }
}

TEST_F(Devanagari, SentencesKeepTheirTagsAndOtherScriptsAreNotShaped) {
  // A Hindi sentence with a link, bold, a number and a Latin word.
  Label& label = makeLabel("<link=p>गोपनीयता</link> <b>नीति</b> 20 OK", {900, 200}, kFont, 40);
  const TextLayout& layout = label.layout();
  ASSERT_EQ(layout.lines.size(), 1u);
  std::vector<std::pair<std::string, std::string>> runs;
  for (const GlyphRun& r : layout.runs) runs.emplace_back(r.text, r.script);
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::string>>{
                      {"गोपनीयता", "Deva"}, {"नीति", "Deva"}, {"20 ", ""}, {"OK", ""}}));
  EXPECT_TRUE(layout.runs[1].bold);
  EXPECT_TRUE(layout.runs[2].glyphs.empty());
  EXPECT_EQ(layout.runs[3].fontAsset, "DejaVu Sans");
  // The link covers the shaped word.
  ASSERT_EQ(layout.links.size(), 1u);
  ASSERT_EQ(layout.links[0].rects.size(), 1u);
  const Rect& link = layout.links[0].rects[0];
  EXPECT_NEAR(link.x, layout.runs[0].origin.x, 0.5f);
  EXPECT_NEAR(link.width, fonts.get(kFont, 40, false)->measure("गोपनीयता", "Deva"), 0.5f);
  EXPECT_EQ(label.linkIdAt(link.center()), "p");
}

}  // namespace
}  // namespace engine::test
