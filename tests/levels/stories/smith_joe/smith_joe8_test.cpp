// The three pictures each in its place slide the shelf off the door, and the door pressed wins once; a place holds
// the first picture that comes into it until that one leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe8.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

// Plays the level by presses and drags of whole pieces, and reads back which picture each place
// holds, since a piece and its picture can part.
class SmithJoe8Test : public DragTest {
 public:
  bool pressable(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  SmithJoe8Test() { open("SmithJoe8"); }
  SmithJoe8& level() { return component<SmithJoe8>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void press(const std::string& path) {
    tap(L + path);
    game.frames(1);
  }
  // The vase needs two presses, one to crack it and one to break it. This frees Piece0, and the
  // book gives Piece1; Piece2 can be dragged without any of it.
  void uncover() {
    press("Vase");
    press("Vase");
    press("Book");
  }
  void put(int piece, int place) {
    drag(L + "Piece" + std::to_string(piece), L + "place" + std::to_string(place));
    // Lets the places notice what has come in or left before anything is read.
    game.frames(2);
  }
  // Which piece's picture each place holds (-1: none).
  std::vector<int> held() {
    std::vector<int> out;
    // Matches by identity of the picture objects. If the first place holds the picture of piece 1
    // and the others are empty, the result is 1, -1, -1. The null check keeps an empty place from
    // matching an empty entry.
    for (const auto& p : level().placeds) {
      int which = -1;
      for (std::size_t i = 0; i < level().pieceContents.size(); ++i)
        if (p.get() && p.get() == level().pieceContents[i].get()) which = static_cast<int>(i);
      out.push_back(which);
    }
    return out;
  }
  bool doorOpens() { return pressable(L + "Door"); }
};

TEST_F(SmithJoe8Test, ThePicturesInTheirPlacesOpenTheDoorWhichWinsOnce) {
  press("Vase");
  EXPECT_TRUE(shown(L + "Vase/Crack"));
  EXPECT_FALSE(shown(L + "Piece0")) << "one press only cracks it";
  press("Vase");
  EXPECT_FALSE(shown(L + "Vase"));
  EXPECT_TRUE(shown(L + "Piece0"));
  EXPECT_TRUE(shown(L + "Shards"));
  press("Book");
  EXPECT_TRUE(shown(L + "Piece1"));
  EXPECT_TRUE(shown(L + "OpenBook"));
  put(0, 0);
  put(1, 1);
  press("Door");
  EXPECT_EQ(passes(), 0) << "the shelf is still in front";
  put(2, 2);
  EXPECT_EQ(held(), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(doorOpens());
  // The door stays blocked until the shelf has finished sliding, even with all three pictures
  // right.
  game.advance(1.6);
  EXPECT_NEAR(anchored(L + "Shelf").y, anchored(L + "ShelfTarget").y, 0.5f);
  ASSERT_TRUE(doorOpens());
  press("Door");
  EXPECT_TRUE(shown(L + "door2"));
  EXPECT_GT(runUntilPassed(6), 0);
  EXPECT_EQ(passes(), 1);
}

TEST_F(SmithJoe8Test, AFinishedPictureStaysWhenAPieceIsDraggedOut) {
  uncover();
  put(0, 0);
  put(1, 1);
  put(2, 2);
  drag(L + "Piece0", L + "Door");
  game.frames(2);
  EXPECT_EQ(held(), (std::vector<int>{0, 1, 2}));
  // Compared in world coordinates, because the picture and the place need not share a parent.
  EXPECT_NEAR(world(L + "Piece0/Picture").y, world(L + "place0").y, 0.5f);
}

struct PlaceCase {
  const char* name;
  // The order decides the outcome, as a place that is taken refuses the next picture.
  std::vector<std::pair<int, int>> moves;  // piece into place, in order
  std::vector<int> held;                   // the picture each place holds after
};

TEST_F(SmithJoe8Test, APlaceTakesOnlyTheFirstPictureThatComesIn) {
  // In the second case piece 1 takes place 0 and then moves to place 1, which frees place 0 for
  // piece 0 and gives 0, 1, -1. In the first it never leaves, so piece 0 is refused.
  const PlaceCase kCases[] = {
      {"WrongPieceBlocksItsPlace", {{1, 0}, {0, 0}}, {1, -1, -1}},
      {"ThePlaceFreedTakesTheNext", {{1, 0}, {1, 1}, {0, 0}}, {0, 1, -1}},
      {"APictureLeavesWithItsPiece", {{2, 2}, {2, 1}}, {-1, 2, -1}},
      {"AllInTheWrongPlaces", {{2, 0}, {0, 1}, {1, 2}}, {2, 0, 1}},
  };
  for (const PlaceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe8");
    game.frames(1);
    uncover();
    for (auto [piece, place] : c.moves) put(piece, place);
    EXPECT_EQ(held(), c.held);
    // As long as the shelf needs to slide away, so a door still shut here is not merely one that
    // has yet to open.
    game.advance(1.6);
    EXPECT_FALSE(doorOpens());
  }
}

TEST_F(SmithJoe8Test, APieceComingIntoAPlaceStandsUpright) {
  uncover();
  put(1, 0);
  // The piece must be tilted to begin with, or the upright check at the end would prove nothing.
  // It is straightened even though the place refuses its picture.
  ASSERT_NE(object(L + "Piece0").transform().eulerAngles().z, 0);
  put(0, 0);
  EXPECT_EQ(held()[0], 1) << "the place is taken";
  EXPECT_NEAR(object(L + "Piece0").transform().eulerAngles().z, 0, 0.01f);
}

}  // namespace
