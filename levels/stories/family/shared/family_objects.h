#pragma once

#include "engine/object/object.h"

namespace engine {
class GameObject;
}  // namespace engine

// What the household levels do with the pictures a scene fills in: one
// picture swapped for another (ReplaceWith), shown, hidden or looked at;
// an empty reference does nothing and reads as hidden.
struct FamilyObjects {
  static void Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to);
  static void Show(const engine::Handle<engine::GameObject>& h, bool on);
  static bool Shown(const engine::Handle<engine::GameObject>& h);
};
