// The name tests of story levels: ordinal and case-sensitive, whole or part.
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "levels/stories/shared/story_fixture.h"
#include "levels/stories/shared/story_names.h"

namespace story_names_test {

// Puts one table of names to Is and Has three ways: through the object, through its collider and
// through a collision holding that collider, so a change to one way in that alters its answer
// shows up. A row gives the object's path, whose last part is the name compared, with separate
// expectations for a whole match and for a part.
struct NameCase {
  const char* name;
  const char* object;   // path in the frame scene
  const char* literal;
  bool is, has;
};

class Names : public story_test::StoryTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Names, AreComparedOrdinallyWithLetterCase) {
  const NameCase& c = GetParam();
  engine::GameObject& g = object(c.object);
  auto* collider = g.getComponent<engine::Collider2D>();
  ASSERT_TRUE(collider);
  // Only the collider is filled in, so the collision overloads have to find the name through it.
  engine::Collision2D collision;
  collision.collider = collider;

  EXPECT_EQ(StoryNames::Is(g, c.literal), c.is);
  EXPECT_EQ(StoryNames::Is(*collider, c.literal), c.is);
  EXPECT_EQ(StoryNames::Is(collision, c.literal), c.is);
  EXPECT_EQ(StoryNames::Has(g, c.literal), c.has);
  EXPECT_EQ(StoryNames::Has(*collider, c.literal), c.has);
  EXPECT_EQ(StoryNames::Has(collision, c.literal), c.has);
}

// Is needs the whole name and Has a run of letters in it: "ocks" lies in "Rocks" and leaves out
// its capital, so Has accepts it, while "rocks1" is longer than the name and fails both.
INSTANTIATE_TEST_SUITE_P(
    Story, Names,
    ::testing::Values(NameCase{"Exact", "Canvas/Level/rocks", "rocks", true, true},
                      NameCase{"OtherCase", "Canvas/Level/Rocks", "rocks", false, false},
                      NameCase{"UpperLiteral", "Canvas/Level/rocks", "ROCKS", false, false},
                      NameCase{"Beginning", "Canvas/Level/rocks", "rock", false, true},
                      NameCase{"End", "Canvas/Level/Rocks", "ocks", false, true},
                      NameCase{"Longer", "Canvas/Level/rocks", "rocks1", false, false},
                      NameCase{"Empty", "Canvas/Level/Piece", "", false, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(StoryNames, ACollisionWithoutACollidersObjectMatchesNothing) {
  engine::Collision2D none;
  EXPECT_FALSE(StoryNames::Is(none, ""));
  EXPECT_FALSE(StoryNames::Has(none, ""));
}

}  // namespace story_names_test
