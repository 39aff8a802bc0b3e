// Level179 through its scene: divers 1, 2 and 4 are dragged until their
// hands meet and snap; the parachute then lands all four together, or lets
// the unlinked ones fall and resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "levels/main/1xx/level179.h"
#include "levels/drag_fixture.h"

namespace level179_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Chute = L + "Parachute";

struct Link {
  std::string diver, hand, target;
};
const Link kLinks[] = {
    {L + "Guy1", L + "Guy1/guy1R", L + "Guy2/guy2L"},
    {L + "Guy2", L + "Guy2/guy2R", L + "Guy3/guy3L"},
    {L + "Guy4", L + "Guy4/guy4L", L + "Guy3/guy3R"},
};

class Level179Test : public DragTest {
 protected:
  void SetUp() override { open("Prison279"); }
  Level179& level() { return component<Level179>("Canvas/Level"); }
  // Drags diver i (0 diver 1, 1 diver 2, 2 diver 4) so that its hand lands
  // on the hand it must hold.
  void link(int i) {
    const Link& k = kLinks[i];
    drag(k.diver, screen(k.diver) + (screen(k.target) - screen(k.hand)));
  }
  // Diver 1 moves under diver 2 when it snaps: it is looked up by what the
  // level holds, the others by path.
  engine::GameObject& find(const std::string& path) {
    DraggableItem* one = level().guy1.get();
    if (one && path.rfind(L + "Guy1", 0) == 0) {
      if (path == L + "Guy1") return one->gameObject();
      if (engine::Transform* t = one->transform().find(path.substr(L.size() + 5))) return t->gameObject();
    }
    return object(path);
  }
  bool dragOn(const std::string& path) {
    auto* d = find(path).getComponent<DraggableItem>();
    return d && d->enabled();
  }
  engine::Vec2 screen(const std::string& path) { return engine::TestInputDriver::screenPointOf(find(path)); }
  engine::Vec2 world(const std::string& path) { return find(path).transform().position().xy(); }
  bool active(const std::string& path) { return find(path).activeInHierarchy(); }
};

TEST_F(Level179Test, AllLinkedFloatDownTogetherAndWinOnce) {
  link(1);
  EXPECT_TRUE(level().guy2Snapped);
  link(0);
  EXPECT_TRUE(level().guy1Snapped);
  EXPECT_EQ(find(L + "Guy1").parent(), &object(L + "Guy2"));
  EXPECT_TRUE(active(L + "Guy2/Phase2"));
  link(2);
  EXPECT_TRUE(level().guy4Snapped);
  // Each snapped hand sits on the hand it holds.
  for (const Link& k : kLinks) {
    EXPECT_NEAR(world(k.hand).x, world(k.target).x, 0.5f) << k.diver;
    EXPECT_NEAR(world(k.hand).y, world(k.target).y, 0.5f) << k.diver;
  }
  tap(Chute);
  for (const char* g : {"Guy1", "Guy2", "Guy3", "Guy4"}) EXPECT_FALSE(active(L + g)) << g;
  EXPECT_TRUE(active(L + "All"));
  EXPECT_FALSE(component<ButtonExtended>(Chute).interactable);
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  tap(Chute);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The divers linked before the parachute, and which of them fall.
struct ChainCase {
  const char* name;
  std::vector<int> links;          // in this order
  std::vector<std::string> falls;  // of Guy1, Guy2, Guy4
};

class Level179Chain : public Level179Test, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Level179Chain, UnlinkedDiversFallAwayThenTheLevelResets) {
  const ChainCase& c = GetParam();
  std::vector<engine::Vec2> start;
  for (const char* g : {"Guy1", "Guy2", "Guy3", "Guy4"}) start.push_back(world(L + g));
  for (int i : c.links) link(i);
  std::vector<engine::Vec2> before;
  for (const char* g : {"Guy1", "Guy2", "Guy4"}) before.push_back(world(L + g));
  tap(Chute);
  EXPECT_FALSE(active(L + "Guy3"));
  EXPECT_TRUE(active(L + "Solo"));
  EXPECT_FALSE(active(L + "All"));
  game.advance(1);
  const char* outer[] = {"Guy1", "Guy2", "Guy4"};
  for (int i = 0; i < 3; ++i) {
    const bool falls = std::find(c.falls.begin(), c.falls.end(), outer[i]) != c.falls.end();
    const engine::Vec2 now = world(L + outer[i]);
    EXPECT_NEAR(now.x, before[i].x, 0.5f) << outer[i];
    // A second of falling at 300 a second, each on its own.
    EXPECT_NEAR(before[i].y - now.y, falls ? 300 : 0, 12) << outer[i];
    EXPECT_FALSE(dragOn(L + outer[i])) << outer[i];
  }
  if (std::find(c.falls.begin(), c.falls.end(), "Guy1") != c.falls.end()) {
    EXPECT_EQ(find(L + "Guy1").parent(), &object("Canvas/Level"));
  }
  EXPECT_TRUE(wrong().empty());
  game.advance(1.05);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  game.advance(2.5);
  EXPECT_TRUE(wrong().empty());
  // Reset: everyone back where they started, free to drag, unlinked.
  const char* all[] = {"Guy1", "Guy2", "Guy3", "Guy4"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(world(L + all[i]).x, start[i].x, 0.5f) << all[i];
    EXPECT_NEAR(world(L + all[i]).y, start[i].y, 0.5f) << all[i];
    EXPECT_TRUE(active(L + all[i])) << all[i];
  }
  for (const char* g : outer) EXPECT_TRUE(dragOn(L + g)) << g;
  EXPECT_EQ(find(L + "Guy1").parent(), &object("Canvas/Level"));
  EXPECT_FALSE(level().guy1Snapped || level().guy2Snapped || level().guy4Snapped);
  EXPECT_FALSE(active(L + "Solo"));
  EXPECT_FALSE(active(L + "Guy2/Phase2"));
  EXPECT_TRUE(component<ButtonExtended>(Chute).interactable);
  EXPECT_TRUE(correct().empty());
}

const ChainCase kChains[] = {
    {"NoneLinked", {}, {"Guy1", "Guy2", "Guy4"}},
    {"OnlyDiver1Unlinked", {1, 2}, {"Guy1"}},
    {"Diver1OnAnUnlinkedDiver2", {0, 2}, {"Guy1", "Guy2"}},
    {"OnlyDiver4Unlinked", {1, 0}, {"Guy4"}},
};
INSTANTIATE_TEST_SUITE_P(Chains, Level179Chain, ::testing::ValuesIn(kChains),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level179Test, ASnappedDiverCannotBeDraggedUntilTheReset) {
  link(1);
  const engine::Vec2 snapped = world(L + "Guy2");
  EXPECT_FALSE(dragEnabled(L + "Guy2"));
  drag(L + "Guy2", at(L + "Guy2") + engine::Vec2{0, -300});
  EXPECT_NEAR(world(L + "Guy2").x, snapped.x, 0.5f);
  EXPECT_NEAR(world(L + "Guy2").y, snapped.y, 0.5f);
  // Touching the wrong hand snaps nothing: diver 4 onto diver 3's left hand.
  drag(L + "Guy4", at(L + "Guy4") + (at(L + "Guy3/guy3L") - at(L + "Guy4/guy4L")));
  EXPECT_FALSE(level().guy4Snapped);
  EXPECT_TRUE(dragEnabled(L + "Guy4"));
}

}  // namespace level179_test
