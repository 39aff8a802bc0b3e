#pragma once

#include "engine/object/object.h"

namespace engine {
class GameObject;
}  // namespace engine

// What the girl's levels do alike with the looks they swap.
struct FitnessPieces {
  // The object is there and shown itself.
  static bool Shown(const engine::Handle<engine::GameObject>& g);
  // from gives way to to (ReplaceWith); nothing when either is missing.
  static void Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to);
};
