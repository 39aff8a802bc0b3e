/*
 * Builds tweens that write to transforms and graphics, mostly through a few shared helpers. The
 * simple ones animate the property itself with a getter and a setter, while paths, jumps and
 * shakes animate a fraction from 0 to 1 and compute the value from data held in a shared_ptr. The
 * startup function fills in that data when the tween takes its start values and the setter reads
 * it when rendering, so startup has to run first. Getters and setters hold plain references to
 * their transform or graphic, which is why each tween also gets a target whose death ends it.
 */
#include "engine/tween/shortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/graphic.h"

namespace engine::tween {
namespace {

TweenSystem& systemOf(Transform& t) { return TweenSystem::of(t.gameObject().context()); }

// The lambdas passed in capture t by reference. With the game object as target, advance and seek
// check that it is alive before they render.
template <class T>
Tweener<T>& on(Transform& t, std::function<T()> get, std::function<void(const T&)> set, T end, float d) {
  auto& tw = systemOf(t).to<T>(std::move(get), std::move(set), end, d);
  tw.setTarget(&t.gameObject());
  return tw;
}

// A tween of a fraction 0..1 that drives some position-like value.
Tweener<float>& fraction(TweenSystem& sys, Object& target, std::function<void(float)> set, float d) {
  // Starting from a constant 0 keeps the range at 0 to 1 even for a relative tween (0 + 1 = 1),
  // which leaves isRelative free for the startup functions to apply to points and end positions.
  auto& tw = sys.to<float>([] { return 0.0f; }, [set = std::move(set)](const float& f) { set(f); }, 1.0f, d);
  tw.setTarget(&target);
  return tw;
}

struct Access3 {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
};

Access3 worldPos(Transform& t) {
  return {[&t] { return t.position(); }, [&t](Vec3 v) { t.setPosition(v); }};
}
Access3 localPos(Transform& t) {
  return {[&t] { return t.localPosition(); }, [&t](Vec3 v) { t.setLocalPosition(v); }};
}
Access3 anchored(Transform& t) {
  return {[&t] { return Vec3(t.anchoredPosition()); }, [&t](Vec3 v) { t.setAnchoredPosition(v.xy()); }};
}

Tweener<Vec3>& rotateImpl(Transform& t, Vec3 euler, float d, RotateMode mode, bool world) {
  if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
    // Startup fills this and the setter reads it. Captured by value, each lambda would have its
    // own copy and the setter would never see the start rotation.
    auto base = std::make_shared<Quat>();
    const bool aboutWorld = mode == RotateMode::WorldAxisAdd;
    auto& tw = on<Vec3>(
        t, [] { return Vec3{}; },
        [&t, base, world, aboutWorld](const Vec3& added) {
          // Flat scenes turn about z only: one half-angle instead of three.
          const Quat q = added.x == 0 && added.y == 0 ? Quat::angleAxis(added.z, {0, 0, 1}) : Quat::euler(added);
          // Each render turns the saved start rotation by the whole angle added so far, not the
          // last frame's rotation by a small step, so rounding does not pile up and the playhead
          // can also move backwards.
          const Quat start = *base;
          if (world) {
            t.setRotation(aboutWorld ? q * start : start * q);
          } else if (aboutWorld) {
            // About the world axes, expressed in the parent's frame; turns
            // about the same axis as the parent's need no change of frame.
            const Quat parent = t.parent() ? t.parent()->rotation() : Quat{};
            // Turns about z commute, so parent.inverse() * q * parent is just q here: under a
            // parent turned 90 degrees about z, adding 30 about z is 30 in either frame.
            const bool sameAxis = parent.x == 0 && parent.y == 0 && q.x == 0 && q.y == 0;
            t.setLocalRotation(sameAxis ? q * start : parent.inverse() * q * parent * start);
          } else {
            t.setLocalRotation(start * q);
          }
        },
        euler, d);
    tw.setStartup([&t, base, world, euler](Tweener<Vec3>& self) {
      *base = world ? t.rotation() : t.localRotation();
      self.setValues({}, euler);
      return -1.0f;
    });
    return tw;
  }
  auto& tw = world ? on<Vec3>(t, [&t] { return t.eulerAngles(); }, [&t](const Vec3& v) { t.setEulerAngles(v); }, euler, d)
                   : on<Vec3>(t, [&t] { return t.localEulerAngles(); },
                              [&t](const Vec3& v) { t.setLocalEulerAngles(v); }, euler, d);
  // From 350 to 10 degrees, Fast goes 20 forward through 360, while FastBeyond360 goes 340 back.
  tw.setWrapAngles(mode == RotateMode::Fast);
  return tw;
}

Tweener<float>& pathImpl(Transform& t, Access3 access, std::vector<Vec3> points, float d, PathType type,
                         int resolution) {
  auto path = std::make_shared<Path>();
  auto& tw = fraction(systemOf(t), t.gameObject(), [path, set = access.set](float f) { set(path->at(f)); }, d);
  resolution = std::max(1, resolution);
  tw.setStartup([path, get = access.get, points = std::move(points), type, resolution](Tweener<float>& self) {
    // The first point is the position at startup, not at the call: a delay or earlier tweens in a
    // sequence may have moved the transform in between.
    const Vec3 start = get();
    std::vector<Vec3> all{start};
    // setRelative is chained after this function has returned, so the flag can first be relied on
    // here. From (2, 0, 0), a relative point (3, 0, 0) becomes (5, 0, 0).
    for (const Vec3& p : points) all.push_back(self.isRelative() ? start + p : p);
    *path = Path(std::move(all), type, resolution);
    // Gives a speed-based tween its distance: a path of 20 units at a speed of 5 takes 4 seconds.
    return path->length();
  });
  return tw;
}

// Height of the hops at fraction f of the way: up with OutQuad, down with InQuad.
float hop(float f, int count) {
  if (count <= 0) return 0;
  // The whole part of u counts the hops done and x is the place within the current one. With two
  // hops, f = 0.625 gives u = 1.25 and x = 0.25, on the rise at OutQuad(0.5) = 0.75 of the height.
  const float u = f * static_cast<float>(count);
  float x = u - std::floor(u);
  // An overshooting ease can take f past 1; x = 1 gives height 0 there, so no extra hop begins.
  if (f >= 1) x = 1;
  return x < 0.5f ? evaluateEase(Ease::OutQuad, x * 2) : 1 - evaluateEase(Ease::InQuad, x * 2 - 1);
}

Tweener<float>& jumpImpl(Transform& t, Access3 access, Vec3 end, float power, int count, float d) {
  if (count < 1) {
    logWarning("tween: a jump with {} hops makes one", count);
    count = 1;
  }
  struct Jump {
    Vec3 from, to;
  };
  auto j = std::make_shared<Jump>();
  auto& tw = fraction(
      systemOf(t), t.gameObject(),
      [j, set = access.set, power, count](float f) {
        // The hops are added to the straight line. Going from y = 0 to 4 in two hops of height 3,
        // f = 0.25 is the top of the first hop: 1 on the line plus 3 makes y = 4.
        Vec3 p = Vec3::lerp(j->from, j->to, f);
        p.y += power * hop(f, count);
        set(p);
      },
      d);
  tw.setStartup([j, get = access.get, end](Tweener<float>& self) {
    j->from = get();
    j->to = self.isRelative() ? j->from + end : end;
    // The straight distance without the hops, so power does not change the time of a speed-based
    // jump.
    return Vec3::distance(j->from, j->to);
  });
  return tw;
}

// Offsets at even times; the value at f lies between two of them.
Vec3 offsetAt(const std::vector<Vec3>& offsets, float f) {
  if (offsets.size() < 2) return {};
  const float x = std::clamp(f, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
  // With 6 offsets, f = 0.5 gives x = 2.5, halfway from offset 2 to offset 3. At f = 1, x is 5 and
  // the limit picks i = 4, so the lerp ends on the last offset without reading past it.
  const std::size_t i = std::min(static_cast<std::size_t>(x), offsets.size() - 2);
  return Vec3::lerp(offsets[i], offsets[i + 1], x - static_cast<float>(i));
}

Tweener<float>& shakeImpl(Transform& t, float d, Vec3 strength, ShakeOptions o,
                          std::function<Vec3()> get, std::function<void(Vec3)> set) {
  struct Shake {
    Vec3 start;
    std::vector<Vec3> offsets;
  };
  auto s = std::make_shared<Shake>();
  auto& tw = fraction(
      systemOf(t), t.gameObject(),
      [s, set = std::move(set)](float f) { set(s->start + offsetAt(s->offsets, f)); }, d);
  Context& ctx = t.gameObject().context();
  tw.setStartup([s, get = std::move(get), &ctx, d, strength, o](Tweener<float>&) {
    s->start = get();
    s->offsets = shakeOffsets(ctx.random(), d, strength, o);
    return -1.0f;
  });
  return tw;
}

}  // namespace

std::vector<Vec3> shakeOffsets(Random& random, float duration, Vec3 strength, const ShakeOptions& o) {
  // Counts the intervals between offsets. A vibrato of 10 over 0.5 s gives 5: zero, four shaken
  // offsets, zero. The minimum of 2 leaves one shaken offset and keeps the fade's divisor above 0.
  const int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(o.vibrato) * duration)));
  const float randomness = std::clamp(o.randomness, 0.0f, 180.0f);
  std::vector<Vec3> out{Vec3{}};
  float angle = random.range(0.0f, 360.0f);
  for (int k = 1; k < shakes; ++k) {
    // With randomness 0 each shake points exactly opposite the last and the motion stays on one
    // line; with 180 the next direction can be any.
    if (k > 1) angle += 180 + random.range(-randomness, randomness);
    // With 5 intervals the four shaken offsets get 1, 0.75, 0.5 and 0.25 of the strength.
    const float fade = o.fadeOut ? 1 - static_cast<float>(k - 1) / static_cast<float>(shakes - 1) : 1;
    const float c = std::cos(angle * kDeg2Rad), sn = std::sin(angle * kDeg2Rad);
    // z shares the cosine with x, so those two swing together while y follows the sine. Strength
    // {0, 0, 90} at an angle of 60 degrees gives 45 on z before fading.
    Vec3 v{strength.x * c * fade, strength.y * sn * fade, strength.z * c * fade};
    if (o.snapping) v = ValueOps<Vec3>::round(v);
    out.push_back(v);
  }
  out.push_back(Vec3{});
  return out;
}

Tweener<Vec3>& move(Transform& t, Vec3 end, float d) {
  return on<Vec3>(t, [&t] { return t.position(); }, [&t](const Vec3& v) { t.setPosition(v); }, end, d);
}
// The setter reads the position again at each write and replaces x alone, so a moveY can run on
// the same transform at the same time.
Tweener<float>& moveX(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.position().x; },
                   [&t](const float& v) { Vec3 p = t.position(); p.x = v; t.setPosition(p); }, end, d);
}
Tweener<float>& moveY(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.position().y; },
                   [&t](const float& v) { Vec3 p = t.position(); p.y = v; t.setPosition(p); }, end, d);
}
Tweener<Vec3>& localMove(Transform& t, Vec3 end, float d) {
  return on<Vec3>(t, [&t] { return t.localPosition(); }, [&t](const Vec3& v) { t.setLocalPosition(v); }, end, d);
}
Tweener<float>& localMoveX(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.localPosition().x; },
                   [&t](const float& v) { Vec3 p = t.localPosition(); p.x = v; t.setLocalPosition(p); }, end, d);
}
Tweener<float>& localMoveY(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.localPosition().y; },
                   [&t](const float& v) { Vec3 p = t.localPosition(); p.y = v; t.setLocalPosition(p); }, end, d);
}
Tweener<Vec2>& anchorPos(Transform& t, Vec2 end, float d) {
  return on<Vec2>(t, [&t] { return t.anchoredPosition(); }, [&t](const Vec2& v) { t.setAnchoredPosition(v); },
                  end, d);
}
Tweener<float>& anchorPosX(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.anchoredPosition().x; },
                   [&t](const float& v) { t.setAnchoredPosition({v, t.anchoredPosition().y}); }, end, d);
}
Tweener<float>& anchorPosY(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.anchoredPosition().y; },
                   [&t](const float& v) { t.setAnchoredPosition({t.anchoredPosition().x, v}); }, end, d);
}

Tweener<Vec3>& rotate(Transform& t, Vec3 euler, float d, RotateMode mode) {
  return rotateImpl(t, euler, d, mode, true);
}
Tweener<Vec3>& localRotate(Transform& t, Vec3 euler, float d, RotateMode mode) {
  return rotateImpl(t, euler, d, mode, false);
}

Tweener<Vec3>& scale(Transform& t, Vec3 end, float d) {
  return on<Vec3>(t, [&t] { return t.localScale(); }, [&t](const Vec3& v) { t.setLocalScale(v); }, end, d);
}
Tweener<Vec3>& scale(Transform& t, float end, float d) { return scale(t, Vec3{end, end, end}, d); }
Tweener<float>& scaleX(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.localScale().x; },
                   [&t](const float& v) { Vec3 s = t.localScale(); s.x = v; t.setLocalScale(s); }, end, d);
}
Tweener<float>& scaleY(Transform& t, float end, float d) {
  return on<float>(t, [&t] { return t.localScale().y; },
                   [&t](const float& v) { Vec3 s = t.localScale(); s.y = v; t.setLocalScale(s); }, end, d);
}

Tweener<Vec2>& sizeDelta(Transform& t, Vec2 end, float d) {
  return on<Vec2>(t, [&t] { return t.sizeDelta(); }, [&t](const Vec2& v) { t.setSizeDelta(v); }, end, d);
}

// The target is the graphic component, not its game object, so the tween's life and its matching
// by target follow the component.
Tweener<Color>& color(Graphic& g, Color end, float d) {
  auto& tw = TweenSystem::of(g.context())
                 .to<Color>([&g] { return g.color(); }, [&g](const Color& c) { g.setColor(c); }, end, d);
  tw.setTarget(&g);
  return tw;
}
Tweener<float>& fade(Graphic& g, float alpha, float d) {
  auto& tw = TweenSystem::of(g.context())
                 .to<float>([&g] { return g.alpha(); }, [&g](const float& a) { g.setAlpha(a); }, alpha, d);
  tw.setTarget(&g);
  return tw;
}

Sequence& sequence() { return TweenSystem::current().sequence(); }

Tweener<float>& path(Transform& t, std::vector<Vec3> points, float d, PathType type, int resolution) {
  return pathImpl(t, worldPos(t), std::move(points), d, type, resolution);
}
Tweener<float>& localPath(Transform& t, std::vector<Vec3> points, float d, PathType type, int resolution) {
  return pathImpl(t, localPos(t), std::move(points), d, type, resolution);
}
Tweener<float>& anchorPosPath(Transform& t, std::vector<Vec3> points, float d, PathType type, int resolution) {
  // z never reaches the rectangle, but left in the points it would add to the path's length and so
  // change the timing.
  for (Vec3& p : points) p.z = 0;
  return pathImpl(t, anchored(t), std::move(points), d, type, resolution);
}

Tweener<float>& jump(Transform& t, Vec3 end, float power, int count, float d) {
  return jumpImpl(t, worldPos(t), end, power, count, d);
}
Tweener<float>& localJump(Transform& t, Vec3 end, float power, int count, float d) {
  return jumpImpl(t, localPos(t), end, power, count, d);
}
Tweener<float>& anchorPosJump(Transform& t, Vec2 end, float power, int count, float d) {
  return jumpImpl(t, anchored(t), Vec3(end), power, count, d);
}

Sequence& singleJump(Transform& rect, Vec2 p, float h, float d) {
  TweenSystem& sys = systemOf(rect);
  Sequence& s = sys.sequence();
  s.setTarget(&rect.gameObject());
  // This append sets the time that join uses, so the rise must be joined before the fall is
  // inserted; after it, the rise would start at d / 2.
  s.append(anchorPosX(rect, p.x, d).setEase(Ease::Linear));
  // The rise is measured from where the rectangle stands when the jump starts.
  auto& up = anchorPosY(rect, h, d / 2).setEase(Ease::OutQuad).setRelative();
  s.join(up);
  // The fall takes its start value when the playhead reaches it, at the top of the rise. From y =
  // 100 with h = 50 and p.y = 80, y climbs to 150 and then drops to 80.
  s.insert(d / 2, anchorPosY(rect, p.y, d / 2).setEase(Ease::InQuad));
  return s;
}

Tweener<float>& shakePosition(Transform& t, float d, Vec3 strength, ShakeOptions o) {
  return shakeImpl(t, d, strength, o, [&t] { return t.localPosition(); }, [&t](Vec3 v) { t.setLocalPosition(v); });
}
Tweener<float>& shakePosition(Transform& t, float d, float strength, ShakeOptions o) {
  return shakePosition(t, d, Vec3{strength, strength, 0}, o);
}
Tweener<float>& shakeAnchorPos(Transform& t, float d, Vec2 strength, ShakeOptions o) {
  return shakeImpl(t, d, Vec3(strength), o, [&t] { return Vec3(t.anchoredPosition()); },
                   [&t](Vec3 v) { t.setAnchoredPosition(v.xy()); });
}
Tweener<float>& shakeAnchorPos(Transform& t, float d, float strength, ShakeOptions o) {
  return shakeAnchorPos(t, d, Vec2{strength, strength}, o);
}
Tweener<float>& shakeRotation(Transform& t, float d, Vec3 strength, ShakeOptions o) {
  auto base = std::make_shared<Quat>();
  return shakeImpl(
      t, d, strength, o,
      [&t, base] {
        *base = t.localRotation();
        // A zero start means the setter receives the bare offset as Euler degrees, which it
        // applies to the saved rotation. This relies on shakeImpl calling the getter in startup,
        // before the setter reads base.
        return Vec3{};
      },
      [&t, base](Vec3 v) { t.setLocalRotation(*base * Quat::euler(v)); });
}
Tweener<float>& shakeRotation(Transform& t, float d, float strength, ShakeOptions o) {
  return shakeRotation(t, d, Vec3{0, 0, strength}, o);
}
Tweener<float>& shakeScale(Transform& t, float d, Vec3 strength, ShakeOptions o) {
  return shakeImpl(t, d, strength, o, [&t] { return t.localScale(); }, [&t](Vec3 v) { t.setLocalScale(v); });
}
// Equal strengths do not keep the proportions: x and z follow the cosine of the shake's angle and
// y the sine.
Tweener<float>& shakeScale(Transform& t, float d, float strength, ShakeOptions o) {
  return shakeScale(t, d, Vec3{strength, strength, strength}, o);
}

}  // namespace engine::tween
