/*
 * Runs a TweenComponent frame by frame on the fixture's clock and checks its effect on the target
 * object and on the tween system. The fields are read when a tween is made, at Start or in play(),
 * so each test fills them in before that point. The running tween is then looked up by id or by
 * count through the system, which also covers how it is registered and removed.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_component.h"
#include "engine/tween/tween_fixture.h"

namespace engine::tween {
namespace {

class TweenComponentTest : public TweenTest {};

TEST_F(TweenComponentTest, PlaysOnStartUnderItsIdAndScriptsKillItByThatId) {
  t.setIsRect(true);
  GameObject& holder = ctx.createObject("Tweens");
  auto& c = holder.addComponent<TweenComponent>();
  c.id = "andy";
  c.target = &go;
  c.kind = TweenKind::AnchorPosY;
  c.endNumber = 25;
  c.relative = true;
  c.ease = Ease::InOutQuad;
  c.loops = -1;
  c.loopType = LoopType::Yoyo;
  EXPECT_FALSE(sys.isTweening("andy"));  // nothing before Start
  play(0.5f);
  EXPECT_TRUE(sys.isTweening("andy"));
  EXPECT_GT(t.anchoredPosition().y, 0);

  auto found = TweenComponent::findById(ctx, "andy");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], &c);
  // Ids are matched with case, so another spelling finds nothing.
  EXPECT_TRUE(TweenComponent::findById(ctx, "Andy").empty());

  EXPECT_EQ(sys.kill("andy"), 1);
  const float stopped = t.anchoredPosition().y;
  play(0.5f);
  EXPECT_EQ(t.anchoredPosition().y, stopped);
  EXPECT_FALSE(c.tween());
}

TEST_F(TweenComponentTest, WaitsForPlayWhenNotPlayingOnStart) {
  auto& c = go.addComponent<TweenComponent>();
  c.kind = TweenKind::Scale;
  c.endValue = {2, 2, 2};
  c.playOnStart = false;
  c.ease = Ease::Linear;
  play(0.5f);
  EXPECT_EQ(t.localScale().x, 1);
  ASSERT_TRUE(c.play());
  play(0.5f);
  // 1 + (2 - 1) * 0.5 = 1.5 holds for a tween of one second, which is the default, as no duration
  // is set here.
  EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
  c.kill(true);
  EXPECT_EQ(t.localScale().x, 2);
}

TEST_F(TweenComponentTest, ColourKindsNeedAGraphic) {
  LogCapture capture;
  auto& c = go.addComponent<TweenComponent>();
  c.kind = TweenKind::Fade;
  c.id = "fader";
  play(0.0625f);
  EXPECT_FALSE(c.tween());
  EXPECT_EQ(capture.count("has no graphic"), 1);

  auto& g = go.addComponent<Graphic>();
  c.kind = TweenKind::Color;
  c.endColor = {1, 0, 0, 1};
  c.ease = Ease::Linear;
  // play() builds the tween from the fields as they are now, so the change from Fade to Color
  // counts.
  c.play();
  play(1);
  EXPECT_EQ(g.color(), (Color{1, 0, 0, 1}));
}

TEST_F(TweenComponentTest, ATargetThatIsGoneIsReportedNotReplaced) {
  LogCapture capture;
  GameObject& gone = ctx.createObject("Gone");
  auto& c = go.addComponent<TweenComponent>();
  c.target = &gone;
  c.id = "lost";
  c.kind = TweenKind::LocalMove;
  c.endValue = {10, 0, 0};
  c.playOnStart = false;
  ctx.destroy(gone);
  play(0.0625f);
  EXPECT_FALSE(c.play());
  play(0.5f);
  EXPECT_EQ(x(), 0);  // its own object is not moved instead
  EXPECT_EQ(capture.count("target of tween 'lost'"), 1);
}

TEST_F(TweenComponentTest, ItsTweenEndsWithIt) {
  GameObject& holder = ctx.createObject("Tweens");
  auto& c = holder.addComponent<TweenComponent>();
  c.target = &go;
  c.kind = TweenKind::LocalMove;
  c.endValue = {10, 0, 0};
  // An endless tween cannot finish by itself, so the count drops only because holder goes; the
  // target lives on.
  c.loops = -1;
  play(0.25f);
  EXPECT_EQ(sys.activeCount(), 1u);
  ctx.destroy(holder);
  play(0.0625f);
  EXPECT_EQ(sys.activeCount(), 0u);
}

}  // namespace
}  // namespace engine::tween
