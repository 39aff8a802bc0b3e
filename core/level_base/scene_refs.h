#pragma once

#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/button.h"

// Scene references a level script reads. The scene must fill them; one it
// left empty is logged with the script and field, and the script skips
// what needed it instead of failing later.
struct SceneRefs {
  template <class T>
  static T* Need(const engine::Handle<T>& h, const engine::Component& owner, const char* field) {
    T* p = h.get();
    if (!p) engine::logError("{}: scene reference '{}' is missing", owner.name(), field);
    return p;
  }

  // Every entry of an array, in order; an empty one is logged and stays a
  // null entry, so indices still match the array's.
  template <class T>
  static std::vector<T*> NeedAll(const std::vector<engine::Handle<T>>& hs, const engine::Component& owner,
                                 const char* field) {
    std::vector<T*> out;
    out.reserve(hs.size());
    for (const auto& h : hs) out.push_back(Need(h, owner, field));
    return out;
  }

  // Wires fn(button) to the button's click, owned by owner; false (logged)
  // when the reference is empty.
  template <class F>
  static bool OnClick(const engine::Handle<engine::Button>& h, const engine::Component& owner, const char* field,
                      F&& fn) {
    engine::Button* b = Need(h, owner, field);
    if (!b) return false;
    b->onClick().addListener([b, f = std::forward<F>(fn)]() mutable { f(*b); }, &owner);
    return true;
  }
};
