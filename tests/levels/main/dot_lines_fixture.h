#pragma once

// The levels whose lines are drawn from held dots and stick to the first
// target the finger enters (DotLinesLevel), played through their scenes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/main/shared/dot_lines.h"

namespace level_test {

// A scene of such a level: the names of its dots under Dots/, of its
// targets under targetsParent, and what its lines look like.
struct DotLinesScene {
  std::string scene;
  std::vector<std::string> dots;     // in the level's order; the first four are the right ones
  std::string targetsParent;         // "Items", "Plugs"
  std::vector<std::string> targets;  // in the level's order
  float thickness;                   // a line let go shrinks to this square
  std::string cover;                 // a child of each dot that lets hits through while held ("" for none)
};

// Links played in order: dot, target.
using Links = std::vector<std::pair<int, int>>;

class DotLinesTest : public DragTest {
 protected:
  explicit DotLinesTest(DotLinesScene s) : s_(std::move(s)) {}

  static constexpr const char* kLevel = "Canvas/Level";
  void openLevel() { open(s_.scene); }
  DotLinesLevel& level() { return component<DotLinesLevel>(kLevel); }
  std::string dotPath(int i) { return std::string(kLevel) + "/Dots/" + s_.dots[static_cast<std::size_t>(i)]; }
  std::string targetPath(int j) {
    return std::string(kLevel) + "/" + s_.targetsParent + "/" + s_.targets[static_cast<std::size_t>(j)];
  }
  std::string linePath(int i) { return std::string(kLevel) + "/Lines/Line" + std::to_string(i); }
  bool catches(const std::string& path) { return component<engine::Image>(path).raycastTarget(); }
  engine::Vec2 lineSize(int i) { return object(linePath(i)).transform().sizeDelta(); }
  int match(int i) { return level().lineMatches[static_cast<std::size_t>(i)]; }
  int dotCount() const { return static_cast<int>(s_.dots.size()); }

  // Finger 0 from dot i across the middle of the screen to target j (its
  // route enters no other target), then lifted.
  void connect(int i, int j) {
    engine::Vec2 from = at(dotPath(i)), to = at(targetPath(j));
    lastPoint_ = from;
    press(dotPath(i));
    moveTo({540, from.y}, 0.1f);
    moveTo({540, to.y}, 0.1f);
    moveTo(to, 0.1f);
    release();
  }
  void expectCleared() {
    for (int i = 0; i < dotCount(); ++i) {
      EXPECT_EQ(match(i), -1) << i;
      EXPECT_FALSE(level().isPressed[static_cast<std::size_t>(i)]) << i;
      EXPECT_NEAR(lineSize(i).x, 0, 0.5f) << i;
      if (!s_.cover.empty()) {
        EXPECT_TRUE(catches(dotPath(i) + "/" + s_.cover)) << i;
      }
    }
    for (int j = 0; j < static_cast<int>(s_.targets.size()); ++j) EXPECT_TRUE(catches(targetPath(j))) << j;
  }
  // No verdict within the second, then what came.
  void waitForVerdict() {
    game.advance(0.9);
    EXPECT_TRUE(correct().empty());
    EXPECT_TRUE(wrong().empty());
    game.advance(0.2);
  }

  // Plays the links, each sticking with its line on the target's centre.
  // A win: the correct effect at the level, the dots no longer taken, and
  // the late link (dot, target) adds nothing. A wrong set: the wrong effect
  // at the level, then everything cleared, and the level still solvable.
  void playLinks(const Links& links, bool wins, std::pair<int, int> late) {
    openLevel();
    for (auto [i, j] : links) {
      connect(i, j);
      EXPECT_EQ(match(i), j) << s_.dots[static_cast<std::size_t>(i)];
      EXPECT_FALSE(catches(targetPath(j)));
      engine::Vec2 d = at(targetPath(j)) - at(dotPath(i));
      EXPECT_NEAR(lineSize(i).x, std::sqrt(d.x * d.x + d.y * d.y), 1.0f);
      EXPECT_EQ(lineSize(i).y, s_.thickness);
    }
    waitForVerdict();
    if (wins) {
      ASSERT_EQ(correct().size(), 1u);
      expectAt(correct()[0]->gameObject(), object(kLevel), object(kLevel));
      for (int i = 0; i < dotCount(); ++i) EXPECT_FALSE(catches(dotPath(i))) << i;
      connect(late.first, late.second);
      game.advance(1.5);
      EXPECT_TRUE(wrong().empty());
      EXPECT_EQ(correct().size(), 1u);
      expectPassesOnce();
      return;
    }
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(kLevel), object(kLevel));
    EXPECT_TRUE(correct().empty());
    game.advance(4);
    EXPECT_TRUE(wrong().empty());
    expectCleared();
    for (int k = 0; k < 4; ++k) connect(k, k);
    expectPassesOnce();
  }

  DotLinesScene s_;
};

}  // namespace level_test
