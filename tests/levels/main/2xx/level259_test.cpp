// Level259 through its scene: the arrow always points at the board; it hits
// only while the dragged apple overlaps another collider when it is shot,
// and otherwise flies off and a new arrow comes a second later.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/math/math.h"
#include "engine/physics/colliders_2d.h"
#include "levels/main/2xx/level259.h"
#include "levels/drag_fixture.h"

namespace level259_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level259Test : public DragTest {
 protected:
  Level259& level() { return component<Level259>("Canvas/Level"); }
  std::vector<engine::GameObject*> arrows() { return childrenNamed("Canvas/Level", "Arrow"); }
  engine::Vec2 worldOf(const engine::GameObject& g) { return g.transform().position().xy(); }
  // The arrow's rightward axis points at the board.
  void expectAimed(const engine::GameObject& arrow) {
    engine::Vec2 to = (worldOf(object(L + "Board")) - worldOf(arrow)).normalized();
    engine::Vec2 right = arrow.transform().right().xy();
    EXPECT_NEAR(right.x, to.x, 1e-3f);
    EXPECT_NEAR(right.y, to.y, 1e-3f);
  }
  bool shootable() { return component<ButtonExtended>(L + "Shoot").interactable; }
};

TEST_F(Level259Test, TheArrowFollowsTheAimEachFrame) {
  open("SmithJoe2359");
  ASSERT_EQ(arrows().size(), 1u);
  engine::GameObject* arrow = arrows()[0];
  EXPECT_LT(engine::Vec2::distance(worldOf(*arrow), worldOf(object(L + "ArrowPos"))), 0.01f);
  expectAimed(*arrow);
  object(L + "Board").transform().setAnchoredPosition({300, 300});
  game.frames(1);
  expectAimed(*arrow);
  EXPECT_GT(arrow->transform().right().y, 0.3f);
}

TEST_F(Level259Test, AMissFliesOffAndANewArrowComes) {
  open("SmithJoe2359");
  engine::GameObject* first = arrows()[0];
  tap(L + "Shoot");
  EXPECT_FALSE(shootable());
  EXPECT_FALSE(level().currentArrow.get());
  // The apple goes onto the board during the flight: too late for this arrow.
  drag(L + "Apple", L + "Board");
  EXPECT_TRUE(dragEnabled(L + "Apple"));
  game.advance(0.3f);
  EXPECT_EQ(arrows().size(), 1u);
  game.advance(0.45f);
  ASSERT_EQ(arrows().size(), 2u);
  EXPECT_TRUE(shootable());
  engine::GameObject* second = level().currentArrow.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_LT(engine::Vec2::distance(worldOf(*second), worldOf(object(L + "ArrowPos"))), 0.01f);
  // The first flew on straight past the board, still there, no longer turning.
  EXPECT_GT(worldOf(*first).x, worldOf(object(L + "ArrowPos")).x + 250);
  EXPECT_NEAR(worldOf(*first).y, worldOf(object(L + "ArrowPos")).y, 0.5f);
  game.advance(3);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
  // The new arrow, with the apple on the board, hits.
  tap(L + "Shoot");
  EXPECT_FALSE(dragEnabled(L + "Apple"));
  expectPassesOnce();
}

struct HitCase {
  const char* name;
  const char* onto;  // where the apple is dragged
  bool colliderThere;  // the test gives that object a collider
};

class Level259Hits : public Level259Test, public ::testing::WithParamInterface<HitCase> {};

TEST_P(Level259Hits, OverlappingAnyColliderHitsTheMark) {
  const HitCase& c = GetParam();
  open("SmithJoe2359");
  auto place = sound("arrow_place", 20);
  level().placeSound = {"arrow_place"};
  if (c.colliderThere) object(L + c.onto).addComponent<engine::BoxCollider2D>();
  drag(L + "Apple", L + c.onto);
  game.frames(2);
  EXPECT_TRUE(level().DoesIntersect());
  engine::GameObject* arrow = arrows()[0];
  tap(L + "Shoot");
  EXPECT_FALSE(dragEnabled(L + "Apple"));
  EXPECT_FALSE(shootable());
  // One arrow length short of the mark, along its flight: 510 units at 300 a second.
  engine::Vec2 mark = object(L + "Board").transform().anchoredPosition();
  engine::Vec2 from = arrow->transform().anchoredPosition();
  float width = arrow->transform().rect().width;
  engine::Vec2 end = mark - (mark - from).normalized() * width;
  game.advance(1.6f);
  EXPECT_EQ(playing(place), 0);
  game.advance(0.2f);
  EXPECT_LT(engine::Vec2::distance(arrow->transform().anchoredPosition(), end), 0.01f);
  EXPECT_EQ(playing(place), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // No new arrow, no second shot.
  tap(L + "Shoot");
  game.advance(1.5f);
  EXPECT_EQ(arrows().size(), 1u);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Hits, Level259Hits,
                         ::testing::Values(HitCase{"OnTheBoard", "Board", false},
                                           HitCase{"OnAnythingWithACollider", "Bow", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level259_test
