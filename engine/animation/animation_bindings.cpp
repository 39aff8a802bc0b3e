/*
 * Turns a component and property name into a typed setter for one object, and an event name into
 * calls on that object's components. Names are resolved once, in bind; the built-in setters then
 * hold a handle to their target and do nothing once it is gone. The constructor registers the
 * built-in properties, other modules add to the same maps, and the fallbacks are asked only when
 * the maps give no answer.
 */
#include "engine/animation/animation_bindings.h"

#include "engine/ui/graphic.h"

namespace engine {

namespace {

using Vec3Get = Vec3 (Transform::*)() const;
using Vec3Set = void (Transform::*)(Vec3);
using Vec2Get = Vec2 (Transform::*)() const;
using Vec2Set = void (Transform::*)(Vec2);

// A setter on the target object's transform, dead with the object.
template <class T, class F>
AnimationBindings::Factory onTransform(F write) {
  // The binding reports T as its kind, and a value holding another type is ignored rather than
  // converted.
  return [write](GameObject& g) -> AnimBinding {
    Handle<GameObject> h(g);
    return {animKindOf<T>(), [h, write](const AnimValue& v) {
              if (GameObject* o = h.get())
                if (auto* x = std::get_if<T>(&v)) write(o->transform(), *x);
            }};
  };
}

template <class C, class T, class F>
AnimationBindings::Factory onComponent(F write) {
  return [write](GameObject& g) -> AnimBinding {
    // The component is looked up once, at binding. Without it the binding is empty, and a
    // component added later is not picked up until bind is called again.
    C* c = g.getComponent<C>();
    if (!c) return {};
    Handle<C> h(c);
    return {animKindOf<T>(), [h, write](const AnimValue& v) {
              if (C* t = h.get())
                if (auto* x = std::get_if<T>(&v)) write(*t, *x);
            }};
  };
}

}  // namespace

AnimationBindings::AnimationBindings() { registerBuiltins(); }

void AnimationBindings::registerProperty(std::string component, std::string property, Factory f) {
  // Registering the same pair again replaces the earlier factory, built-in ones included.
  properties_[{std::move(component), std::move(property)}] = std::move(f);
}

AnimBinding AnimationBindings::bind(GameObject& target, std::string_view component, std::string_view property) const {
  auto it = properties_.find({std::string(component), std::string(property)});
  // A registered factory has the last word: if it returns an empty binding because the component
  // is missing, the fallback is not asked.
  if (it != properties_.end()) return it->second(target);
  if (fallbackBinder_) return fallbackBinder_(target, component, property);
  return {};
}

bool AnimationBindings::invoke(GameObject& target, std::string_view method, const AnimationEventArg& arg) const {
  bool received = false;
  if (auto it = methods_.find(method); it != methods_.end()) {
    // Copied: a receiver may register more methods while it runs.
    auto calls = it->second;
    // The call stands left of the || so that it runs even after an earlier one has received the
    // event; swapped, the first receiver would silence the rest.
    for (auto& call : calls) received = call(target, arg) || received;
  }
  if (!received && fallbackInvoker_) received = fallbackInvoker_(target, method, arg);
  return received;
}

void AnimationBindings::registerBuiltins() {
  auto vec3 = [this](const char* name, Vec3Get get, Vec3Set set) {
    registerProperty("Transform", name, onTransform<Vec3>([set](Transform& t, Vec3 v) { (t.*set)(v); }));
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
      registerProperty("Transform", std::string(name) + "." + axes[i],
                       onTransform<float>([get, set, i](Transform& t, float f) {
                         // Reads the whole vector, changes one axis and writes it back, so
                         // separate tracks for "localPosition.x" and "localPosition.y" do not
                         // overwrite each other. The index is captured by value because the setter
                         // outlives the loop.
                         Vec3 v = (t.*get)();
                         (i == 0 ? v.x : i == 1 ? v.y : v.z) = f;
                         (t.*set)(v);
                       }));
  };
  vec3("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
  vec3("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
  vec3("localScale", &Transform::localScale, &Transform::setLocalScale);

  auto vec2 = [this](const char* name, Vec2Get get, Vec2Set set) {
    registerProperty("Transform", name, onTransform<Vec2>([set](Transform& t, Vec2 v) { (t.*set)(v); }));
    const char* axes[] = {"x", "y"};
    for (int i = 0; i < 2; ++i)
      registerProperty("Transform", std::string(name) + "." + axes[i],
                       onTransform<float>([get, set, i](Transform& t, float f) {
                         // Same read, change and write as for three axes: i = 0 drives x and i = 1
                         // drives y.
                         Vec2 v = (t.*get)();
                         (i == 0 ? v.x : v.y) = f;
                         (t.*set)(v);
                       }));
  };
  vec2("anchoredPosition", &Transform::anchoredPosition, &Transform::setAnchoredPosition);
  vec2("sizeDelta", &Transform::sizeDelta, &Transform::setSizeDelta);

  // The flag belongs to the object itself, so neither the transform nor the component helper fits
  // and the handle is taken here.
  registerProperty("GameObject", "active", [](GameObject& g) -> AnimBinding {
    Handle<GameObject> h(g);
    return {AnimValueKind::Bool, [h](const AnimValue& v) {
              if (GameObject* o = h.get())
                if (auto* on = std::get_if<bool>(&v)) o->setActive(*on);
            }};
  });

  registerProperty("Graphic", "color", onComponent<Graphic, Color>([](Graphic& g, Color c) { g.setColor(c); }));
  const char* channels[] = {"r", "g", "b", "a"};
  for (int i = 0; i < 4; ++i)
    registerProperty("Graphic", std::string("color.") + channels[i],
                     onComponent<Graphic, float>([i](Graphic& g, float f) {
                       // Starts from the current colour, so a track on "color.a" can fade a
                       // graphic while its r, g and b stay as they are.
                       Color c = g.color();
                       (i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a) = f;
                       g.setColor(c);
                     }));
  registerProperty("Graphic", "raycastTarget",
                   onComponent<Graphic, bool>([](Graphic& g, bool on) { g.setRaycastTarget(on); }));
}

}  // namespace engine
