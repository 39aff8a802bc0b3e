#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/shortcuts.h"

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace engine::tween {

// What a scene-data tween animates.
enum class TweenKind {
  Move,         // world position      (vector)
  LocalMove,    // local position      (vector)
  AnchorPos,    // anchored position   (vector x, y)
  AnchorPosX,   // anchored x          (number)
  AnchorPosY,   // anchored y          (number)
  Rotate,       // world Euler angles  (vector, rotateMode)
  LocalRotate,  // local Euler angles  (vector, rotateMode)
  Scale,        // local scale         (vector)
  Size,         // size delta          (vector x, y)
  Color,        // graphic colour      (color)
  Fade,         // graphic alpha       (number)
};

// A tween described by scene data: it plays on its target when the scene
// starts (or when play() is called) under a string id that scripts use to
// find and kill it.
class TweenComponent : public Component {
 public:
  std::string id;
  Handle<GameObject> target;  // empty: this component's own object
  TweenKind kind = TweenKind::Move;
  Vec3 endValue{};
  float endNumber = 0;
  engine::Color endColor = engine::Color::white();
  float duration = 1;  // seconds, or units per second when speedBased
  float delay = 0;
  Ease ease = Ease::Default;
  float overshoot = kDefaultOvershoot;
  bool useCurve = false;
  AnimationCurve curve;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  bool relative = false;
  bool isFrom = false;
  bool speedBased = false;
  bool playOnStart = true;

  // Starts the tween, or resumes it when it is paused. Returns the tween
  // (empty when the target cannot take this kind).
  TweenRef play();
  void pause();
  void restart();
  void kill(bool complete = false);
  TweenRef tween() const { return tween_; }

  // Every tween component of the context's scenes with this id, also on
  // inactive objects.
  static std::vector<TweenComponent*> findById(Context& ctx, std::string_view id);

  void Start() override;
  void OnDestroy() override;

 private:
  Tween* create();
  TweenRef tween_;
};

}  // namespace engine::tween
