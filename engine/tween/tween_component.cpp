/*
 * Turns the settings of a scene component into a running tween. play() resumes the tween that
 * tween_ refers to, and goes to create() only when there is none. create() settles the target
 * object, calls the shortcut for the kind and passes the result through common(), which applies
 * the settings that all kinds share. Start() and OnDestroy() tie the tween to the life of the
 * component.
 */
#include "engine/tween/tween_component.h"

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphic.h"

namespace engine::tween {
namespace {

// from() makes the given value the start and the current value the end. With the value at 2 and an
// end value of 5, the tween runs from 5 to 2, or from 7 to 2 when relative. Unless the kind has a
// startup hook, from() also writes that start at once, so the jump shows even during a delay.
template <class T>
void common(Tweener<T>& t, const TweenComponent& c) {
  if (c.useCurve)
    t.setEase(c.curve);
  else
    t.setEase(c.ease, c.overshoot);
  t.setDelay(c.delay).setLoops(c.loops, c.loopType).setRelative(c.relative).setSpeedBased(c.speedBased);
  // TweenId gives even an empty string the kind String, so without this test an unnamed tween
  // would carry an id.
  if (!c.id.empty()) t.setId(c.id);
  if (c.isFrom) t.from(c.relative);
}

}  // namespace

Tween* TweenComponent::create() {
  // Tells a target that was set and has since died from one that was never set. Without this test
  // a lost target would fall through to the next step and the component's own object would be
  // animated instead.
  if (target.rawLife() && !target) {
    logError("tween: the target of tween '{}' on '{}' is gone", id, gameObject().name());
    return nullptr;
  }
  GameObject* go = target ? target.get() : &gameObject();
  Transform& t = go->transform();
  auto graphic = [&]() -> Graphic* {
    Graphic* g = go->getComponent<Graphic>();
    if (!g) logError("tween: '{}' has no graphic for a {} tween (id '{}')", go->name(), "colour", id);
    return g;
  };
  switch (kind) {
    case TweenKind::Move: { auto& tw = move(t, endValue, duration); common(tw, *this); return &tw; }
    case TweenKind::LocalMove: { auto& tw = localMove(t, endValue, duration); common(tw, *this); return &tw; }
    case TweenKind::AnchorPos: { auto& tw = anchorPos(t, endValue.xy(), duration); common(tw, *this); return &tw; }
    case TweenKind::AnchorPosX: { auto& tw = anchorPosX(t, endNumber, duration); common(tw, *this); return &tw; }
    case TweenKind::AnchorPosY: { auto& tw = anchorPosY(t, endNumber, duration); common(tw, *this); return &tw; }
    case TweenKind::Rotate: { auto& tw = rotate(t, endValue, duration, rotateMode); common(tw, *this); return &tw; }
    case TweenKind::LocalRotate: {
      auto& tw = localRotate(t, endValue, duration, rotateMode);
      common(tw, *this);
      return &tw;
    }
    case TweenKind::Scale: { auto& tw = scale(t, endValue, duration); common(tw, *this); return &tw; }
    case TweenKind::Size: { auto& tw = sizeDelta(t, endValue.xy(), duration); common(tw, *this); return &tw; }
    case TweenKind::Color: {
      Graphic* g = graphic();
      // The null ends up in tween_, so play() returns an empty reference and a later play() tries
      // again.
      if (!g) return nullptr;
      auto& tw = tween::color(*g, endColor, duration);
      common(tw, *this);
      return &tw;
    }
    case TweenKind::Fade: {
      Graphic* g = graphic();
      if (!g) return nullptr;
      auto& tw = fade(*g, endNumber, duration);
      common(tw, *this);
      return &tw;
    }
  }
  // Reached only when kind holds a number outside the enumerators.
  return nullptr;
}

// The fields are read only in create(), so a change made while the tween lives shows up only once
// a new tween is built.
TweenRef TweenComponent::play() {
  if (Tween* t = tween_.get()) {
    t->play();
    return tween_;
  }
  tween_ = create();
  return tween_;
}

void TweenComponent::pause() {
  if (Tween* t = tween_.get()) t->pause();
}

void TweenComponent::restart() {
  if (Tween* t = tween_.get())
    t->restart();
  else
    play();
}

void TweenComponent::kill(bool complete) { tween_.kill(complete); }

void TweenComponent::Start() {
  if (playOnStart) play();
}

// The tween belongs to the TweenSystem and may animate another object, so it could otherwise run
// on after this component is gone.
void TweenComponent::OnDestroy() { tween_.kill(); }

std::vector<TweenComponent*> TweenComponent::findById(Context& ctx, std::string_view wanted) {
  std::vector<TweenComponent*> out;
  for (TweenComponent* c : ctx.findObjectsOfType<TweenComponent>(true))
    if (c->id == wanted) out.push_back(c);
  return out;
}

}  // namespace engine::tween
