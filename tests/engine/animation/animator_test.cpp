/*
 * Runs Animator states on a bare Context in steps of 1/60 s and checks what reaches the
 * components. The tests build clips by hand, add them as states, step the context and then read
 * the animated objects or the Receiver's list of calls. Tracks and events find their targets by
 * name through the binding table that the fixture fills. A state is entered at time 0 in its first
 * frame, so its time runs one frame behind the game time, and many expected values carry that
 * offset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for an image: a sprite chosen by name.
class SpriteHolder : public Component {
 public:
  std::string sprite = "none";
};

// Records the animation events it receives, with the game time of each.
class Receiver : public Component {
 public:
  struct Call {
    std::string what;
    double at;
  };
  std::vector<Call> calls;
  // Runs inside the event call, after it is recorded, so a test can change the animator while it
  // is still handing out events.
  std::function<void()> onHit;

  void Hit() {
    calls.push_back({"Hit", context().time().time});
    if (onHit) onHit();
  }
  void Say(const std::string& s) { calls.push_back({"Say:" + s, context().time().time}); }
  // An argument of another kind, an empty handle or an object that is not a GameObject is recorded
  // as "?" instead of failing.
  void Take(const AnimationEventArg& a) {
    auto* h = std::get_if<Handle<Object>>(&a);
    auto* g = h ? dynamic_cast<GameObject*>(h->get()) : nullptr;
    calls.push_back({"Take:" + (g ? g->name() : std::string("?")), context().time().time});
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.what);
    return out;
  }
};

AnimationTrack track(std::string path, std::string component, std::string property,
                     std::vector<AnimationKey> keys) {
  return AnimationTrack{std::move(path), std::move(component), std::move(property), std::move(keys)};
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The binding table belongs to this test's context. SpriteHolder is registered under the name
  // Image, which is what the tracks must use to reach it.
  AnimatorTest() : bindings(AnimationSystem::of(ctx).bindings()) {
    bindings.registerProperty<SpriteHolder, std::string>(
        "Image", "sprite", std::function<void(SpriteHolder&, std::string)>([](SpriteHolder& h, std::string s) {
          h.sprite = std::move(s);
        }));
    bindings.registerMethod<Receiver>("Hit", &Receiver::Hit);
    bindings.registerMethod<Receiver>("Say", &Receiver::Say);
    bindings.registerMethod<Receiver>(
        "Take", std::function<void(Receiver&, const AnimationEventArg&)>(
                    [](Receiver& r, const AnimationEventArg& a) { r.Take(a); }));
  }

  Animator& makeAnimated(std::string name = "thing") {
    GameObject& g = ctx.createObject(std::move(name));
    g.transform().setIsRect(true);
    receiver = &g.addComponent<Receiver>();
    return g.addComponent<Animator>();
  }
  // Rounds to whole frames. Cutting off instead would lose one: 0.1 / kFrame comes out just below
  // 6, because the float is slightly above 1/60.
  void advance(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) ctx.step(kFrame);
  }

  Context ctx;
  AnimationBindings& bindings;
  Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimes) {
  Animator& anim = makeAnimated();
  GameObject& prop = ctx.createObject("prop");
  AnimationClip clip{"show", 1.0, false};
  // Given out of order: the clip sorts them.
  clip.events = {{1.0, "Hit", {}}, {0.25, "Say", std::string("hello")}, {0.0, "Hit", {}},
                 {0.5, "Take", Handle<Object>(prop)}};
  anim.addState("show", clip);

  advance(1.5);
  ASSERT_EQ(receiver->names(), (std::vector<std::string>{"Hit", "Say:hello", "Take:prop", "Hit"}));
  // The first step enters the state at time 0, so an event at t is reached one frame later in game
  // time: the one at 0.25 fires at about 0.267. The bounds below allow one further frame for
  // rounding.
  double expected[] = {kFrame, 0.25 + kFrame, 0.5 + kFrame, 1.0 + kFrame};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // In the first frame whose state time has reached the event.
    EXPECT_GE(receiver->calls[i].at, expected[i] - 1e-4);
    EXPECT_LT(receiver->calls[i].at, expected[i] + kFrame + 1e-4);
  }
  EXPECT_TRUE(anim.stateFinished());
}

TEST_F(AnimatorTest, LoopingStatesRepeatTheirEvents) {
  Animator& anim = makeAnimated();
  AnimationClip clip{"spin", 0.5, true};
  clip.events = {{0.1, "Hit", {}}, {0.2, "Nobody", {}}};
  anim.addState("spin", clip);
  LogCapture log;
  // 90 frames leave the state time at 89 frames, about 1.483 s. That is past 1.1 and short of the
  // next Hit at 1.6, and gives 2.97 passes of 0.5 s, since normalizedTime keeps counting over the
  // loops.
  advance(1.5);
  EXPECT_EQ(receiver->calls.size(), 3u) << "at 0.1, 0.6 and 1.1 s";
  EXPECT_EQ(log.count("'Nobody'"), 1) << "an event without a receiver is logged once";
  EXPECT_FALSE(anim.stateFinished());
  EXPECT_NEAR(anim.normalizedTime(), 3.0, 0.05);

  // A long frame passes several loops and fires each pass.
  receiver->calls.clear();
  ctx.step(0.3f);  // capped at a third of a second
  // The step above moved the state to about 1.783 and fired the Hit at 1.6. With the limit raised,
  // 1.25 s more reach 3.033 and pass 2.1 and 2.6, which makes three; under the old limit the step
  // would stop near 2.117, with two.
  ctx.time().maximumDeltaTime = 2.0f;
  ctx.step(1.25f);
  EXPECT_EQ(receiver->calls.size(), 3u);
}

TEST_F(AnimatorTest, AReceiverThatSwitchesStateEndsTheOldStatesEvents) {
  Animator& anim = makeAnimated();
  AnimationClip first{"first", 1.0, false};
  first.events = {{0.1, "Hit", {}}, {0.15, "Say", std::string("late")}};
  AnimationClip second{"second", 1.0, false};
  second.events = {{0.0, "Say", std::string("second")}};
  anim.addState("first", first);
  anim.addState("second", second);
  receiver->onHit = [&] { anim.play("second"); };
  // This step enters "first" at time 0, so the next one covers 0 to 0.2. Hit at 0.1 switches the
  // state in mid-frame, and Say at 0.15 must then be dropped although its time has passed.
  ctx.step(kFrame);
  ctx.step(0.2f);  // passes both events of "first" in one frame
  advance(0.1);
  EXPECT_EQ(receiver->names(), (std::vector<std::string>{"Hit", "Say:second"}));
  EXPECT_EQ(anim.currentStateName(), "second");
}

TEST_F(AnimatorTest, TracksDriveSpritesFlagsAndNumbers) {
  Animator& anim = makeAnimated();
  GameObject& lid = ctx.createObject("lid", &anim.gameObject());
  auto& sprite = lid.addComponent<SpriteHolder>();
  auto& graphic = lid.addComponent<Graphic>();
  AnimationClip clip{"open", 1.0, false};
  clip.tracks = {
      track("lid", "Image", "sprite", {{0.0, std::string("closed")}, {0.5, std::string("open")}}),
      track("lid", "GameObject", "active", {{0.0, true}, {0.3, false}, {0.8, true}}),
      // Flags keyed with numbers, as scene data may carry them.
      track("lid", "Graphic", "raycastTarget", {{0.0, 1.0f}, {0.45, 0.0f}}),
      track("", "Transform", "anchoredPosition.x", {{0.0, 0.0f}, {1.0, 100.0f}}),
      track("lid", "Graphic", "color.a", {{0.0, 1.0f}, {1.0, 0.0f}}),
  };
  anim.addState("open", clip);

  struct Sample {
    double at;
    const char* sprite;
    bool active;
    bool raycast;
  };
  double now = 0;
  // Sprites and flags hold the last key reached, while numbers blend between keys. At 0.4 the
  // state time is 0.383: past the 0.3 key that switches lid off, short of the 0.45 key for
  // raycastTarget. At 0.6 the sprite has changed although lid is inactive, so its tracks go on,
  // and the 0.8 key can switch it on again.
  for (Sample s : {Sample{0.2, "closed", true, true}, Sample{0.4, "closed", false, true},
                   Sample{0.6, "open", false, false}, Sample{0.9, "open", true, false}}) {
    SCOPED_TRACE(s.at);
    advance(s.at - now);
    now = s.at;
    EXPECT_EQ(sprite.sprite, s.sprite);
    EXPECT_EQ(lid.activeSelf(), s.active);
    EXPECT_EQ(graphic.raycastTarget(), s.raycast);
    // State time lags the game time by the frame it was entered in.
    EXPECT_NEAR(anim.transform().anchoredPosition().x, 100 * (s.at - kFrame), 0.5);
    EXPECT_NEAR(graphic.alpha(), 1 - (s.at - kFrame), 0.005);
  }
}

TEST_F(AnimatorTest, SwitchedOffAnimatorHoldsItsPose) {
  Animator& anim = makeAnimated();
  AnimationClip clip{"slide", 1.0, false};
  clip.tracks = {track("", "Transform", "localScale.x", {{0.0, 0.0f}, {1.0, 1.0f}})};
  clip.events = {{0.75, "Hit", {}}};
  anim.addState("slide", clip);
  Transform& t = anim.transform();

  advance(0.5);
  float held = t.localScale().x;
  EXPECT_NEAR(held, 0.5f - kFrame, 0.01);
  // Without the hold, the half second that follows would carry the state from 0.483 past the Hit
  // at 0.75.
  anim.setEnabled(false);
  advance(0.5);
  EXPECT_EQ(t.localScale().x, held);
  EXPECT_TRUE(receiver->calls.empty()) << "no events while off";
  t.setLocalScale({0.25f, 1, 1});
  advance(0.1);
  EXPECT_EQ(t.localScale().x, 0.25f) << "nothing overwrites a script's value while off";

  anim.setEnabled(true);
  // Goes on from 0.483 with no entry frame: 0.25 s brings it to 0.733, short of the event, and
  // three more frames take it past.
  advance(0.25);
  EXPECT_NEAR(t.localScale().x, held + 0.25f, 0.01) << "on again it goes on where it stopped";
  EXPECT_TRUE(receiver->calls.empty());
  advance(0.05);
  EXPECT_EQ(receiver->calls.size(), 1u);
  EXPECT_EQ(anim.currentStateName(), "slide");
}

TEST_F(AnimatorTest, AnimatorSwitchedOffInTheSceneStartsItsDefaultStateWhenSwitchedOn) {
  // Held until release, so the animator is already off and knows its default when the object comes
  // to life.
  GameObject& g = ctx.createHeldObject("beam");
  auto& anim = g.addComponent<Animator>();
  anim.setEnabled(false);
  AnimationClip idle{"idle", 1.0, true};
  AnimationClip beam{"beamClip", 1.0, false};
  beam.tracks = {track("", "Transform", "localPosition.y", {{0.0, 5.0f}, {1.0, 15.0f}})};
  anim.addState("idle", idle);
  anim.addState("beam", beam);
  anim.setDefaultState("beam");
  ctx.release(g);
  advance(0.5);
  EXPECT_EQ(anim.currentStateName(), "");
  EXPECT_EQ(g.transform().localPosition().y, 0.0f);
  anim.setEnabled(true);
  ctx.step(kFrame);
  EXPECT_EQ(anim.currentStateName(), "beam");
  EXPECT_EQ(anim.currentClipName(), "beamClip");
  EXPECT_EQ(g.transform().localPosition().y, 5.0f) << "entered at its start";
}

TEST_F(AnimatorTest, PlayByNameAndTheCurrentState) {
  Animator& anim = makeAnimated();
  AnimationClip idle{"idle_clip", 2.0, true};
  AnimationClip win{"win_clip", 1.0, false};
  win.tracks = {track("", "Transform", "localEulerAngles.z", {{0.0, 0.0f}, {1.0, 90.0f}})};
  anim.addState("idle", idle);
  anim.addState("win", win);
  EXPECT_EQ(anim.currentStateName(), "");
  ctx.step(kFrame);
  EXPECT_EQ(anim.currentStateName(), "idle") << "the first state is the default";
  EXPECT_TRUE(anim.isInState("idle"));

  anim.play("win");
  EXPECT_EQ(anim.currentStateName(), "win");
  EXPECT_EQ(anim.currentClipName(), "win_clip");
  EXPECT_FALSE(anim.isInState("idle"));
  // play() switches at once, but the first frame after it shows the start of the state, so 30
  // frames give 29 frames of state time.
  advance(0.5);
  EXPECT_NEAR(anim.stateTime(), 0.5 - kFrame, 1e-3);

  // Playing the current state again starts it over.
  anim.play("win");
  EXPECT_EQ(anim.stateTime(), 0.0);
  ctx.step(kFrame);
  EXPECT_NEAR(anim.transform().localEulerAngles().z, 0.0f, 1e-3);

  LogCapture log;
  anim.play("hidden_state");
  anim.play("hidden_state");
  EXPECT_EQ(log.count("'hidden_state'"), 1);
  EXPECT_EQ(anim.currentStateName(), "win") << "a missing state changes nothing";
  advance(1.2);
  EXPECT_TRUE(anim.stateFinished());
  EXPECT_NEAR(anim.transform().localEulerAngles().z, 90.0f, 0.01) << "a finished state holds its last pose";
}

TEST_F(AnimatorTest, TracksThatCannotBindAreLoggedOnceAndTheOthersPlay) {
  Animator& anim = makeAnimated();
  ctx.createObject("child", &anim.gameObject());
  // Four of the five tracks fail, each for another reason: no such child, no such property, a
  // vector for a flag, and a missing component. The last one must still be applied.
  AnimationClip clip{"broken", 1.0, false};
  clip.tracks = {
      track("nowhere", "Transform", "localPosition", {{0.0, Vec3{1, 1, 1}}}),
      track("child", "Transform", "wobble", {{0.0, 1.0f}}),
      track("child", "GameObject", "active", {{0.0, Vec3{1, 0, 0}}}),
      track("child", "Graphic", "color", {{0.0, Color{1, 0, 0, 1}}}),  // the child has no graphic
      track("", "Transform", "localPosition", {{0.0, Vec3{3, 4, 0}}}),
  };
  anim.addState("broken", clip);
  LogCapture log;
  ctx.step(kFrame);
  // Enters the state a second time; a message repeated on entry would be counted twice.
  anim.play("broken");
  ctx.step(kFrame);
  for (const char* what : {"nowhere", "wobble", "child:GameObject.active", "child:Graphic.color"}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(log.count(what), 1);
  }
  EXPECT_EQ(anim.transform().localPosition(), (Vec3{3, 4, 0}));
}

TEST_F(AnimatorTest, FallbacksAnswerForWhatIsNotRegistered) {
  Animator& anim = makeAnimated();
  float seen = 0;
  std::string called;
  bindings.setFallbackBinder([&](GameObject&, std::string_view c, std::string_view p) -> AnimBinding {
    // An empty binding declines the name. For the accepted one, the Float kind has to match the
    // std::get below, which throws on another type.
    if (c != "Counter" || p != "count") return {};
    return {AnimValueKind::Float, [&](const AnimValue& v) { seen = std::get<float>(v); }};
  });
  bindings.setFallbackInvoker([&](GameObject& g, std::string_view m, const AnimationEventArg&) {
    called = g.name() + "." + std::string(m);
    return true;
  });
  AnimationClip clip{"c", 1.0, false};
  clip.tracks = {track("", "Counter", "count", {{0.0, 2.0f}, {1.0, 4.0f}})};
  clip.events = {{0.0, "_AnimationEnded", {}}};
  anim.addState("c", clip);
  advance(0.5);
  // State time is 0.5 s less one frame, and the track rises 2 per second from 2, so the value is
  // about 2.967.
  EXPECT_NEAR(seen, 3.0f - 2 * kFrame, 0.01);
  EXPECT_EQ(called, "thing._AnimationEnded");
}

}  // namespace
}  // namespace engine
