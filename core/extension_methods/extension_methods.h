#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/event/event.h"
#include "engine/math/math.h"
#include "engine/time/scheduler.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Small helpers every part of the game uses: the delayed action all timing
// rests on, one-shot listeners, object swaps, value mapping and angles.
struct ExtensionMethods {
  // Runs action once after waitTime seconds of game time, never inside this
  // call (at the earliest in the next frame). The action belongs to mono:
  // destroying it or deactivating its object cancels it.
  static engine::TimerHandle WaitAndDo(const engine::Component* mono, float waitTime, std::function<void()> action);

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
