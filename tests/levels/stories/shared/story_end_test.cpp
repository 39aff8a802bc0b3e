// The ends a plain story script makes itself: the correct effect chained to
// the pass, the wrong effect that fails nothing, the wrong effect put right in
// place and the reload step, under the level or at a point.
#include <functional>
#include <optional>
#include <string>

#include "engine/object/transform.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_fixture.h"

using story_test::StoryTest;

namespace story_end_test {

// What a plain script keeps: its guard flag and the resets it has done.
struct Script {
  bool resetted = false;
  int resets = 0;
};

struct EndCase {
  const char* name;
  // Ends the attempt under the level, at the rocks when given.
  std::function<void(engine::GameObject& level, std::optional<engine::Vec3> at, Script& script)> end;
  bool atRocks;
  const char* effect;
  int passes, reloads, resets;
};

class Ends : public StoryTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ends, ShowTheirEffectThenDoWhatTheySay) {
  const EndCase& c = GetParam();
  engine::GameObject& owner = object("Canvas/Level");
  const engine::Vec3 rocks = object("Canvas/Level/rocks").transform().position();
  Script script;
  c.end(owner, c.atRocks ? std::optional(rocks) : std::nullopt, script);

  AutoDestroySelf* shown = effect(c.effect);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->gameObject().parent(), &owner);
  if (c.atRocks) {
    EXPECT_FLOAT_EQ(shown->transform().position().x, rocks.x);
    EXPECT_FLOAT_EQ(shown->transform().position().y, rocks.y);
  }
  EXPECT_EQ(script.resets, 0) << "a reset waits for the effect";
  game.advance(shown->afterFinalValue() + 0.1);
  EXPECT_EQ(passes(), c.passes);
  EXPECT_EQ(reloads, c.reloads);
  EXPECT_EQ(script.resets, c.resets);
  game.advance(4);
  EXPECT_EQ(passes(), c.passes);
  EXPECT_EQ(reloads, c.reloads);
  EXPECT_EQ(script.resets, c.resets);
}

INSTANTIATE_TEST_SUITE_P(
    Story, Ends,
    ::testing::Values(
        EndCase{"WinUnderTheLevel", [](auto& l, auto at, Script&) { StoryEnd::Win(l, at); }, false, "CorrectEffect",
                1, 0, 0},
        EndCase{"WinAtAPoint", [](auto& l, auto at, Script&) { StoryEnd::Win(l, at); }, true, "CorrectEffect", 1, 0,
                0},
        EndCase{"WrongThatFailsNothing", [](auto& l, auto at, Script&) { StoryEnd::Wrong(l, at); }, true,
                "WrongEffect", 0, 0, 0},
        EndCase{"WrongThenResetInPlace",
                [](auto& l, auto at, Script& s) { StoryEnd::WrongThen(l, at, [&s] { ++s.resets; }); }, false,
                "WrongEffect", 0, 0, 1},
        EndCase{"ReloadUnderTheLevel", [](auto& l, auto at, Script& s) { StoryEnd::Reload(s.resetted, l, at); },
                false, "WrongEffect", 0, 1, 0},
        EndCase{"ReloadAtAPoint", [](auto& l, auto at, Script& s) { StoryEnd::Reload(s.resetted, l, at); }, true,
                "WrongEffect", 0, 1, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StoryTest, TheReloadStepRunsOncePerGuard) {
  bool resetted = false;
  engine::GameObject& owner = object("Canvas/Level");
  EXPECT_TRUE(StoryEnd::Reload(resetted, owner));
  EXPECT_TRUE(resetted);
  EXPECT_FALSE(StoryEnd::Reload(resetted, owner));
  EXPECT_EQ(effects("WrongEffect"), 1);
  game.advance(1.1);
  EXPECT_EQ(reloads, 1);
  game.advance(3);
  EXPECT_EQ(reloads, 1);
}

TEST_F(StoryTest, WinAfterComesAfterItsSecondsUnlessTheLevelIsHiddenFirst) {
  engine::GameObject& owner = object("Canvas/Level");
  StoryEnd::WinAfter(level(), 1, owner, object("Canvas/Level/rocks").transform().position());
  game.advance(1 - 3 * harness::Game::kStep);
  EXPECT_EQ(effects("CorrectEffect"), 0);
  game.advance(6 * harness::Game::kStep);
  EXPECT_EQ(effects("CorrectEffect"), 1);

  // Timed on the piece, which is hidden before the second is up.
  engine::GameObject& piece = object("Canvas/Level/Piece");
  StoryEnd::WinAfter(*piece.getComponent<TriggerEmitter>(), 1, owner);
  game.frames(1);
  piece.setActive(false);
  game.advance(4.5);
  EXPECT_EQ(effects("CorrectEffect"), 0);
  EXPECT_EQ(passes(), 1);
}

}  // namespace story_end_test
