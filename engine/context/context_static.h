#pragma once

#include "engine/context/context.h"

namespace engine {

// A static of the game's code whose value lives as long as the engine
// context: it keeps its value across scene reloads and starts afresh in a
// new context (every test has its own).
template <class T>
class ContextStatic {
 public:
  explicit ContextStatic(T initial = T{}) : initial_(std::move(initial)) {}
  ContextStatic(const ContextStatic&) = delete;
  ContextStatic& operator=(const ContextStatic&) = delete;

  T& get() const { return Context::current().template staticSlot<T>(this, initial_); }
  operator T&() const { return get(); }  // NOLINT: reads like the plain static it stands for
  T* operator->() const { return &get(); }
  ContextStatic& operator=(T v) {
    get() = std::move(v);
    return *this;
  }

 private:
  T initial_;
};

}  // namespace engine
