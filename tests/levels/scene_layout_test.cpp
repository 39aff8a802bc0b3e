// Every level scene keeps its question uncovered, its words readable on
// what lies behind them and its pieces clear of the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/components/button_trigger.h"
#include "core/components/draggable_item.h"
#include "core/components/draggable_trigger.h"
#include "core/localization/language.h"
#include "core/localization/strings.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "engine/ui/emoji.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "level_fixture.h"
#include "tests/support/scene_names.h"
#include "tests/support/screen_text.h"

namespace scene_layout_test {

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

// A placeholder emoji the font has no picture for draws as a blank square.
TEST_F(LevelTest, EveryEmojiPictureOfAScenesPiecesIsInTheFont) {
  for (const std::string& scene : levelScenes()) {
    SCOPED_TRACE(scene);
    game.loadScene(scene);
    for (auto* image : object("Canvas").getComponentsInChildren<engine::Image>(true)) {
      std::string_view emoji = engine::Emoji::of(image->sprite());
      if (!emoji.empty()) {
        EXPECT_TRUE(engine::Emoji::nativeSize(emoji)) << image->name() << ": " << image->sprite();
      }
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

// What a finger takes: a switched-on receiver of UI presses, or a button or
// drag on a collider.
bool isPiece(const engine::GameObject& g) {
  for (const auto& c : g.components())
    if (c->enabled() && (dynamic_cast<engine::IPointerDownHandler*>(c.get()) ||
                         dynamic_cast<engine::IPointerClickHandler*>(c.get()) || dynamic_cast<ButtonTrigger*>(c.get()) ||
                         dynamic_cast<DraggableTrigger*>(c.get())))
      return true;
  return false;
}

// A drawn emoji picture, which players take for a piece; flat shapes (ground,
// water, roofs) may reach under the bars.
bool isPicture(const engine::GameObject& g) {
  auto* image = g.getComponent<engine::Image>();
  return image && image->enabled() && image->hasSprite() && image->color().a >= 0.1f;
}

void activeBelow(engine::GameObject& g, std::vector<engine::GameObject*>& out, bool hiddenToo = false) {
  if (!hiddenToo && !g.activeInHierarchy()) return;
  out.push_back(&g);
  for (int i = 0; i < g.childCount(); ++i) activeBelow(*g.child(i), out, hiddenToo);
}

std::string pathOf(const engine::GameObject& g) {
  std::string path = g.name();
  for (const engine::GameObject* p = g.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

class PlayAreaTest : public LevelTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The scene as loaded; its first frame (the scripts' start) with run.
  void open(bool run = true) {
    game.loadScene(GetParam());
    if (run) game.frames(1);
    top_ = worldBox(object("Canvas/LevelChrome/TopBar").transform());
    bottom_ = worldBox(object("Canvas/LevelChrome/BottomBar").transform());
  }
  // The bar that covers part of g, or nullptr; beyond: past the bar's
  // screen edge counts too.
  const char* barOver(const engine::GameObject& g, bool beyond = false) const {
    Box b = worldBox(g.transform());
    Box top = top_, bottom = bottom_;
    if (beyond) {
      top.y1 = std::numeric_limits<float>::max();
      bottom.y0 = std::numeric_limits<float>::lowest();
    }
    if (b.overlaps(top)) return "the top bar";
    if (b.overlaps(bottom)) return "the bottom bar";
    return nullptr;
  }
  std::vector<DraggableItem*> draggables() {
    std::vector<DraggableItem*> out;
    for (DraggableItem* d : object("Canvas/Level").getComponentsInChildren<DraggableItem>())
      if (d->enabled()) out.push_back(d);
    return out;
  }

  Box top_{}, bottom_{};
};

// A piece under a bar cannot be pressed there: the bar takes the finger.
// The level plays untouched for a while, as its falling or passing pieces
// move (the ones it makes as it runs, such as apples flying across, come
// from beyond the screen and go on).
TEST_P(PlayAreaTest, NoPieceOrPictureLiesUnderABarWhileTheLevelPlays) {
  open(false);
  std::vector<engine::GameObject*> found;
  activeBelow(object("Canvas/Level"), found, true);
  std::vector<engine::Handle<engine::GameObject>> own(found.begin(), found.end());
  game.frames(1);
  std::set<std::string> reported;
  for (int frame = 0; frame <= 180; frame += 6) {
    for (const auto& handle : own) {
      engine::GameObject* g = handle.get();
      if (!g || !g->activeInHierarchy() || !(isPiece(*g) || isPicture(*g))) continue;
      if (const char* bar = barOver(*g); bar && reported.insert(pathOf(*g)).second)
        ADD_FAILURE() << pathOf(*g) << " lies under " << bar << " after " << frame << " frames";
    }
    game.frames(6);
  }
}

// Each draggable piece pulled towards each bar, farther than the screen
// reaches, held there and let go: while the player can still take it, it
// never lies under or past one.
TEST_P(PlayAreaTest, NoPieceCanBeLetGoUnderABar) {
  open();
  const size_t count = draggables().size();
  struct Pull {
    const char* towards;
    engine::Vec2 from, to;  // clear of the bars' buttons
  };
  for (const Pull& pull : {Pull{"down", {540, 1900}, {540, 2}}, Pull{"up", {216, 20}, {216, 1918}}}) {
    for (size_t i = 0; i < count; ++i) {
      open();
      std::vector<DraggableItem*> items = draggables();
      if (i >= items.size()) break;
      engine::Handle<DraggableItem> item = items[i];
      SCOPED_TRACE(pathOf(items[i]->gameObject()) + " pulled " + pull.towards);
      game.input().touchDown(0, pull.from);
      game.frames(1);
      items[i]->HandlePointerDown(nullptr);
      for (int step = 1; step <= 30; ++step) {
        float t = static_cast<float>(step) / 30;
        game.input().touchMove(0, pull.from + (pull.to - pull.from) * t);
        game.frames(1);
      }
      if (DraggableItem* held = item.get(); held && held->enabled()) {
        if (const char* bar = barOver(held->gameObject(), true)) ADD_FAILURE() << "held under or past " << bar;
        held->HandlePointerUp(nullptr);
      }
      game.frames(60);
      if (DraggableItem* dropped = item.get(); dropped && dropped->enabled())
        if (const char* bar = barOver(dropped->gameObject(), true))
          ADD_FAILURE() << "let go, it lies under or past " << bar;
      game.input().touchUp(0);
      game.frames(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayAreaTest, ::testing::ValuesIn(levelScenes()),
                         [](const auto& p) { return p.param; });

}  // namespace scene_layout_test
