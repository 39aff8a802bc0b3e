#pragma once

// The reflection registry. Include it in the .cpp that registers a module's
// types, never in a component header (it brings in the JSON library):
//
//   void registerUiTypes(TypeRegistry& r) {
//     r.enumeration<Align>("Align").value("Left", Align::Left).value("Right", Align::Right);
//     r.type<Image>("Image")
//         .base<Graphic>()
//         .field("fillAmount", &Image::fillAmount)
//         .property("sprite", &Image::sprite, &Image::setSprite)
//         .method("SetNativeSize", &Image::setNativeSize);
//   }
//
// Each library target has one such function, called by the app and the tests
// (see engine_types.h): no static initialisers, so nothing is lost when
// linking statically.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/codec.h"
#include "engine/reflect/type_info.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

class TypeRegistry {
 public:
  // Comes with the GameObject type (method "SetActive"), so that data can
  // wire listeners to objects themselves.
  TypeRegistry();
  ~TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // A component type. Abstract (or not default-constructible) types get no
  // factory and cannot appear in scene files, only serve as bases.
  template <class T>
  TypeBuilder<T> type(std::string name);
  // A plain value type (an element of an array field, say).
  template <class T>
  TypeBuilder<T> structure(std::string name);
  template <class E>
  EnumBuilder<E> enumeration(std::string name);
  // A value type with its own reader and writer:
  //   read(T&, const Json&, ReadContext&) (failing through ReadContext::fail)
  //   write(const T&, const WriteContext&) -> Json
  template <class T, class R, class W>
  void value(std::string name, R read, W write);

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index t) const;
  template <class T>
  const TypeInfo* find() const {
    return find(std::type_index(typeid(T)));
  }
  // The registered type of an object's dynamic type (exact), or nullptr.
  const TypeInfo* typeOf(const Object& o) const;
  const EnumInfo* findEnum(std::type_index t) const;
  const EnumInfo* findEnum(std::string_view name) const;
  // In registration order.
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }
  const std::vector<std::unique_ptr<EnumInfo>>& enums() const { return enums_; }
  // The registered name of a type, or its C++ name.
  std::string nameOf(std::type_index t) const;

  // Generic access by field name, for dumps and tools. setJson throws
  // FieldError (references resolve in the component's scene).
  std::optional<Json> getJson(const Component& c, std::string_view field) const;
  void setJson(Component& c, std::string_view field, const Json& value) const;
  std::optional<Value> get(const Component& c, std::string_view field) const;
  bool set(Component& c, std::string_view field, const Value& value) const;

  // Calls a registered method by name on target's type (or a base).
  // Returns false with a log line when there is none or the argument does
  // not fit.
  bool call(Object& target, std::string_view method, const MethodArg& arg = {}) const;
  // Calls the method on every component of g whose type has it; the count.
  int sendMessage(GameObject& g, std::string_view method, const MethodArg& arg = {}) const;

  // Pointer conventions of FieldInfo: a component's Object*, a structure's
  // own address.
  static void* instance(Object& o) { return static_cast<void*>(&o); }
  static const void* instance(const Object& o) { return static_cast<const void*>(&o); }

 private:
  template <class T>
  friend class TypeBuilder;
  template <class E>
  friend class EnumBuilder;

  TypeInfo& add(std::unique_ptr<TypeInfo> t);
  EnumInfo& addEnum(std::unique_ptr<EnumInfo> e);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::vector<std::unique_ptr<EnumInfo>> enums_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::string, EnumInfo*> enumsByName_;
  std::unordered_map<std::type_index, EnumInfo*> enumsByType_;
};

namespace detail {

[[noreturn]] void registrationError(const std::string& message);
void checkFieldName(const TypeInfo& t, const std::string& name);
void checkMethodName(const TypeInfo& t, const std::string& name);

// The owner of a field from the instance pointer (see FieldInfo).
template <class T, class C>
C* ownerOf(void* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<C*>(static_cast<Object*>(p));
  else
    return static_cast<C*>(static_cast<T*>(p));
}
template <class T, class C>
const C* ownerOf(const void* p) {
  return ownerOf<T, C>(const_cast<void*>(p));
}

template <class P>
constexpr ArgKind argKindOf() {
  using D = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<D, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
    return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<D>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
    return ArgKind::String;
  else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, GameObject>)
    return ArgKind::Object;
  else
    static_assert(sizeof(D) == 0, "a method called by name takes nothing, a bool, a number, a string or an object");
}

bool argFits(ArgKind want, const MethodArg& arg);
// Converts arg for a parameter of kind want; false when it cannot.
template <class P>
bool convertArg(const MethodArg& arg, std::remove_cvref_t<P>& out) {
  using D = std::remove_cvref_t<P>;
  constexpr ArgKind k = argKindOf<P>();
  if constexpr (k == ArgKind::Bool) {
    if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
  } else if constexpr (k == ArgKind::Int || k == ArgKind::Float) {
    if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
    if (auto* f = std::get_if<float>(&arg)) return out = static_cast<D>(*f), true;
  } else if constexpr (k == ArgKind::String) {
    if (auto* s = std::get_if<std::string>(&arg)) return out = D(*s), true;
  } else if constexpr (std::is_same_v<D, GameObject*>) {
    if (auto* h = std::get_if<Handle<GameObject>>(&arg)) return out = h->get(), true;
    if (std::holds_alternative<std::monostate>(arg)) return out = nullptr, true;
  }
  return false;
}

void logBadArg(const std::string& method, ArgKind want);

template <class T, class Sig>
struct MethodTraits;
template <class T, class C, class R>
struct MethodTraits<T, R (C::*)()> {
  using Arg = void;
  using Owner = C;
};
template <class T, class C, class R>
struct MethodTraits<T, R (C::*)() const> : MethodTraits<T, R (C::*)()> {};
template <class T, class C, class R, class P>
struct MethodTraits<T, R (C::*)(P)> {
  using Arg = P;
  using Owner = C;
};
template <class T, class C, class R, class P>
struct MethodTraits<T, R (C::*)(P) const> : MethodTraits<T, R (C::*)(P)> {};
template <class T, class C, class R>
struct MethodTraits<T, R (C::*)() noexcept> : MethodTraits<T, R (C::*)()> {};
template <class T, class C, class R, class P>
struct MethodTraits<T, R (C::*)(P) noexcept> : MethodTraits<T, R (C::*)(P)> {};

template <class T, class Owner, class Arg, class F>
MethodInfo makeMethod(std::string name, F call) {
  MethodInfo m;
  m.name = name;
  if constexpr (std::is_void_v<Arg>) {
    m.arg = ArgKind::None;
    m.invoke = [call](Object& o, const MethodArg&) {
      call(*ownerOf<T, Owner>(static_cast<void*>(&o)));
      return true;
    };
  } else {
    m.arg = argKindOf<Arg>();
    m.invoke = [call, name](Object& o, const MethodArg& a) {
      using D = std::remove_cvref_t<Arg>;
      Owner& self = *ownerOf<T, Owner>(static_cast<void*>(&o));
      if constexpr (std::is_same_v<D, GameObject>) {
        auto* h = std::get_if<Handle<GameObject>>(&a);
        if (!h || !h->get()) {
          logBadArg(name, ArgKind::Object);
          return false;
        }
        call(self, **h);
      } else if constexpr (std::is_same_v<D, std::string_view>) {
        auto* s = std::get_if<std::string>(&a);
        if (!s) {
          logBadArg(name, ArgKind::String);
          return false;
        }
        call(self, std::string_view(*s));
      } else {
        D v{};
        if (!convertArg<Arg>(a, v)) {
          logBadArg(name, argKindOf<Arg>());
          return false;
        }
        call(self, v);
      }
      return true;
    };
  }
  return m;
}

// The parameter list of a callable's operator().
template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class L, class R, class Self>
struct CallableTraits<R (L::*)(Self) const> {
  using Owner = std::remove_cvref_t<Self>;
  using Arg = void;
};
template <class L, class R, class Self, class P>
struct CallableTraits<R (L::*)(Self, P) const> {
  using Owner = std::remove_cvref_t<Self>;
  using Arg = P;
};

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& r, TypeInfo& info) : reg_(&r), info_(&info) {}

  // Fields and methods of a registered base type come along.
  template <class B>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    static_assert(std::is_base_of_v<Component, T>, "only component types have bases");
    const TypeInfo* b = reg_->find<B>();
    if (!b) detail::registrationError(fmt::format("base of '{}' is not registered yet", info_->name));
    info_->base = b;
    return *this;
  }

  // A field reached by reference: a data member (&T::speed), a member
  // function returning a reference (&Button::onClick), or a callable taking
  // T& and returning one. References (Handle) and events must be fields.
  template <class A>
  TypeBuilder& field(std::string name, A access) {
    auto ref = accessorOf(access);
    using R = decltype(ref(std::declval<T&>()));
    static_assert(std::is_lvalue_reference_v<R> && !std::is_const_v<std::remove_reference_t<R>>,
                  "a field accessor returns a non-const reference");
    using V = std::remove_reference_t<R>;
    detail::checkFieldName(*info_, name);
    auto self = [](const void* p) -> T& { return *detail::ownerOf<T, T>(const_cast<void*>(p)); };
    FieldInfo f;
    f.name = name;
    f.typeName = codec::typeName<V>();
    f.read = [ref, self](void* p, const Json& j, ReadContext& c) { codec::read(ref(self(p)), j, c); };
    f.write = [ref, self](const void* p, const WriteContext& c) {
      return codec::write(static_cast<const V&>(ref(self(p))), c);
    };
    f.copy = [ref, self](void* d, const void* s, CloneContext& c) {
      codec::copy(ref(self(d)), static_cast<const V&>(ref(self(s))), c);
    };
    f.get = [ref, self](const void* p, const TypeRegistry& r) {
      return codec::toValue(static_cast<const V&>(ref(self(p))), r);
    };
    f.set = [ref, self](void* p, const Value& v, const TypeRegistry& r) { return codec::fromValue(ref(self(p)), v, r); };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // A reference kept behind a getter returning P* and a setter taking P*
  // (P a component type or GameObject), written as an object path.
  template <class G, class S>
  TypeBuilder& reference(std::string name, G getter, S setter) {
    using Ptr = std::remove_cvref_t<decltype(std::invoke(getter, std::declval<const T&>()))>;
    static_assert(std::is_pointer_v<Ptr>, "reference() takes a getter returning a pointer");
    using P = std::remove_pointer_t<Ptr>;
    detail::checkFieldName(*info_, name);
    auto self = [](const void* p) -> T& { return *detail::ownerOf<T, T>(const_cast<void*>(p)); };
    FieldInfo f;
    f.name = name;
    f.typeName = codec::typeName<Handle<P>>();
    f.read = [setter, self](void* p, const Json& j, ReadContext& c) {
      std::string path = codec::readPath(j, c);
      T* target = &self(p);
      std::invoke(setter, *target, static_cast<P*>(nullptr));
      if (path.empty()) return;
      c.defer([target, setter, path](ReadContext& rc) {
        GameObject& g = codec::resolveOrFail(rc, path);
        if constexpr (std::is_same_v<P, GameObject>) {
          std::invoke(setter, *target, &g);
        } else {
          P* t = g.getComponent<P>();
          if (!t) codec::failMissingComponent(rc, path, std::type_index(typeid(P)));
          std::invoke(setter, *target, t);
        }
      });
    };
    f.write = [getter, self](const void* p, const WriteContext& c) {
      return codec::write(Handle<P>(std::invoke(getter, self(p))), c);
    };
    f.copy = [getter, setter, self](void* d, const void* s, CloneContext& c) {
      std::invoke(setter, self(d), c.remap(std::invoke(getter, self(s))));
    };
    f.get = [](const void*, const TypeRegistry&) { return std::optional<Value>(); };
    f.set = [](void*, const Value&, const TypeRegistry&) { return false; };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // A getter and a setter (member functions, or callables taking T&).
  template <class G, class S>
  TypeBuilder& property(std::string name, G getter, S setter) {
    using V = std::remove_cvref_t<decltype(std::invoke(getter, std::declval<const T&>()))>;
    static_assert(!codec::kIsEvent<V>, "an event must be a member field");
    detail::checkFieldName(*info_, name);
    auto self = [](const void* p) -> T& { return *detail::ownerOf<T, T>(const_cast<void*>(p)); };
    FieldInfo f;
    f.name = name;
    f.typeName = codec::typeName<V>();
    f.read = [getter, setter, self](void* p, const Json& j, ReadContext& c) {
      V v = std::invoke(getter, self(p));
      bool saved = c.deferAllowed;
      c.deferAllowed = false;
      try {
        codec::read(v, j, c);
      } catch (...) {
        c.deferAllowed = saved;
        throw;
      }
      c.deferAllowed = saved;
      std::invoke(setter, self(p), std::move(v));
    };
    f.write = [getter, self](const void* p, const WriteContext& c) {
      return codec::write(V(std::invoke(getter, self(p))), c);
    };
    f.copy = [getter, setter, self](void* d, const void* s, CloneContext& c) {
      V v = std::invoke(getter, self(d));
      codec::copy(v, V(std::invoke(getter, self(s))), c);
      std::invoke(setter, self(d), std::move(v));
    };
    f.get = [getter, self](const void* p, const TypeRegistry& r) {
      return codec::toValue(V(std::invoke(getter, self(p))), r);
    };
    f.set = [getter, setter, self](void* p, const Value& val, const TypeRegistry& r) {
      V v = std::invoke(getter, self(p));
      if (!codec::fromValue(v, val, r)) return false;
      std::invoke(setter, self(p), std::move(v));
      return true;
    };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // A method callable by name: a member function taking nothing, a bool, a
  // number, a string or an object (GameObject* or GameObject&), or a
  // callable taking (T&) or (T&, that argument). The result is ignored.
  template <class M>
  TypeBuilder& method(std::string name, M m) {
    detail::checkMethodName(*info_, name);
    if constexpr (std::is_member_function_pointer_v<M>) {
      using Tr = detail::MethodTraits<T, M>;
      static_assert(std::is_base_of_v<typename Tr::Owner, T> || std::is_same_v<typename Tr::Owner, T>);
      if constexpr (std::is_void_v<typename Tr::Arg>)
        info_->methods.push_back(detail::makeMethod<T, typename Tr::Owner, void>(
            name, [m](typename Tr::Owner& o) { (o.*m)(); }));
      else
        info_->methods.push_back(detail::makeMethod<T, typename Tr::Owner, typename Tr::Arg>(
            name, [m](typename Tr::Owner& o, auto&& a) { (o.*m)(std::forward<decltype(a)>(a)); }));
    } else {
      using Tr = detail::CallableTraits<M>;
      static_assert(std::is_base_of_v<typename Tr::Owner, T> || std::is_same_v<typename Tr::Owner, T>);
      info_->methods.push_back(detail::makeMethod<T, typename Tr::Owner, typename Tr::Arg>(name, m));
    }
    return *this;
  }

  const TypeInfo& info() const { return *info_; }

 private:
  template <class A>
  static auto accessorOf(A a) {
    if constexpr (std::is_member_object_pointer_v<A>)
      return [a](T& t) -> auto& { return t.*a; };
    else if constexpr (std::is_member_function_pointer_v<A>)
      return [a](T& t) -> auto& { return (t.*a)(); };
    else
      return [a](T& t) -> auto& { return a(t); };
  }

  TypeRegistry* reg_;
  TypeInfo* info_;
};

template <class E>
class EnumBuilder {
 public:
  explicit EnumBuilder(EnumInfo& e) : info_(&e) {}
  EnumBuilder& value(std::string name, E v) {
    if (info_->valueOf(name)) detail::registrationError(fmt::format("enum '{}' has '{}' twice", info_->name, name));
    info_->values.emplace_back(std::move(name), static_cast<long long>(v));
    return *this;
  }

 private:
  EnumInfo* info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::type(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "type<T>() registers components; use structure<T>()");
  auto info = std::make_unique<TypeInfo>(std::move(name), std::type_index(typeid(T)), TypeInfo::Kind::Component);
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  info->isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
  TypeInfo& ref = add(std::move(info));
  return TypeBuilder<T>(*this, ref);
}

template <class T>
TypeBuilder<T> TypeRegistry::structure(std::string name) {
  static_assert(!std::is_base_of_v<Object, T>, "structures are plain values");
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
  auto info = std::make_unique<TypeInfo>(std::move(name), std::type_index(typeid(T)), TypeInfo::Kind::Structure);
  TypeInfo& ref = add(std::move(info));
  return TypeBuilder<T>(*this, ref);
}

template <class T, class R, class W>
void TypeRegistry::value(std::string name, R read, W write) {
  static_assert(!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
  auto info = std::make_unique<TypeInfo>(std::move(name), std::type_index(typeid(T)), TypeInfo::Kind::Structure);
  info->readWhole = [read](void* p, const Json& j, ReadContext& c) { read(*static_cast<T*>(p), j, c); };
  info->writeWhole = [write](const void* p, const WriteContext& c) { return Json(write(*static_cast<const T*>(p), c)); };
  info->assignWhole = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
  add(std::move(info));
}

template <class E>
EnumBuilder<E> TypeRegistry::enumeration(std::string name) {
  static_assert(std::is_enum_v<E>);
  return EnumBuilder<E>(addEnum(std::make_unique<EnumInfo>(std::move(name), std::type_index(typeid(E)))));
}

}  // namespace engine
