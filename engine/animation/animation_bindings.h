#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_value.h"
#include "engine/object/game_object.h"

namespace engine {

// A property resolved to a typed setter. Empty when the target lacks it.
struct AnimBinding {
  AnimValueKind kind = AnimValueKind::Float;
  std::function<void(const AnimValue&)> set;
  explicit operator bool() const { return static_cast<bool>(set); }
};

// Resolves (object, component type, property) to a binding.
using AnimBinder = std::function<AnimBinding(GameObject&, std::string_view component, std::string_view property)>;
// Calls method on the object's components; true when one received it.
using AnimMethodInvoker = std::function<bool(GameObject&, std::string_view method, const AnimationEventArg&)>;

// What animation tracks can drive and what events can call, for one
// context. The built-in properties cover transforms, the active flag and
// graphics; other modules register theirs, and a general binder and method
// invoker (from the type registry) answer for everything else.
class AnimationBindings {
 public:
  using Factory = std::function<AnimBinding(GameObject&)>;
  using Method = std::function<bool(GameObject&, const AnimationEventArg&)>;

  AnimationBindings();

  void registerProperty(std::string component, std::string property, Factory f);
  // A property of component type C (found on the target with getComponent)
  // set through set.
  template <class C, class T>
  void registerProperty(std::string component, std::string property, std::function<void(C&, T)> set) {
    registerProperty(std::move(component), std::move(property), [set](GameObject& g) -> AnimBinding {
      C* c = g.getComponent<C>();
      if (!c) return {};
      Handle<C> h(c);
      return {animKindOf<T>(), [h, set](const AnimValue& v) {
                if (C* target = h.get())
                  if (auto* x = std::get_if<T>(&v)) set(*target, *x);
              }};
    });
  }
  // Asked for what is not registered here.
  void setFallbackBinder(AnimBinder b) { fallbackBinder_ = std::move(b); }
  AnimBinding bind(GameObject& target, std::string_view component, std::string_view property) const;

  // An event named method reaches every component of type C on the object.
  template <class C>
  void registerMethod(std::string method, std::function<void(C&, const AnimationEventArg&)> fn) {
    methods_[std::move(method)].push_back([fn](GameObject& g, const AnimationEventArg& arg) {
      auto receivers = g.getComponents<C>();
      for (C* c : receivers) fn(*c, arg);
      return !receivers.empty();
    });
  }
  template <class C>
  void registerMethod(std::string method, void (C::*fn)()) {
    registerMethod<C>(std::move(method), std::function<void(C&, const AnimationEventArg&)>(
                                             [fn](C& c, const AnimationEventArg&) { (c.*fn)(); }));
  }
  // A method taking the event's string (empty when the event carries none).
  template <class C>
  void registerMethod(std::string method, void (C::*fn)(const std::string&)) {
    registerMethod<C>(std::move(method),
                      std::function<void(C&, const AnimationEventArg&)>([fn](C& c, const AnimationEventArg& a) {
                        auto* s = std::get_if<std::string>(&a);
                        (c.*fn)(s ? *s : std::string());
                      }));
  }
  void setFallbackInvoker(AnimMethodInvoker i) { fallbackInvoker_ = std::move(i); }
  bool invoke(GameObject& target, std::string_view method, const AnimationEventArg& arg) const;

 private:
  void registerBuiltins();

  std::map<std::pair<std::string, std::string>, Factory> properties_;
  std::map<std::string, std::vector<Method>, std::less<>> methods_;
  AnimBinder fallbackBinder_;
  AnimMethodInvoker fallbackInvoker_;
};

}  // namespace engine
