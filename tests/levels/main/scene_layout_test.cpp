// Every level scene keeps its question uncovered and its words readable on
// what lies behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>
#include <string>

#include "core/localization/language.h"
#include "core/localization/strings.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "level_fixture.h"
#include "tests/support/scene_names.h"
#include "tests/support/screen_text.h"

namespace {

using scene_names::levelScenes;
using level_test::LevelTest;
using namespace screen_text;

TEST_F(LevelTest, NothingCoversTheQuestionAndEveryCaptionStandsOutFromItsGround) {
  for (const std::string& scene : levelScenes()) {
    SCOPED_TRACE(scene);
    game.loadScene(scene);
    engine::GameObject& question = object("Canvas/Level/Question");
    Box questionBox = worldBox(question.transform());
    // Depth first in sibling order: the order they are drawn in.
    std::vector<engine::Graphic*> drawn = object("Canvas").getComponentsInChildren<engine::Graphic>();
    for (size_t i = 0; i < drawn.size(); ++i) {
      engine::GameObject& o = drawn[i]->gameObject();
      if (!under(o, object("Canvas/Level")) || drawn[i]->color().a < 0.1f) continue;
      if (!under(o, question)) {
        EXPECT_FALSE(worldBox(o.transform()).overlaps(questionBox)) << o.name() << " covers the question";
      }
      auto* label = dynamic_cast<engine::Label*>(drawn[i]);
      if (!label || label->text().empty() || label->color().a < 0.5f) continue;
      auto behind = ground(drawn, i);
      if (behind) {
        EXPECT_GE(contrast(label->color(), *behind), 3.0) << "'" << label->text() << "' on " << o.name();
      }
    }
  }
}

// The lines that draw something, from the top of the first to the bottom of
// the last, in the label's local space; nullopt when nothing is drawn.
std::optional<std::pair<float, float>> drawnLines(const engine::TextLayout& layout) {
  if (layout.runs.empty()) return std::nullopt;
  int first = static_cast<int>(layout.lines.size()), last = -1;
  for (const auto& run : layout.runs) {
    int line = layout.characterInfo[run.firstCharacterIndex].line;
    first = std::min(first, line);
    last = std::max(last, line);
  }
  return std::pair{layout.lines[first].top, layout.lines[last].top - layout.lines[last].height};
}

// The drawn lines sit in the label's box where its vertical alignment puts them.
void expectAligned(engine::Label& label) {
  auto lines = drawnLines(label.layout());
  if (!lines) return;
  engine::Rect r = label.transform().rect();
  auto [top, bottom] = *lines;
  switch (label.verticalAlignment()) {
    case engine::VerticalTextAlign::Top: EXPECT_NEAR(top, r.y + r.height, 0.5f) << label.name(); break;
    case engine::VerticalTextAlign::Middle: EXPECT_NEAR((top + bottom) / 2, r.y + r.height / 2, 0.5f) << label.name(); break;
    case engine::VerticalTextAlign::Bottom: EXPECT_NEAR(bottom, r.y, 0.5f) << label.name(); break;
  }
}

// The em box of each drawn run (descent below the baseline to one font size
// above it, where the glyphs' ink lies) in world space.
std::vector<Box> glyphBoxes(engine::Label& label) {
  std::vector<Box> out;
  for (const auto& run : label.layout().runs) {
    engine::Vec3 a = label.transform().transformPoint(
        {run.rect.x, run.origin.y - static_cast<float>(run.font->descent()), 0});
    engine::Vec3 b = label.transform().transformPoint(
        {run.rect.x + run.rect.width, run.origin.y + static_cast<float>(run.fontSize), 0});
    out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  }
  return out;
}

class ArabicLevelTest : public LevelTest {
 public:
  ArabicLevelTest() : LevelTest(engine::SystemLanguage::Arabic) {}
};

// Each level's question as its level shows it, set the way LocalizeMe does
// (Arabic comes out shaped, a line feed after every line): centred in its
// box and clear of the bars; the bars' own numbers sit where aligned.
void expectQuestionAndBarsPlaced(LevelTest& t) {
  for (const std::string& scene : levelScenes()) {
    SCOPED_TRACE(scene);
    t.game.loadScene(scene);
    t.game.frames(3);  // the bars write their numbers once started
    auto& question = t.component<engine::Label>("Canvas/Level/Question");
    const auto& texts = Strings::cur();
    if (auto it = texts.find("question_" + scene); it != texts.end()) {
      // Shaping at the start of the scene (for whichever level was current)
      // switched wrapping off; the level's own start finds it on.
      question.setWordWrap(true);
      Strings::SetText(question, it->second);
    }
    expectAligned(question);
    for (const char* bar : {"Canvas/LevelChrome/TopBar", "Canvas/LevelChrome/BottomBar"}) {
      engine::GameObject& barObject = t.object(bar);
      Box barBox = worldBox(barObject.transform());
      for (const Box& glyphs : glyphBoxes(question))
        EXPECT_FALSE(glyphs.overlaps(barBox)) << "the question's text runs under " << barObject.name() << " (y "
                                              << glyphs.y0 << " to " << glyphs.y1 << ")";
      for (engine::Label* label : barObject.getComponentsInChildren<engine::Label>())
        if (label->gameObject().activeInHierarchy()) expectAligned(*label);
    }
  }
}

TEST_F(LevelTest, TheQuestionIsCentredAndClearOfTheBars) { expectQuestionAndBarsPlaced(*this); }

// Questions run longer in some languages; every one must still fit.
TEST_F(LevelTest, InEveryOtherLanguageTheQuestionIsCentredAndClearOfTheBars) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    if (language == Language::EN || language == Language::AR) continue;  // the tests beside this one
    SCOPED_TRACE(std::string(languageName(language)));
    ASSERT_TRUE(Strings::curLang(language));
    expectQuestionAndBarsPlaced(*this);
  }
  Strings::curLang(Language::EN);
}

TEST_F(ArabicLevelTest, TheShapedQuestionIsCentredAndClearOfTheBars) {
  ASSERT_EQ(Strings::curLang(), Language::AR);
  expectQuestionAndBarsPlaced(*this);
}

}  // namespace
