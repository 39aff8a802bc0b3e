#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/random/random.h"
#include "engine/tween/path.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweener.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

// Ready-made tweens of transforms and graphics. Each takes the object (or
// the graphic component) as its target, so it dies with it, and uses the
// tween system of the object's context.
namespace engine::tween {

enum class RotateMode {
  Fast,           // to the end angles the shortest way round
  FastBeyond360,  // to the end angles as plain numbers: -720 makes two whole turns
  WorldAxisAdd,   // by the given angles, about the world axes
  LocalAxisAdd,   // by the given angles, about the object's own axes
};

// Positions: world and local; anchored positions of UI rectangles.
Tweener<Vec3>& move(Transform& t, Vec3 end, float duration);
Tweener<float>& moveX(Transform& t, float end, float duration);
Tweener<float>& moveY(Transform& t, float end, float duration);
Tweener<Vec3>& localMove(Transform& t, Vec3 end, float duration);
Tweener<float>& localMoveX(Transform& t, float end, float duration);
Tweener<float>& localMoveY(Transform& t, float end, float duration);
Tweener<Vec2>& anchorPos(Transform& t, Vec2 end, float duration);
Tweener<float>& anchorPosX(Transform& t, float end, float duration);
Tweener<float>& anchorPosY(Transform& t, float end, float duration);

// Rotations in Euler degrees (a flat scene turns about z: {0, 0, angle}).
Tweener<Vec3>& rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tweener<Vec3>& localRotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Local scale; setRelative adds to the current scale.
Tweener<Vec3>& scale(Transform& t, Vec3 end, float duration);
Tweener<Vec3>& scale(Transform& t, float end, float duration);
Tweener<float>& scaleX(Transform& t, float end, float duration);
Tweener<float>& scaleY(Transform& t, float end, float duration);

// UI rectangle size (size delta).
Tweener<Vec2>& sizeDelta(Transform& t, Vec2 end, float duration);

// Colour and alpha of images and labels.
Tweener<Color>& color(Graphic& g, Color end, float duration);
Tweener<float>& fade(Graphic& g, float alpha, float duration);

// A tween of any value through a getter and a setter (fill amounts, a number
// or colour a script shows); setTarget ties it to its owner.
template <class T>
Tweener<T>& to(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
  return TweenSystem::current().to<T>(std::move(get), std::move(set), end, duration);
}
Sequence& sequence();

// Paths from the current position through the points. The tween runs a
// fraction from 0 to 1 along the path (speed-based: units per second along
// it); setRelative takes the points as offsets from the start.
Tweener<float>& path(Transform& t, std::vector<Vec3> points, float duration,
                     PathType type = PathType::CatmullRom, int resolution = 10);
Tweener<float>& localPath(Transform& t, std::vector<Vec3> points, float duration,
                          PathType type = PathType::CatmullRom, int resolution = 10);
// Anchored position along the points' x and y.
Tweener<float>& anchorPosPath(Transform& t, std::vector<Vec3> points, float duration,
                              PathType type = PathType::CatmullRom, int resolution = 10);

// Jumps to end: a straight move with `count` hops of height `power` on top
// (each hop rises with OutQuad and falls with InQuad).
Tweener<float>& jump(Transform& t, Vec3 end, float power, int count, float duration);
Tweener<float>& localJump(Transform& t, Vec3 end, float power, int count, float duration);
Tweener<float>& anchorPosJump(Transform& t, Vec2 end, float power, int count, float duration);

// The game's one-arc jump of a UI rectangle to p with height h in d seconds:
// x goes linearly in d; y rises by h in d/2 (OutQuad) and falls to p.y in
// d/2 (InQuad). The sequence is targeted at the rectangle and keeps the
// default ease unless the caller sets one.
Sequence& singleJump(Transform& rect, Vec2 p, float h, float d);

// Shakes around the current value, ending back on it. strength is the
// largest offset (degrees for rotations), vibrato the shakes per second,
// randomness how far (degrees, 0 to 180) each shake's direction strays from
// the opposite of the last; fadeOut shrinks the shakes towards the end.
// Random draws come from the context's Random when the shake starts.
struct ShakeOptions {
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
};
Tweener<float>& shakePosition(Transform& t, float duration, Vec3 strength, ShakeOptions o = {});
Tweener<float>& shakePosition(Transform& t, float duration, float strength = 1, ShakeOptions o = {});
Tweener<float>& shakeAnchorPos(Transform& t, float duration, Vec2 strength, ShakeOptions o = {});
Tweener<float>& shakeAnchorPos(Transform& t, float duration, float strength = 100, ShakeOptions o = {});
// A float strength shakes about z only.
Tweener<float>& shakeRotation(Transform& t, float duration, Vec3 strength, ShakeOptions o = {});
Tweener<float>& shakeRotation(Transform& t, float duration, float strength = 90, ShakeOptions o = {});
Tweener<float>& shakeScale(Transform& t, float duration, Vec3 strength, ShakeOptions o = {});
Tweener<float>& shakeScale(Transform& t, float duration, float strength = 1, ShakeOptions o = {});

// The offsets a shake passes through, the first and last being zero.
std::vector<Vec3> shakeOffsets(Random& random, float duration, Vec3 strength, const ShakeOptions& o);

}  // namespace engine::tween
