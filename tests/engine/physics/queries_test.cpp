#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using Queries = PhysicsTest;

std::vector<std::string> names(const std::vector<Collider2D*>& v) {
  std::vector<std::string> out;
  for (auto* c : v) out.push_back(c->name());
  return out;
}

TEST_F(Queries, CollidersUnderAPointComeTopmostFirst) {
  // Canvas-like tree: a panel with two overlapping cards, the later sibling
  // drawn on top, a badge child of the first card, and a world object nearer
  // the camera.
  GameObject& panel = object("Panel", {0, 0});
  box(panel, {1000, 1000});
  GameObject& cardA = object("CardA", {0, 0}, &panel);
  box(cardA, {200, 200});
  GameObject& badge = object("Badge", {0, 0}, &cardA);
  badge.addComponent<CircleCollider2D>().setRadius(20);
  GameObject& cardB = object("CardB", {50, 0}, &panel);
  box(cardB, {200, 200}, true);
  GameObject& nearer = object("Nearer", {0, 0});
  nearer.transform().setPosition({0, 0, -5});
  box(nearer, {30, 30});
  GameObject& later = object("LaterRoot", {0, 0});
  box(later, {30, 30});

  std::vector<Collider2D*> hits;
  physics.collidersAtPoint({5, 5}, hits);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Nearer", "LaterRoot", "CardB", "Badge", "CardA", "Panel"}));
  EXPECT_EQ(physics.topmostColliderAt({5, 5})->name(), "Nearer");

  cardB.transform().setAsFirstSibling();  // now drawn below the first card
  physics.collidersAtPoint({5, 5}, hits);
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Nearer", "LaterRoot", "Badge", "CardA", "CardB", "Panel"}));

  physics.collidersAtPoint({2000, 0}, hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(physics.topmostColliderAt({2000, 0}), nullptr);
}

TEST_F(Queries, PointQueriesSeeSwitchedOffAndHiddenCollidersGone) {
  GameObject& a = object("A", {0, 0});
  auto& col = box(a, {100, 100});
  std::vector<Collider2D*> hits;
  physics.collidersAtPoint({0, 0}, hits);
  EXPECT_EQ(hits.size(), 1u);
  col.setEnabled(false);
  physics.collidersAtPoint({0, 0}, hits);
  EXPECT_TRUE(hits.empty());
  col.setEnabled(true);
  a.setActive(false);
  physics.collidersAtPoint({0, 0}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(Queries, RayCastFromInsideAColliderHitsItFirst) {
  GameObject& inside = object("Inside", {0, 0});
  box(inside, {100, 100});
  GameObject& far = object("Far", {500, 0});
  auto& ring = inside.addComponent<CircleCollider2D>();  // a second collider on the same object, off the ray
  ring.setRadius(10);
  ring.setOffset({0, 30});
  box(far, {100, 100});
  GameObject& near = object("Near", {200, 0});
  box(near, {100, 100}, true);
  GameObject& behind = object("Behind", {-300, 0});
  box(behind, {100, 100});

  RaycastHit2D hits[8];
  int n = physics.raycast({10, 0}, {1, 0}, 10000, hits, 8);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(hits[0].collider, inside.getComponent<BoxCollider2D>());
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, (Vec2{10, 0}));
  EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
  EXPECT_EQ(hits[1].collider->name(), "Near");
  EXPECT_NEAR(hits[1].distance, 140.0f, 1.5f);  // its left edge at 150
  EXPECT_NEAR(hits[1].point.x, 150.0f, 1.5f);
  EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hits[2].collider->name(), "Far");
  EXPECT_NEAR(hits[2].distance, 440.0f, 1.5f);

  // A fixed array: as many as fit, nearest first.
  EXPECT_EQ(physics.raycast({10, 0}, {1, 0}, 10000, hits, 2), 2);
  EXPECT_EQ(hits[1].collider->name(), "Near");
  // Length and direction limit it.
  EXPECT_EQ(physics.raycast({10, 0}, {1, 0}, 100, hits, 8), 1);
  EXPECT_EQ(physics.raycast({10, 0}, {-2, 0}, 1000, hits, 8), 2);
  EXPECT_EQ(hits[1].collider->name(), "Behind");
  // No direction: the colliders holding the point.
  EXPECT_EQ(physics.raycast({0, 30}, {0, 0}, 3.0e38f, hits, 8), 2);
  EXPECT_EQ(physics.raycast({0, 0}, {0, 0}, 3.0e38f, hits, 8), 1);
  EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 1000, hits, 0), 0);
}

TEST_F(Queries, OverlapTests) {
  GameObject& a = object("A", {0, 0});
  auto& ca = box(a, {100, 100});
  GameObject& b = object("B", {300, 0});
  auto& cb = a.addComponent<CircleCollider2D>();
  cb.setRadius(10);
  auto& cB = box(b, {100, 100});
  EXPECT_FALSE(ca.overlapsAny());  // its sibling collider on the same object does not count
  EXPECT_FALSE(cB.overlapsAny());
  b.transform().setPosition({90, 0, 0});
  EXPECT_TRUE(ca.overlapsAny());
  EXPECT_TRUE(cB.overlapsAny());
  EXPECT_TRUE(cB.overlapPoint({130, 40}));
  EXPECT_FALSE(cB.overlapPoint({130, 60}));
}

TEST_F(Queries, PolygonOutlines) {
  GameObject& g = object("L", {100, 100});
  auto& poly = g.addComponent<PolygonCollider2D>();
  // An L: the top-right quarter of a 100 x 100 square is missing. Clockwise.
  poly.setPoints({{0, 0}, {0, 100}, {50, 100}, {50, 50}, {100, 50}, {100, 0}});
  EXPECT_TRUE(poly.overlapPoint({125, 175}));   // the upright arm
  EXPECT_TRUE(poly.overlapPoint({175, 125}));   // the foot
  EXPECT_FALSE(poly.overlapPoint({175, 175}));  // the notch
  g.transform().setLocalScale({2, 1, 1});
  EXPECT_TRUE(poly.overlapPoint({290, 125}));

  // More points than one Box2D polygon takes: split, still whole.
  std::vector<Vec2> ring;
  for (int i = 0; i < 12; ++i) ring.push_back({50 * std::cos(i * kPi / 6), 50 * std::sin(i * kPi / 6)});
  poly.setPoints(ring);
  g.transform().setLocalScale({1, 1, 1});
  EXPECT_TRUE(poly.overlapPoint({100, 100}));
  EXPECT_TRUE(poly.overlapPoint({145, 100}));
  EXPECT_FALSE(poly.overlapPoint({140, 140}));

  LogCapture log;
  poly.setPoints({{0, 0}, {100, 100}, {100, 0}, {0, 100}});  // crosses itself
  EXPECT_FALSE(poly.overlapPoint({150, 150}));
  EXPECT_EQ(log.count("no usable outline"), 1);
}

TEST_F(Queries, UiColliderFollowsItsRectangle) {
  GameObject& canvas = ctx.createObject("Canvas");
  canvas.transform().setSizeDelta({1080, 1920});
  canvas.transform().setAnchoredPosition({540, 960});
  GameObject& card = ctx.createObject("Card", &canvas);
  card.transform().setSizeDelta({200, 100});
  card.transform().setPivot({0, 0});
  card.transform().setAnchoredPosition({0, 0});
  auto& col = card.addComponent<BoxCollider2D>();  // covers the rectangle

  EXPECT_TRUE(col.overlapPoint({640, 1050}));
  EXPECT_FALSE(col.overlapPoint({500, 1050}));
  card.transform().setAnchoredPosition({-300, 0});  // as a tween would
  EXPECT_TRUE(col.overlapPoint({300, 1000}));
  EXPECT_FALSE(col.overlapPoint({640, 1050}));
  card.transform().setSizeDelta({400, 100});
  EXPECT_TRUE(col.overlapPoint({560, 1000}));
  card.transform().setEulerAngles({0, 0, 90});  // the rectangle now points up from its pivot
  EXPECT_TRUE(col.overlapPoint({200, 1300}));
  EXPECT_FALSE(col.overlapPoint({560, 1000}));

  col.setSize({10, 10});  // an explicit size stops following
  card.transform().setSizeDelta({800, 800});
  EXPECT_FALSE(col.overlapPoint({200, 1300}));
}

TEST_F(Queries, BadValuesAreRefused) {
  LogCapture log;
  GameObject& g = object("G", {0, 0});
  auto& b = box(g, {10, 10});
  b.setSize({-1, 5});
  b.setOffset({std::nanf(""), 0});
  auto& rb = body(g, BodyType2D::Dynamic);
  rb.setVelocity({std::nanf(""), 0});
  rb.setMass(0);
  EXPECT_EQ(log.count("refused"), 4);
  EXPECT_EQ(b.size(), (Vec2{10, 10}));
  EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine::test
