// Emily6 through its scene: falling sandwich pieces caught on the bottom
// bread; the top bread after exactly four fillings wins, any sooner the
// sandwich falls apart and the level starts again in place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"

namespace emily6_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Bread = Level + "/BreadBottom", Top = Level + "/breadTop";
const std::vector<std::string> Fillings{Level + "/Lettuce", Level + "/Tomato", Level + "/Cheese", Level + "/Bacon"};
const float Offset = 30;

class Emily6Test : public DragTest {
 protected:
  // Pieces by object: a stacked one moves below the bread.
  void SetUp() override {
    open("Emily6");
    for (const auto& f : Fillings) fillings.push_back(&object(f));
    top = &object(Top);
  }
  engine::Vec2 screen(const engine::GameObject* g) { return engine::TestInputDriver::screenPointOf(*g); }
  engine::Vec2 anchored(const engine::GameObject* g) { return g->transform().anchoredPosition(); }
  using DragTest::anchored;
  void hold() {
    lastPoint_ = at(Bread);
    press(Bread);
  }
  bool stacked(const engine::GameObject* piece) { return piece->parent() == &object(Bread); }
  // The held bread jumps under the piece's column and waits for it.
  bool catchPiece(const engine::GameObject* piece, const std::function<bool()>& until) {
    moveTo({screen(piece).x, at(Bread).y}, 1.0f / 60);
    return runUntil(until, 6);
  }
  bool catchFilling(const engine::GameObject* piece) {
    return catchPiece(piece, [&] { return stacked(piece); });
  }
  void expectAtStart(const std::vector<engine::Vec2>& home) {
    for (size_t i = 0; i < fillings.size(); ++i) {
      EXPECT_EQ(fillings[i]->parent(), &object(Level)) << Fillings[i];
      EXPECT_NEAR(anchored(fillings[i]).x, home[i].x, 0.01f) << Fillings[i];
      EXPECT_NEAR(anchored(fillings[i]).y, home[i].y, 0.01f) << Fillings[i];
    }
  }
  std::vector<engine::Vec2> starts() {
    std::vector<engine::Vec2> out;
    for (const auto* f : fillings) out.push_back(anchored(f));
    return out;
  }
  // Four fillings, then the top bread: the win.
  void makeSandwich() {
    hold();
    for (size_t i = 0; i < fillings.size(); ++i) {
      ASSERT_TRUE(catchFilling(fillings[i])) << Fillings[i];
      EXPECT_NEAR(anchored(fillings[i]).y, Offset * static_cast<float>(i + 1), 0.01f);
    }
    ASSERT_TRUE(catchFilling(top));
    EXPECT_NEAR(anchored(top).y, Offset * 5, 0.01f);
  }

  std::vector<engine::GameObject*> fillings;
  engine::GameObject* top = nullptr;
};

TEST_F(Emily6Test, FourFillingsThenTheTopBreadWinOnce) {
  makeSandwich();
  const engine::Vec2 bread = anchored(Bread);
  release();
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_TRUE(wrong().empty());
  EXPECT_NEAR(anchored(Bread).x, bread.x, 0.01f);
  expectPassesOnce();
}

TEST_F(Emily6Test, APieceThatTouchesTheBreadTwiceIsStackedOnce) {
  hold();
  ASSERT_TRUE(catchFilling(fillings[0]));
  // The bread's trigger off and on: the lettuce on it enters once more.
  auto& trigger = component<engine::Collider2D>(Bread);
  trigger.setEnabled(false);
  game.frames(2);
  trigger.setEnabled(true);
  game.frames(2);
  EXPECT_NEAR(anchored(fillings[0]).y, Offset, 0.01f);
  ASSERT_TRUE(catchFilling(fillings[1]));
  EXPECT_NEAR(anchored(fillings[1]).y, Offset * 2, 0.01f) << "the lettuce counted once";
}

// The top bread caught after this many fillings spills the sandwich.
class Emily6Early : public Emily6Test, public ::testing::WithParamInterface<int> {};

TEST_P(Emily6Early, TheTopBreadTooSoonSpillsAllAndTheLevelPlaysAgain) {
  const std::vector<engine::Vec2> home = starts();
  const engine::Vec2 topHome = anchored(top);
  hold();
  for (int i = 0; i < GetParam(); ++i) ASSERT_TRUE(catchFilling(fillings[static_cast<size_t>(i)]));
  ASSERT_TRUE(catchPiece(top, [&] { return !wrong().empty(); }));
  EXPECT_FALSE(stacked(top));
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  // While it shows nothing falls and the bread stays put under the finger.
  const engine::Vec2 topAt = anchored(top), bread = anchored(Bread);
  moveTo({at(Bread).x + 200, at(Bread).y}, 0.3f);
  EXPECT_NEAR(anchored(top).y, topAt.y, 0.01f);
  EXPECT_NEAR(anchored(Bread).x, bread.x, 0.01f);
  ASSERT_TRUE(runUntil([&] { return wrong().empty(); }, 5));
  game.frames(1);
  expectAtStart(home);
  EXPECT_NEAR(anchored(top).y, topHome.y, 2 * 200.0f / 60);
  EXPECT_FALSE(component<DraggableItem>(Bread).dragging) << "let go by the reset";
  EXPECT_TRUE(dragEnabled(Bread));
  EXPECT_EQ(passes(), 0);
  // The same pieces stack from 30 again and the sandwich wins in this scene.
  release();
  makeSandwich();
  release();
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Fillings, Emily6Early, ::testing::Values(0, 2),
                         [](const auto& p) { return std::to_string(p.param) + "Fillings"; });

}  // namespace emily6_test
