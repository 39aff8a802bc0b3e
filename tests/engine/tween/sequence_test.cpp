/*
 * Builds sequences from move, scale and value tweens, plays them for chosen times and compares the
 * transform and the callbacks with a timeline worked out by hand. Appended parts extend the
 * timeline, while joined and inserted ones overlap it. Ease, delay and loops set on the sequence
 * act on that timeline as a whole. The later tests cover nesting, killing, the death of a target
 * and tweens that a sequence refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_fixture.h"

namespace engine::tween {
namespace {

class SequenceTest : public TweenTest {
 protected:
  float y() const { return t.localPosition().y; }
  float sx() const { return t.localScale().x; }
};

TEST_F(SequenceTest, JoinInsertIntervalPrependedCallbackAndARepeatedStartDelay) {
  int calls = 0, ends = 0, completions = 0;
  Sequence& s = sequence();
  s.append(localMoveX(t, 10, 1))           // [0, 1]
      .join(localMoveY(t, 4, 0.5f))       // [0, 0.5]
      .appendInterval(0.5f)               // to 1.5
      .insert(0.25f, scale(t, 2.0f, 0.5f))  // [0.25, 0.75]
      .prependCallback([&] { ++calls; })
      .appendCallback([&] { ++ends; })
      .setEase(Ease::Linear)
      .setDelay(0.5f)  // in front of all of it: everything moves back by 0.5
      .setLoops(2)
      .onComplete([&] { ++completions; });
  // The delay of 0.5 plus the 1.5 of content. The second loop is not counted.
  EXPECT_FLOAT_EQ(s.duration(), 2);

  play(0.25f);  // waiting
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(x(), 0);
  // Less the delay, the timeline stands at 0.25: x is 10 * 0.25 = 2.5, and y, which takes half the
  // time, is 4 * 0.5 = 2.
  play(0.5f);  // 0.75: a quarter into the moves
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(x(), 2.5f);
  EXPECT_FLOAT_EQ(y(), 2);
  EXPECT_FLOAT_EQ(sx(), 1);  // the inserted scale has not begun
  play(0.25f);  // 1.0: the scale, inserted at 0.25 and moved back to 0.75, is half-way
  EXPECT_FLOAT_EQ(y(), 4);
  EXPECT_FLOAT_EQ(sx(), 1.5f);
  play(0.75f);  // 1.75: in the interval
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_FLOAT_EQ(sx(), 2);
  EXPECT_EQ(ends, 0);

  // The first pass ended at 2.0 and fired the end callback. The prepended one fires again only
  // once the repeated delay is over, at 2.5.
  play(0.5f);  // 2.25: the second pass rewound and waits its delay again
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(y(), 0);
  EXPECT_FLOAT_EQ(sx(), 1);
  EXPECT_EQ(calls, 1);
  play(0.5f);  // 2.75
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(x(), 2.5f);
  play(1.25f);  // 4.0: done
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_EQ(sys.activeCount(), 0u);
}

TEST_F(SequenceTest, NestedTweensTakeTheirStartWhenReached) {
  // The second colour step starts from where the first one left the value.
  float v = 0;
  Sequence& s = sequence().setEase(Ease::Linear);
  s.append(to<float>([&] { return v; }, [&](const float& n) { v = n; }, 1, 0.5f));
  // Built while v is still 0. Had it taken its start now, it would run from 0 to 0 and v would not
  // be 0.5 at 0.75 s.
  s.append(to<float>([&] { return v; }, [&](const float& n) { v = n; }, 0, 0.5f));
  play(0.75f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  play(0.25f);
  EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(SequenceTest, SpeedBasedInsideASequenceCountsAsSeconds) {
  t.setIsRect(true);
  bool done = false;
  Sequence& s = sequence().setEase(Ease::Linear);
  // Inside the sequence the 2 is a duration, so 1000 units take 2 s. Read as a speed of 2 units
  // per second, the move would last 500 s.
  s.append(anchorPos(t, {1000, 0}, 2).setSpeedBased()).onComplete([&] { done = true; });
  play(1);
  EXPECT_FLOAT_EQ(t.anchoredPosition().x, 500);
  play(1);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, EaseSpansTheWholeSequenceAndDefaultsToTheGameEase) {
  sys.setDefaultEase(Ease::OutQuad);
  Sequence& s = sequence();
  // Linear here keeps the sequence's ease the only bend. With OutQuad on the second move as well,
  // x would read 17.5 instead of 15.
  s.append(localMoveX(t, 10, 0.5f).setEase(Ease::Linear));
  s.append(localMoveX(t, 20, 0.5f).setEase(Ease::Linear));
  play(0.5f);  // OutQuad at a half: 0.75 of the timeline, half-way through the second move
  EXPECT_FLOAT_EQ(x(), 15);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBack) {
  Sequence& s = sequence().setEase(Ease::Linear);
  s.append(localMoveX(t, 10, 1)).append(localMoveY(t, 10, 1)).setLoops(2, LoopType::Yoyo);
  // One pass lasts 2 s, so 2.5 is 0.5 into the way back, at 1.5 on the timeline. After one more
  // second it is at 0.5, half-way through the x move.
  play(2.5f);  // back through the y move
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_FLOAT_EQ(y(), 5);
  play(1);
  EXPECT_FLOAT_EQ(x(), 5);
  EXPECT_FLOAT_EQ(y(), 0);
  play(0.5f);
  EXPECT_EQ(sys.activeCount(), 0u);
  EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(SequenceTest, ASequenceNestsInASequence) {
  Sequence& inner = sequence().setEase(Ease::Linear);
  inner.append(localMoveX(t, 10, 0.5f)).append(localMoveX(t, 0, 0.5f));
  Sequence& outer = sequence().setEase(Ease::Linear);
  // The inner sequence counts as one part of 1 s, making an outer pass 2 s long. At 1.25 the inner
  // one is at 0.25, half-way through its first move, so x is 5.
  outer.append(localMoveY(t, 4, 1)).append(inner).setLoops(2);
  play(1.25f);
  EXPECT_FLOAT_EQ(y(), 4);
  EXPECT_FLOAT_EQ(x(), 5);
  play(1);  // second pass: rewound, a quarter in
  EXPECT_FLOAT_EQ(y(), 1);
  EXPECT_FLOAT_EQ(x(), 0);
  play(1.25f);  // 3.5: the inner sequence's turning point
  EXPECT_FLOAT_EQ(x(), 10);
  play(0.5f);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_EQ(sys.activeCount(), 0u);
}

TEST_F(SequenceTest, NestedCallbacksFire) {
  std::vector<std::string> log;
  Sequence& s = sequence().setEase(Ease::Linear);
  s.append(localMoveX(t, 10, 0.25f).onStart([&] { log.push_back("a start"); }).onComplete([&] {
    log.push_back("a done");
  }));
  // Falls at the same time as the end of the first move and the start of the second; the order of
  // appending settles which comes first.
  s.appendCallback([&] { log.push_back("between"); });
  s.append(localMoveY(t, 10, 0.25f).onComplete([&] { log.push_back("b done"); }));
  s.onComplete([&] { log.push_back("sequence done"); });
  play(1);
  const std::vector<std::string> expected = {"a start", "a done", "between", "b done", "sequence done"};
  EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, KillCompletingJumpsToTheEndOfEverything) {
  bool done = false;
  Sequence& s = sequence().setId("seq");
  s.append(localMoveX(t, 10, 1)).append(localMoveY(t, 5, 1)).onComplete([&] { done = true; });
  play(0.5f);
  // The y move has not begun at 0.5 s, yet completing carries it to its end as well. The result is
  // 1 because the sequence counts as a single tween, whatever it contains.
  EXPECT_EQ(sys.kill("seq", true), 1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(x(), 10);
  EXPECT_FLOAT_EQ(y(), 5);
}

TEST_F(SequenceTest, DiesWhenATargetOfItDies) {
  GameObject& other = ctx.createObject("Other");
  bool done = false;
  Sequence& s = sequence();
  s.append(localMoveX(t, 10, 1)).join(localMoveX(other.transform(), 10, 1)).onComplete([&] { done = true; });
  // The sequence is gone once a target dies, so the test asks this reference, which turns false,
  // and no longer touches s.
  TweenRef ref = s;
  play(0.25f);
  ctx.destroy(other);
  play(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(done);
}

TEST_F(SequenceTest, RefusesTweensThatCannotBeNested) {
  LogCapture capture;
  auto& running = localMoveX(t, 1, 1);
  // Lets the tween begin, which is what makes it unfit to be nested. It and the sequence itself
  // account for the two messages below.
  play(0.0625f);
  Sequence& s = sequence();
  s.append(running);
  s.append(s);
  EXPECT_EQ(s.size(), 0u);
  EXPECT_EQ(capture.count("cannot join a sequence"), 2);
  // An endless part would give the timeline no end, so appending it cuts its loops to 1 and logs
  // that.
  auto& endless = localMoveY(t, 1, 1).setLoops(-1);
  s.append(endless);
  EXPECT_EQ(endless.loops(), 1);
  EXPECT_EQ(capture.count("endless tween inside a sequence plays once"), 1);
}

}  // namespace
}  // namespace engine::tween
