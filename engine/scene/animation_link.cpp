/*
 * Plugs the type registry into the animation bindings as their fallback. One hook turns a
 * component and property name into a typed setter, with the field's current value deciding the
 * kind; later samples go through that stored setter. The other hook delivers an animation event to
 * the components of an object that have a method of that name, converting the argument to the form
 * each method declares.
 */
#include "engine/scene/animation_link.h"

#include <cstdlib>

#include "engine/animation/animation_bindings.h"
#include "engine/log/log.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"

namespace engine {

namespace {

// int and float share the Float kind, so a number track can drive either. A value outside this
// list gives nullopt, and the field is then not bound.
std::optional<AnimValueKind> kindOf(const Value& v) {
  if (std::holds_alternative<bool>(v)) return AnimValueKind::Bool;
  if (std::holds_alternative<int>(v) || std::holds_alternative<float>(v)) return AnimValueKind::Float;
  if (std::holds_alternative<std::string>(v)) return AnimValueKind::String;
  if (std::holds_alternative<Vec2>(v)) return AnimValueKind::Vec2;
  if (std::holds_alternative<Vec3>(v)) return AnimValueKind::Vec3;
  if (std::holds_alternative<Color>(v)) return AnimValueKind::Color;
  return std::nullopt;
}

Value toValue(const AnimValue& a) {
  return std::visit([](const auto& x) { return Value(x); }, a);
}

// The event's argument in the form the method takes; false when it has none.
bool toArg(const AnimationEventArg& a, ArgKind want, MethodArg& out) {
  const std::string* s = std::get_if<std::string>(&a);
  switch (want) {
    case ArgKind::None:
      out = std::monostate{};
      return true;
    case ArgKind::String:
      out = s ? *s : std::string();
      return true;
    case ArgKind::Int:
    case ArgKind::Float: {
      if (!s) return false;
      char* end = nullptr;
      float f = std::strtof(s->c_str(), &end);
      // The whole string must be a number: "12" passes, "12px" stops at 'p' and "" consumes
      // nothing, so both are refused.
      if (end == s->c_str() || *end != '\0') return false;
      if (want == ArgKind::Int)
        out = static_cast<int>(f);
      else
        out = f;
      return true;
    }
    case ArgKind::Bool:
      if (!s) return false;
      out = (*s == "true" || *s == "1");
      return true;
    case ArgKind::Object: {
      auto* h = std::get_if<Handle<Object>>(&a);
      Object* o = h ? h->get() : nullptr;
      GameObject* g = dynamic_cast<GameObject*>(o);
      if (auto* c = dynamic_cast<Component*>(o)) g = &c->gameObject();
      // A component stands for its game object. Anything else gives a null handle, and the method
      // is still called with it.
      out = Handle<GameObject>(g);
      return true;
    }
  }
  return false;
}

}  // namespace

void linkAnimationToRegistry(AnimationBindings& bindings, std::shared_ptr<const TypeRegistry> types) {
  bindings.setFallbackBinder([types](GameObject& g, std::string_view component,
                                     std::string_view property) -> AnimBinding {
    const TypeInfo* t = types->find(component);
    if (!t || t->kind != TypeInfo::Kind::Component) return {};
    const FieldInfo* f = t->field(property);
    auto* c = dynamic_cast<Component*>(t->findOn(g));
    if (!f || !c) return {};
    std::optional<Value> now = f->get(TypeRegistry::instance(*c), *types);
    std::optional<AnimValueKind> kind = now ? kindOf(*now) : std::nullopt;
    if (!kind) return {};
    // The setter outlives this call and the component may not, so it keeps a handle and does
    // nothing once the component is gone.
    Handle<Component> h(c);
    return {*kind, [types, f, h](const AnimValue& v) {
              if (Component* target = h.get()) f->set(TypeRegistry::instance(*target), toValue(v), *types);
            }};
  });
  bindings.setFallbackInvoker([types](GameObject& g, std::string_view method, const AnimationEventArg& arg) {
    // Handles are gathered first because an invoked method may add or destroy components while the
    // loop is still running.
    std::vector<Handle<Component>> comps;
    for (auto& c : g.components()) comps.emplace_back(c.get());
    bool received = false;
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c || c->destroyPending()) continue;
      const TypeInfo* t = types->typeOf(*c);
      const MethodInfo* m = t ? t->method(method) : nullptr;
      if (!m) continue;
      MethodArg a;
      if (!toArg(arg, m->arg, a)) {
        logError("animation event '{}' on '{}': the argument does not fit", method, g.name());
        continue;
      }
      // invoke stands left of || so that later components are still called after one has received
      // the event.
      received = m->invoke(*c, a) || received;
    }
    return received;
  });
}

}  // namespace engine
