#pragma once

// The reflection registry. Include it in the .cpp that registers a module's
// types, never in a component header. It is light on purpose (every level
// includes it): registering records each field's FieldKind, and the JSON
// work lives in codec.cpp. Code that reads the type information itself
// includes type_info.h, code that reads or writes values codec.h.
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

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/field_kind.h"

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
  // Defined in codec.h, since it needs the JSON library.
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

  TypeInfo& addComponent(std::string name, std::type_index t, std::unique_ptr<Component> (*create)(),
                         bool (*isInstance)(const Object&));
  TypeInfo& addStructure(std::string name, std::type_index t);
  EnumInfo& addEnumeration(std::string name, std::type_index t);
  TypeInfo& add(std::unique_ptr<TypeInfo> t);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::vector<std::unique_ptr<EnumInfo>> enums_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::string, EnumInfo*> enumsByName_;
  std::unordered_map<std::type_index, EnumInfo*> enumsByType_;
};

namespace detail {

[[noreturn]] void registrationError(const std::string& message);

// A property's value goes through a copy: update runs use on a copy of the
// owner's value and stores it back when use returns true; view only reads.
struct PropertyAccess {
  std::function<bool(void* owner, const std::function<bool(void*)>& use)> update;
  std::function<void(const void* owner, const std::function<void(const void*)>& use)> view;
};

// What the builders record (type_registry.cpp); each checks the name first.
// Fails when base is null.
void setBase(TypeInfo& t, const TypeInfo* base);
// at: the address of the value inside an instance.
void addField(TypeInfo& t, std::string name, const FieldKind& k, std::function<void*(void*)> at);
void addProperty(TypeInfo& t, std::string name, const FieldKind& k, PropertyAccess access);
// k: the kind of a handle to the reference's target type.
void addReference(TypeInfo& t, std::string name, const FieldKind& k, std::function<Object*(const void*)> get,
                  std::function<void(void*, Object*)> set);
void recordMethod(TypeInfo& t, std::string name, ArgKind arg, std::function<bool(Object&, const MethodArg&)> invoke);
void addEnumValue(EnumInfo& e, std::string name, long long v);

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
void addMethod(TypeInfo& t, std::string name, F call) {
  if constexpr (std::is_void_v<Arg>) {
    recordMethod(t, std::move(name), ArgKind::None, [call](Object& o, const MethodArg&) {
      call(*ownerOf<T, Owner>(static_cast<void*>(&o)));
      return true;
    });
  } else {
    recordMethod(t, name, argKindOf<Arg>(), [call, name](Object& o, const MethodArg& a) {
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
    });
  }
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
    detail::setBase(*info_, reg_->find<B>());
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
    detail::addField(*info_, std::move(name), codec::kKindOf<V>,
                     [ref](void* p) -> void* { return std::addressof(ref(*detail::ownerOf<T, T>(p))); });
    return *this;
  }

  // A reference kept behind a getter returning P* and a setter taking P*
  // (P a component type or GameObject), written as an object path.
  template <class G, class S>
  TypeBuilder& reference(std::string name, G getter, S setter) {
    using Ptr = std::remove_cvref_t<decltype(std::invoke(getter, std::declval<const T&>()))>;
    static_assert(std::is_pointer_v<Ptr>, "reference() takes a getter returning a pointer");
    using P = std::remove_pointer_t<Ptr>;
    detail::addReference(
        *info_, std::move(name), codec::kKindOf<Handle<P>>,
        [getter](const void* p) -> Object* { return std::invoke(getter, *detail::ownerOf<T, T>(p)); },
        [setter](void* p, Object* o) { std::invoke(setter, *detail::ownerOf<T, T>(p), dynamic_cast<P*>(o)); });
    return *this;
  }

  // A getter and a setter (member functions, or callables taking T&).
  template <class G, class S>
  TypeBuilder& property(std::string name, G getter, S setter) {
    using V = std::remove_cvref_t<decltype(std::invoke(getter, std::declval<const T&>()))>;
    static_assert(!codec::kIsEvent<V>, "an event must be a member field");
    detail::PropertyAccess access;
    access.update = [getter, setter](void* p, const std::function<bool(void*)>& use) {
      T& self = *detail::ownerOf<T, T>(p);
      V v = std::invoke(getter, self);
      if (!use(&v)) return false;
      std::invoke(setter, self, std::move(v));
      return true;
    };
    access.view = [getter](const void* p, const std::function<void(const void*)>& use) {
      const V v(std::invoke(getter, *detail::ownerOf<T, T>(p)));
      use(&v);
    };
    detail::addProperty(*info_, std::move(name), codec::kKindOf<V>, std::move(access));
    return *this;
  }

  // A method callable by name: a member function taking nothing, a bool, a
  // number, a string or an object (GameObject* or GameObject&), or a
  // callable taking (T&) or (T&, that argument). The result is ignored.
  template <class M>
  TypeBuilder& method(std::string name, M m) {
    if constexpr (std::is_member_function_pointer_v<M>) {
      using Tr = detail::MethodTraits<T, M>;
      static_assert(std::is_base_of_v<typename Tr::Owner, T> || std::is_same_v<typename Tr::Owner, T>);
      if constexpr (std::is_void_v<typename Tr::Arg>)
        detail::addMethod<T, typename Tr::Owner, void>(*info_, std::move(name),
                                                       [m](typename Tr::Owner& o) { (o.*m)(); });
      else
        detail::addMethod<T, typename Tr::Owner, typename Tr::Arg>(
            *info_, std::move(name), [m](typename Tr::Owner& o, auto&& a) { (o.*m)(std::forward<decltype(a)>(a)); });
    } else {
      using Tr = detail::CallableTraits<M>;
      static_assert(std::is_base_of_v<typename Tr::Owner, T> || std::is_same_v<typename Tr::Owner, T>);
      detail::addMethod<T, typename Tr::Owner, typename Tr::Arg>(*info_, std::move(name), m);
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
    detail::addEnumValue(*info_, std::move(name), static_cast<long long>(v));
    return *this;
  }

 private:
  EnumInfo* info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::type(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "type<T>() registers components; use structure<T>()");
  std::unique_ptr<Component> (*create)() = nullptr;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  TypeInfo& ref = addComponent(std::move(name), std::type_index(typeid(T)), create,
                               [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; });
  return TypeBuilder<T>(*this, ref);
}

template <class T>
TypeBuilder<T> TypeRegistry::structure(std::string name) {
  static_assert(!std::is_base_of_v<Object, T>, "structures are plain values");
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
  return TypeBuilder<T>(*this, addStructure(std::move(name), std::type_index(typeid(T))));
}

template <class E>
EnumBuilder<E> TypeRegistry::enumeration(std::string name) {
  static_assert(std::is_enum_v<E>);
  return EnumBuilder<E>(addEnumeration(std::move(name), std::type_index(typeid(E))));
}

}  // namespace engine
