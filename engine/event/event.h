#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/object.h"

namespace engine {

// Identity of a listener: an owner plus a method, or an explicit key.
// Removing a listener removes every registered listener with an equal key.
struct ListenerKey {
  const void* target = nullptr;
  std::uintptr_t a = 0;
  std::uintptr_t b = 0;

  bool operator==(const ListenerKey&) const = default;

  template <class C, class M>
  static ListenerKey method(const C* owner, M C::*m) {
    static_assert(sizeof(m) <= 2 * sizeof(std::uintptr_t));
    ListenerKey k;
    k.target = owner;
    std::uintptr_t words[2] = {0, 0};
    std::memcpy(words, &m, sizeof(m));
    k.a = words[0];
    k.b = words[1];
    return k;
  }
  // An explicit key: the same (target, id) pair always names the same listener.
  static ListenerKey of(const void* target, std::uintptr_t id) {
    ListenerKey k;
    k.target = target;
    k.a = id;
    k.b = ~std::uintptr_t{0};
    return k;
  }
};

// An event without or with arguments. Listeners run in the order added over
// a snapshot taken when firing starts: additions and removals made while it
// fires count from the next firing. Adding twice registers twice. A listener
// whose owner object was destroyed is skipped.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  // A member function of an owner; the owner's death silences it.
  template <class C, class R, class... P>
  ListenerKey addListener(C* owner, R (C::*m)(P...)) {
    ListenerKey key = ListenerKey::method(owner, m);
    add(key, [owner, m](Args... args) { (owner->*m)(args...); }, ownerLife(owner));
    return key;
  }

  // A callable with an explicit identity; when owner is given its death
  // silences the listener.
  template <class F>
  ListenerKey addListener(ListenerKey key, F&& fn, const Object* owner = nullptr) {
    add(key, Fn(std::forward<F>(fn)), owner ? owner->life() : nullptr);
    return key;
  }

  // A callable with a fresh identity; the returned key removes it.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  ListenerKey addListener(F&& fn, const Object* owner = nullptr) {
    ListenerKey key = ListenerKey::of(this, ++anonymousIds_);
    return addListener(key, std::forward<F>(fn), owner);
  }

  template <class C, class R, class... P>
  void removeListener(C* owner, R (C::*m)(P...)) {
    removeListener(ListenerKey::method(owner, m));
  }
  void removeListener(const ListenerKey& key) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.key == key; });
  }
  void removeAllListeners() { listeners_.clear(); }

  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  bool hasListener(const ListenerKey& key) const {
    for (auto& e : listeners_)
      if (e.key == key) return true;
    return false;
  }

  // Each listener's key and callable in order, so that tools can find and
  // copy the listeners that scene data wired.
  template <class F>
  void forEachListener(F&& f) const {
    for (auto& e : listeners_) f(e.key, e.fn);
  }

  void invoke(Args... args) {
    if (listeners_.empty()) return;
    std::vector<Entry> snapshot = listeners_;
    for (auto& e : snapshot) {
      if (e.owner && !e.owner->alive) continue;
      e.fn(args...);
    }
  }

 private:
  struct Entry {
    ListenerKey key;
    Fn fn;
    std::shared_ptr<detail::Life> owner;
  };

  template <class C>
  static std::shared_ptr<detail::Life> ownerLife(C* owner) {
    if constexpr (std::is_base_of_v<Object, C>) {
      return owner ? owner->life() : nullptr;
    } else {
      return nullptr;
    }
  }

  void add(ListenerKey key, Fn fn, std::shared_ptr<detail::Life> owner) {
    listeners_.push_back(Entry{key, std::move(fn), std::move(owner)});
  }

  std::vector<Entry> listeners_;
  std::uintptr_t anonymousIds_ = 0;
};

}  // namespace engine
