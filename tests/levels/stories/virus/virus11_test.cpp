// Virus11 through its scene: the arm turned up past 70 degrees before the
// sneeze locks at 72 and the sneeze goes into the elbow, which wins once;
// otherwise the droplets spray out, and the level fails once and reloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/components/rotateable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/reload_watch.h"
#include "levels/stories/virus/virus11.h"

namespace virus11_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Arm = Level + "/Arm";

class Virus11Test : public DragTest {
 public:
  Virus11Test() {
    sneeze = sound("virus11_sneeze", 0.5);
    open("Virus11");
    snap = sound("snap_virus11", 10);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
  }
  Virus11& level() { return component<Virus11>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  float z() { return object(Arm).transform().localEulerAngles().z; }
  // A finger on the arm near its hand circles the shoulder by degrees
  // (counter-clockwise from where the arm points), in small steps.
  void turn(float degrees) {
    // The arm turns about its pivot, the shoulder, not its rectangle's middle.
    const engine::Vec2 shoulder = anchored(Arm) + engine::Vec2{540, 960};
    const float r = 220, from = z() * 3.14159265f / 180;
    lastPoint_ = shoulder + engine::Vec2{std::cos(from), std::sin(from)} * r;
    fingerDown(0, lastPoint_);
    const int steps = std::max(1, static_cast<int>(std::abs(degrees) / 3));
    for (int i = 1; i <= steps; ++i) {
      float a = from + degrees * static_cast<float>(i) / static_cast<float>(steps) * 3.14159265f / 180;
      fingerMove(0, shoulder + engine::Vec2{std::cos(a), std::sin(a)} * r);
    }
    fingerUp(0);
  }
  std::shared_ptr<engine::AudioClip> sneeze, snap;
};

TEST_F(Virus11Test, TheArmUpInTimeLocksAndTheSneezeIntoTheElbowWinsOnce) {
  turn(85);
  EXPECT_TRUE(level().snapped);
  EXPECT_NEAR(z(), Virus11::kLocked, 0.01f);
  EXPECT_EQ(playing(snap), 1);
  turn(-60);  // locked: it turns no more
  EXPECT_NEAR(z(), Virus11::kLocked, 0.01f);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
  EXPECT_NEAR(level().timer, level().timerMax, 0.02f);
  EXPECT_EQ(playing(sneeze), 1);
  EXPECT_FALSE(shown(Level + "/Head1"));
  EXPECT_FALSE(shown(Arm));
  EXPECT_TRUE(shown(Level + "/Safe"));
  EXPECT_FALSE(shown(Level + "/Drops"));
  game.advance(Virus11::kWinAfter + 0.1f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The raw angle decides: past 70 locks, 70 itself does not, and a turn the
// other way reads negative however far it goes.
TEST_F(Virus11Test, OnlyARawAngleAbove70Locks) {
  struct Case {
    const char* name;
    float degrees;
    bool locks;
  };
  const Case kCases[] = {{"Above70", 75, true}, {"ClockwiseAllTheWayRound", -290, false}, {"Short", 45, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus11");
    game.frames(1);
    turn(c.degrees);
    EXPECT_EQ(level().snapped, c.locks) << component<RotateableItem>(Arm).angle;
  }
  game.loadScene("Virus11");
  game.frames(1);
  component<RotateableItem>(Arm).angle = 70;
  game.frames(1);
  EXPECT_FALSE(level().snapped);
}

TEST_F(Virus11Test, LeftDownTheSneezeSpraysFailsOnceAndReloads) {
  virus_test::ReloadWatch reloads(game);
  turn(45);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
  EXPECT_FALSE(shown(Level + "/Head1"));
  EXPECT_TRUE(shown(Level + "/Head2"));
  EXPECT_TRUE(shown(Level + "/Drops"));
  EXPECT_FALSE(component<RotateableItem>(Arm).enabled());
  EXPECT_EQ(playing(sneeze), 1);
  game.advance(Virus11::kSprayFor - 0.1f);
  EXPECT_TRUE(wrong().empty());
  EXPECT_NEAR(object(Level + "/Drops").transform().localScale().x, Virus11::kSprayScale, 0.05f);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 0.3));
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  turn(85);  // too late
  EXPECT_FALSE(level().snapped);
  reloads.expectOneReload();
  EXPECT_EQ(passes(), 0);
}

}  // namespace virus11_test
