// Andy's two prison photos: the front pose at the first press, the side pose at the second, each judged by the pose
// shown when the camera was pressed.
#include <gtest/gtest.h>

#include <functional>

#include "core/components/button_extended.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison1_test {

using prison_test::PrisonTest;

class Prison1Test : public PrisonTest {
 public:
  Prison1Test() { open("Prison1"); }
  void photo() {
    tap("Canvas/Level/Camera");
    game.frames(2);
  }
  bool cameraOn() { return component<ButtonExtended>("Canvas/Level/Camera").interactable; }
  void flashFades() { game.advance(0.8); }
  // A swipe on whichever pose shows turns Andy.
  void swipe() {
    const std::string pose = shown("Canvas/Level/Front") ? "Canvas/Level/Front" : "Canvas/Level/Side";
    drag(pose, at(pose) + engine::Vec2{300, 0});
  }
};

TEST_F(Prison1Test, FrontThenSidePhotosShowBothAndWinOnce) {
  photo();
  EXPECT_FALSE(cameraOn()) << "off while the flash fades";
  flashFades();
  EXPECT_TRUE(cameraOn());
  swipe();
  EXPECT_TRUE(shown("Canvas/Level/Side"));
  photo();
  swipe();  // the poses are fixed once the second photo is good
  EXPECT_TRUE(shown("Canvas/Level/Side"));
  flashFades();
  EXPECT_TRUE(shown("Canvas/Level/Darkness"));
  photo();  // the camera stays off: no second win
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Prison1Test, ASwipeDuringTheFirstFlashKeepsThePhotoTakenAtThePress) {
  photo();
  swipe();
  flashFades();
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(cameraOn());
  photo();  // the side pose now shows
  expectPassesOnce();
}

struct WrongPose {
  const char* name;
  std::function<void(Prison1Test&)> play;
};

TEST_F(Prison1Test, APhotoOfTheWrongPoseFailsOnceAfterItsFlash) {
  const WrongPose kCases[] = {
      {"SideFirst", [](Prison1Test& t) {
         t.swipe();
         t.photo();
       }},
      {"FrontTwice", [](Prison1Test& t) {
         t.photo();
         t.flashFades();
         t.photo();
       }},
      {"TurnedBackBeforeTheSecond", [](Prison1Test& t) {
         t.photo();
         t.flashFades();
         t.swipe();
         t.swipe();
         t.photo();
       }},
  };
  for (const WrongPose& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    c.play(*this);
    game.advance(0.5);
    EXPECT_TRUE(wrong().empty()) << "the flash fades first";
    expectOneFailure(1, [&] { EXPECT_FALSE(cameraOn()); });
    EXPECT_TRUE(shown("Canvas/Level/Front")) << "the level starts afresh";
  }
}

}  // namespace prison1_test
