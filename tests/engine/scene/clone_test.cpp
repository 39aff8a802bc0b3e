#include <gtest/gtest.h>

#include "engine/scene/scene_error.h"
#include "engine/scene/scene_fixture.h"

using namespace engine;
using probe::Probe;
using scenetest::must;
using scenetest::SceneFixture;

namespace {

struct Unregistered : Component {};

// A level copies a piece while the player drags it: the copy has the
// piece's state of this moment, and its references into itself point to its
// own parts.
TEST_F(SceneFixture, ACloneOfALiveObjectRemapsReferencesAndCopiesLiveState) {
  mgr.loadScene("board");
  frame();
  GameObject& board = must(ctx.activeScene().find("Board"));
  GameObject& piece = must(board.find("Piece"));
  GameObject& goal = must(board.find("Goal"));
  Probe& original = must(piece.getComponent<Probe>());
  original.count = 7;
  original.text = "dragging";
  original.setVolume(0.5f);
  int codeListener = 0;
  original.onFire.addListener([&] { ++codeListener; });
  int awakesBefore = Probe::awakes.get();

  Probe& copy = mgr.instantiate(original, &board, Vec3{50, 60, 0});
  GameObject& clone = copy.gameObject();
  GameObject* shadow = &must(clone.find("Shadow"));
  ASSERT_NE(&clone, &piece);
  EXPECT_EQ(clone.parent(), &board);
  EXPECT_EQ(Probe::awakes.get(), awakesBefore + 1);  // created now; the hidden shadow not yet

  EXPECT_EQ(copy.count, 7);
  EXPECT_EQ(copy.text, "dragging");
  EXPECT_FLOAT_EQ(copy.volume(), 0.5f);
  EXPECT_EQ(copy.target.get(), shadow);
  EXPECT_EQ(copy.peer.get(), shadow->getComponent<Probe>());
  ASSERT_EQ(copy.targets.size(), 2u);
  EXPECT_EQ(copy.targets[0].get(), &clone);
  EXPECT_EQ(copy.targets[1].get(), &goal);  // outside the copy: kept
  EXPECT_EQ(copy.items.at(0).where.get(), shadow);
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_FALSE(must(shadow->getComponent<Probe>()).enabled());

  EXPECT_NEAR(clone.transform().position().x, 50, 1e-3);
  EXPECT_NEAR(clone.transform().position().y, 60, 1e-3);
  EXPECT_NEAR(clone.transform().eulerAngles().z, 0, 1e-3);
  EXPECT_NEAR(piece.transform().eulerAngles().z, 30, 1e-3);

  // Wired listeners come along, remapped; the code's own listener does not.
  clone.setName("Copy");
  copy.onFire.invoke();
  EXPECT_EQ(must(shadow->getComponent<Probe>()).calls, std::vector<std::string>{"Ping"});
  EXPECT_TRUE(must(must(piece.find("Shadow")).getComponent<Probe>()).calls.empty());
  EXPECT_EQ(must(goal.getComponent<Probe>()).calls, std::vector<std::string>{"Point Copy"});
  EXPECT_EQ(codeListener, 0);

  // The original is untouched.
  EXPECT_EQ(original.target.get(), piece.find("Shadow"));
  EXPECT_EQ(original.targets[0].get(), &piece);
}

TEST_F(SceneFixture, ACloneWithAnUnregisteredComponentFailsWhole) {
  mgr.loadScene("board");
  frame();
  GameObject& board = must(ctx.activeScene().find("Board"));
  GameObject& piece = must(board.find("Piece"));
  must(piece.find("Shadow")).addComponent<Unregistered>();
  int children = board.childCount();
  try {
    mgr.instantiate(piece, &board);
    ADD_FAILURE() << "cloned";
  } catch (const SceneError& e) {
    EXPECT_EQ(e.objectPath(), "Piece/Shadow");
    EXPECT_NE(e.message().find("not registered"), std::string::npos);
  }
  EXPECT_EQ(board.childCount(), children);
}

}  // namespace
