#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/time/scheduler.h"
#include "engine/tween/path.h"
#include "engine/tween/tweener.h"

namespace engine {
class AudioClip;
class Component;
class GameObject;
class Transform;
}  // namespace engine

// Small helpers every part of the game uses: the delayed action all timing
// rests on, one-shot listeners, object swaps, value mapping and angles.
struct ExtensionMethods {
  // Runs action once after waitTime seconds of game time, never inside this
  // call (at the earliest in the next frame). The action belongs to mono:
  // destroying it or deactivating its object cancels it.
  static engine::TimerHandle WaitAndDo(const engine::Component* mono, float waitTime, std::function<void()> action);

  // The clip once on the audio manager's pool; with stopOnSceneChange it
  // stops at the next scene change. Pass a typed literal: Play(clip, false).
  static void Play(const std::shared_ptr<engine::AudioClip>& audioClip, bool stopOnSceneChange = false);
  // The clip after delay seconds, timed on the audio manager, which
  // survives scene loads: the sound comes even if the scene is gone by then.
  static engine::TimerHandle Play(const std::shared_ptr<engine::AudioClip>& audioClip, float delay);

  // Deactivates go, then activates other.
  static void ReplaceWith(engine::GameObject& go, engine::GameObject& other);

  // Adds action, then a remover listener that takes every listener equal to
  // action off the event. The remover stays registered, so an equal listener
  // added later runs at one firing at most.
  template <class... A, class F, class = std::enable_if_t<std::is_invocable_v<F&, A...>>>
  static engine::ListenerKey AddListenerOnce(engine::Event<A...>& ev, F&& action) {
    engine::ListenerKey key = ev.addListener(std::forward<F>(action));
    addRemover(ev, key);
    return key;
  }
  template <class... A, class F>
  static engine::ListenerKey AddListenerOnce(engine::Event<A...>& ev, engine::ListenerKey key, F&& action,
                                             const engine::Object* owner = nullptr) {
    ev.addListener(key, std::forward<F>(action), owner);
    addRemover(ev, key);
    return key;
  }
  template <class... A, class C, class R, class... P>
  static engine::ListenerKey AddListenerOnce(engine::Event<A...>& ev, C* owner, R (C::*method)(P...)) {
    engine::ListenerKey key = ev.addListener(owner, method);
    addRemover(ev, key);
    return key;
  }

  // A screen point in a canvas's units: (screenPoint - the canvas's anchored
  // position) / its x scale, which for an overlay canvas puts (0, 0) at the
  // screen centre. With isScreenSpace, the offset from the screen centre in
  // pixels.
  static engine::Vec2 ScreenToCanvasPoint(const engine::Transform& canvas, engine::Vec2 screenPoint,
                                          bool isScreenSpace = false);

  // Value mapping. Equal base bounds give targetMin instead of dividing by zero.
  static float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
  static float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
  static float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
  static float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);

  // Copies with some channels or components replaced.
  static engine::Color Set(engine::Color c, std::optional<float> r = {}, std::optional<float> g = {},
                           std::optional<float> b = {}, std::optional<float> a = {});
  static engine::Vec2 Set(engine::Vec2 c, std::optional<float> x = {}, std::optional<float> y = {});
  static engine::Vec3 Set(engine::Vec3 c, std::optional<float> x = {}, std::optional<float> y = {},
                          std::optional<float> z = {});
  // The depth is always 0.
  static engine::Vec3 SetNoDepth(engine::Vec3 c, std::optional<float> x = {}, std::optional<float> y = {});

  // Counter-clockwise rotation by degrees.
  static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
  static engine::Vec2 RadianToVector2(float radian);
  static engine::Vec2 DegreeToVector2(float degree);

  // [0, 360] with 360 kept; [-180, 180] with both ends kept. A NaN or an
  // infinite angle comes back unchanged (and is logged).
  static float ClampAngle0360(float angle);
  static float ClampAngle_180(float angle);

  // Tweens target's anchored position through the points' x and y (depth
  // 0) from where it is; the tween's target is target. Resolution is raised
  // to at least 1.
  static engine::tween::Tweener<float>& DOAnchorPosPath(engine::Transform& target, std::vector<engine::Vec3> path,
                                                        float duration,
                                                        engine::tween::PathType pathType = engine::tween::PathType::Linear,
                                                        int resolution = 10);

  static constexpr float kDegToRad = 0.017453292f;

 private:
  template <class... A>
  static void addRemover(engine::Event<A...>& ev, engine::ListenerKey key) {
    engine::Event<A...>* target = &ev;
    ev.addListener([target, key](A...) { target->removeListener(key); });
  }
};

struct Mathf2 {
  // The same formula as ExtensionMethods::Map.
  static float MapValue(float baseValue, float baseMin, float baseMax, float targetMin, float targetMax);
};
