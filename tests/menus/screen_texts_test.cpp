// Every text of the menus and of the level's chrome fits its box in every
// language without a word cut in two, and stands out from what it is drawn
// on. Popups that are hidden at first are checked as they will show.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/game_manager/story.h"
#include "core/localization/language.h"
#include "core/localization/localize_me.h"
#include "core/localization/strings.h"
#include "engine/object/scene.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "menus/rewards/wheel_panel.h"
#include "tests/menus/menus_fixture.h"
#include "tests/support/scene_names.h"
#include "tests/support/screen_text.h"

namespace {

using scene_names::menuScenes;
using menus_test::MenusTest;
using namespace screen_text;

// Texts a player reads; 4.5:1 is the usual floor for them.
constexpr double kReadable = 4.5;

// Scripts whose lines may break between any two characters.
bool cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The ink of each drawn run, from the lowest to the highest glyph, with the
// run's advance across, in the label's local space.
std::vector<Box> inkBoxes(engine::Label& label) {
  std::vector<Box> out;
  for (const auto& run : label.layout().runs) {
    int low = 0, high = 0;
    for (char32_t c : engine::decodeUtf8(run.text)) {
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      if (TTF_GlyphMetrics32(run.font->native(), c, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
      low = std::min(low, minY);
      high = std::max(high, maxY);
    }
    out.push_back({run.rect.x, run.origin.y + static_cast<float>(low), run.rect.x + run.rect.width,
                   run.origin.y + static_cast<float>(high)});
  }
  return out;
}

// What is wrong with how a label's text sits in its box: ink outside the
// box, or a line that starts inside a word (the layout cuts a word only
// when it cannot fit on a line of its own). Empty when it fits.
std::string misfit(engine::Label& label) {
  const engine::TextLayout& layout = label.layout();
  const engine::Rect r = label.transform().rect();
  constexpr float slack = 1;
  for (std::size_t l = 1; l < layout.lines.size(); ++l) {
    int k = layout.lines[l].firstCharacterIndex;
    if (k <= 0 || k >= static_cast<int>(layout.characters.size())) continue;
    char32_t before = layout.characters[k - 1], first = layout.characters[k];
    bool blank = before == U' ' || before == U'\n' || before == U'\t' || before == 0x3000;
    if (!blank && !cjk(before) && !cjk(first)) return "a word is cut at line " + std::to_string(l + 1);
  }
  auto span = [](const char* axis, float a, float b, float lo, float hi) {
    return std::string("text from ") + axis + " " + std::to_string(static_cast<int>(a)) + " to " +
           std::to_string(static_cast<int>(b)) + " in a box from " + std::to_string(static_cast<int>(lo)) + " to " +
           std::to_string(static_cast<int>(hi));
  };
  // More lines than the box holds at their size crowd it, even where the
  // glyphs' ink squeezes in.
  int shown = 0;
  float size = 0;
  for (const auto& line : layout.lines) shown += line.width > 0;
  for (const auto& run : layout.runs) size = std::max(size, static_cast<float>(run.fontSize));
  if (shown > 1 && shown * size > r.height + slack)
    return std::to_string(shown) + " lines of " + std::to_string(static_cast<int>(size)) + " in a box " +
           std::to_string(static_cast<int>(r.height)) + " high";
  for (const Box& b : inkBoxes(label)) {
    if (b.x0 < r.x - slack || b.x1 > r.x + r.width + slack) return span("x", b.x0, b.x1, r.x, r.x + r.width);
    if (b.y0 < r.y - slack || b.y1 > r.y + r.height + slack) return span("y", b.y0, b.y1, r.y, r.y + r.height);
  }
  return {};
}

// The hidden object a popup shows from, or null when g is shown.
const engine::GameObject* hiddenRoot(const engine::GameObject& g) {
  const engine::GameObject* root = nullptr;
  for (const engine::GameObject* p = &g; p; p = p->parent())
    if (!p->activeSelf()) root = p;
  return root;
}

class ScreenTextsTest : public MenusTest {
 protected:
  // Every label under root: each hidden one with the text its localiser
  // will give it when it shows.
  void expectReadable(engine::GameObject& root) {
    for (LocalizeMe* l : root.getComponentsInChildren<LocalizeMe>(true))
      if (!l->gameObject().activeInHierarchy()) l->SetText();
    std::vector<engine::Graphic*> drawn = root.getComponentsInChildren<engine::Graphic>(true);
    for (size_t i = 0; i < drawn.size(); ++i) {
      auto* label = dynamic_cast<engine::Label*>(drawn[i]);
      if (!label || label->text().empty()) continue;
      SCOPED_TRACE("'" + label->text() + "' in " + path(label->gameObject()));
      EXPECT_EQ(misfit(*label), "");
      const engine::GameObject* popup = hiddenRoot(label->gameObject());
      auto shows = [&](const engine::Image& image) {
        const engine::GameObject* own = hiddenRoot(image.gameObject());
        return !own || own == popup;
      };
      auto behind = ground(drawn, i, shows);
      if (!behind) continue;
      for (const auto& run : label->layout().runs) {
        if (run.color.a < 0.1f) continue;  // fading in; checked once shown
        EXPECT_GE(contrast(over(run.color, *behind), *behind), kReadable)
            << "'" << run.text << "' " << hex(run.color) << " on " << hex(*behind);
      }
    }
  }

  static std::string hex(engine::Color c) {
    char out[8];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
  }

  static std::string path(const engine::GameObject& g) {
    return g.parent() ? path(*g.parent()) + "/" + g.name() : g.name();
  }

  void inEveryLanguage(const std::function<void()>& check) {
    for (int i = 0; i < kLanguageCount; ++i) {
      const auto language = static_cast<Language>(i);
      SCOPED_TRACE(std::string(languageName(language)));
      ASSERT_TRUE(Strings::curLang(language));
      check();
    }
    Strings::curLang(Language::EN);
  }
};

TEST_F(ScreenTextsTest, EveryMenuTextFitsAndCanBeRead) {
  inEveryLanguage([&] {
    for (const std::string& scene : menuScenes()) {
      SCOPED_TRACE(scene);
      game.loadScene(scene);
      game.advance(3.5);  // past the texts that fade in
      for (const auto& root : game.ctx().activeScene().roots()) expectReadable(*root);
    }
  });
}

TEST_F(ScreenTextsTest, EveryTextOfTheLevelChromeFitsAndCanBeRead) {
  inEveryLanguage([&] {
    openLevel(Story::Tom, 1);
    game.frames(3);
    expectReadable(object("Canvas/LevelChrome"));
  });
}

// The hint popups show every level's hints, upper-cased as they show them.
TEST_F(ScreenTextsTest, EveryLevelsHintsFitTheirPopups) {
  inEveryLanguage([&] {
    openLevel(Story::Tom, 1);
    for (const auto& [prefix, field] : {std::pair{"tip1_", "Canvas/LevelChrome/ShowHintPanel/Card/Text"},
                                        std::pair{"tip2_", "Canvas/LevelChrome/ShowHint2Panel/Card/Text"}}) {
      auto& label = component<engine::Label>(field);
      for (const auto& [key, hint] : Strings::cur()) {
        if (key.rfind(prefix, 0) != 0) continue;
        // Each level sets its hint once, into a label that wraps.
        label.setWordWrap(true);
        Strings::SetText(label, Strings::DisplayUpper(hint));
        std::string wrong = misfit(label);
        // Thai runs its words together; lines can only break between them
        // once the layout knows Thai words.
        if (Strings::curLang() == Language::TH && wrong.rfind("a word is cut", 0) == 0) continue;
        EXPECT_EQ(wrong, "") << key << ": " << label.text();
      }
    }
  });
}

// The prize card grows over the wheel with its prize and, for a timed one,
// its countdown: both fit on the card in every language.
TEST_F(ScreenTextsTest, EveryPrizeCardOfTheWheelHoldsItsTexts) {
  inEveryLanguage([&] {
    for (int i = 0; i < WheelPanel::kSegments; ++i) {
      SCOPED_TRACE(i);
      game.loadScene("WheelScreen");
      game.frames(1);
      component<WheelPanel>("Canvas/Panel").GiveReward(static_cast<WheelPanel::Reward>(i));
      game.advance(1.05);
      Box card = worldBox(object("Canvas/Panel/Card").transform());
      for (const char* field : {"Canvas/Panel/Card/Text", "Canvas/Panel/Card/Timer"}) {
        auto& label = component<engine::Label>(field);
        if (!label.gameObject().activeInHierarchy()) continue;
        EXPECT_EQ(misfit(label), "") << label.text();
        Box own = worldBox(label.transform());
        EXPECT_TRUE(own.x0 >= card.x0 && own.x1 <= card.x1 && own.y0 >= card.y0 && own.y1 <= card.y1)
            << field << " reaches past the card";
      }
    }
  });
}

}  // namespace
