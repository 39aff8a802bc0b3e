/*
 * Checks that a point is matched to the link drawn under it, in local, world and screen
 * coordinates. The tests take link rectangles from layout() as points to hit, then ask the label
 * for a link's index, which is -1 when there is none, or for its id.
 */
#include <gtest/gtest.h>

#include "text_fixture.h"

namespace engine::test {
namespace {

using LinkHit = TextTest;

Vec2 centre(const Rect& r) { return r.center(); }

TEST_F(LinkHit, FindsTheLinkUnderALocalPoint) {
  Label& label = makeLabel("Read the <link=terms>terms</link> and <link=privacy>privacy policy</link>.", {900, 200});
  const TextLayout& layout = label.layout();
  ASSERT_EQ(layout.links.size(), 2u);
  ASSERT_EQ(layout.links[0].rects.size(), 1u);
  EXPECT_EQ(label.linkIdAt(centre(layout.links[0].rects[0])), "terms");
  EXPECT_EQ(label.linkIdAt(centre(layout.links[1].rects[0])), "privacy");
  // "Read" and "and" lie outside every link, as does a point below the text.
  const auto& ci = layout.characterInfo;
  float midY = layout.lines[0].top - layout.lines[0].height / 2;
  EXPECT_EQ(label.findLink({ci[0].x + ci[0].width / 2, midY}), -1);
  // The search starts at the end of the first link, because "Read" holds an earlier 'a' at index
  // 2; from 13 on, the first one is at 15, in "and".
  int andAt = static_cast<int>(layout.characters.find(U'a', layout.links[0].lastCharacterIndex));
  EXPECT_EQ(label.findLink({ci[andAt].x + ci[andAt].width / 2, midY}), -1);
  EXPECT_EQ(label.findLink({centre(layout.links[0].rects[0]).x, layout.bounds.y - 5}), -1);
  // Tags take no index: "Read the " fills 0 to 8, so "terms" runs from 9 to 13, the last index
  // included.
  EXPECT_EQ(layout.links[0].firstCharacterIndex, 9);
  EXPECT_EQ(layout.links[0].lastCharacterIndex, 13);
}

TEST_F(LinkHit, AWrappedLinkIsHitOnEveryLine) {
  Label& label = makeLabel("See <link=privacy>privacy policy</link>", {200, 300});
  const TextLayout& layout = label.layout();
  ASSERT_EQ(layout.links.size(), 1u);
  // The line breaks inside the link, which gives one rectangle for each line.
  ASSERT_EQ(layout.links[0].rects.size(), 2u);
  for (const Rect& r : layout.links[0].rects) EXPECT_EQ(label.linkIdAt(centre(r)), "privacy");
  EXPECT_NE(layout.characterInfo[layout.links[0].firstCharacterIndex].line,
            layout.characterInfo[layout.links[0].lastCharacterIndex].line);
}

TEST_F(LinkHit, WorldAndScreenPointsGoThroughTheTransform) {
  // A label made at run time under a moved and scaled panel.
  GameObject& panel = ctx.createObject("Panel");
  panel.transform().setSizeDelta({1080, 1920});
  panel.transform().setLocalPosition({300, 500, 0});
  panel.transform().setLocalScale({2, 2, 1});
  Label& label = makeLabel("Tap <link=go>here</link> now", {600, 100}, "DejaVu Sans", 30, &panel);
  ASSERT_EQ(panel.getComponentInChildren<Label>(), &label);
  Rect hit = label.layout().links.at(0).rects.at(0);
  // Link rectangles are in the label's local space, so the point has to go through the transform
  // first.
  Vec3 world = label.transform().transformPoint(Vec3(centre(hit)));
  EXPECT_EQ(label.findLinkAtWorld(world), 0);
  // The panel's scale of 2 makes 400 world units 200 local ones, more than the label's height of
  // 100.
  EXPECT_EQ(label.findLinkAtWorld(world + Vec3(0, 400, 0)), -1);
  // No camera: the screen point is the world point.
  EXPECT_EQ(label.findLinkAtScreen(world.xy()), 0);
  // A camera that shows the world at half size.
  Label::ScreenToWorld camera = [](Vec2 s) { return Vec3(s.x * 2, s.y * 2, 0); };
  // The camera doubles the halved point, which lands back on the link; the full point is doubled
  // too and misses.
  EXPECT_EQ(label.findLinkAtScreen(world.xy() / 2, camera), 0);
  EXPECT_EQ(label.findLinkAtScreen(world.xy(), camera), -1);
}

}  // namespace
}  // namespace engine::test
