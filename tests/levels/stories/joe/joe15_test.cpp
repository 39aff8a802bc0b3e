// Joe15 through its scene: arrows bounce off the wrapped mummy; its bandage
// hooked, it spins out of the wrapping and the next arrow wins at once.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"

namespace joe15_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Joe = Level + "/Joe", Arrow = Level + "/Arrow", End = Level + "/BandageEnd";
const std::string Mummy = Level + "/Mummy", Unwrapped = Level + "/Unwrapped", Hook = Level + "/Hook";

class Joe15Test : public DragTest {
 protected:
  void SetUp() override { open("Joe15"); }
  // A shot; true when the arrow came back to Joe.
  bool shotComesBack() {
    const engine::Vec2 rest = anchored(Arrow);
    tap(Joe);
    game.frames(2);
    EXPECT_FALSE(component<ButtonExtended>(Joe).interactable);
    game.advance(0.55f);
    return anchored(Arrow).x == rest.x && component<ButtonExtended>(Joe).interactable;
  }
};

TEST_F(Joe15Test, TheBandageFollowsItsEnd) {
  press(End);
  moveTo(at(End) + engine::Vec2{-200, 100}, 0.2f);
  game.frames(1);
  const engine::Vec2 span = anchored(End) - anchored(Level + "/Bandage");
  EXPECT_NEAR(object(Level + "/Bandage").transform().sizeDelta().x, span.length(), 0.5f);
  release();
}

TEST_F(Joe15Test, HookedTheMummySpinsFreeAndTheNextArrowWinsOnce) {
  EXPECT_TRUE(shotComesBack()) << "the wrapping stops the arrow";
  ASSERT_TRUE(slideUntil(End, Hook, [&] { return !dragEnabled(End); }));
  const engine::Vec3 hooked = world(End);
  game.advance(1);
  EXPECT_EQ(world(End).x, hooked.x) << "the end stays on the hook";
  EXPECT_TRUE(shotComesBack()) << "a shot during the spin comes back";
  EXPECT_TRUE(object(Mummy).activeSelf());
  game.advance(3.2f);
  EXPECT_FALSE(object(Mummy).activeSelf());
  EXPECT_TRUE(object(Unwrapped).activeSelf());
  tap(Joe);
  game.frames(2);
  game.advance(0.55f);
  EXPECT_EQ(sprite(Joe), "emoji:🙆");
  EXPECT_TRUE(runUntil([&] { return !correct().empty(); }, 0.1));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  tap(Joe);
  expectPassesOnce();
}

}  // namespace joe15_test
