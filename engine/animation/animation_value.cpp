/*
 * Inspects, blends and converts the values that keyframes hold. The variant's index serves as the
 * kind, so blending and conversion both start from which alternative is held.
 */
#include "engine/animation/animation_value.h"

namespace engine {

// The enum must list its kinds in the same order as the variant lists its alternatives; reordering
// one means reordering the other.
AnimValueKind kindOf(const AnimValue& v) { return static_cast<AnimValueKind>(v.index()); }

std::string_view toString(AnimValueKind k) {
  switch (k) {
    case AnimValueKind::Float: return "number";
    case AnimValueKind::Bool: return "flag";
    case AnimValueKind::Vec2: return "2D vector";
    case AnimValueKind::Vec3: return "3D vector";
    case AnimValueKind::Color: return "colour";
    case AnimValueKind::String: return "string";
  }
  return "?";
}

bool blends(AnimValueKind k) { return k != AnimValueKind::Bool && k != AnimValueKind::String; }

AnimValue blend(const AnimValue& a, const AnimValue& b, float t) {
  if (a.index() != b.index()) return a;
  if (auto* x = std::get_if<float>(&a)) return lerp(*x, std::get<float>(b), t);
  if (auto* x = std::get_if<Vec2>(&a)) return Vec2::lerp(*x, std::get<Vec2>(b), t);
  if (auto* x = std::get_if<Vec3>(&a)) return Vec3::lerp(*x, std::get<Vec3>(b), t);
  if (auto* x = std::get_if<Color>(&a)) return Color::lerp(*x, std::get<Color>(b), t);
  // Flags and strings hold a for every t, even t = 1, just as mismatched kinds do above.
  return a;
}

std::optional<AnimValue> convert(const AnimValue& v, AnimValueKind kind) {
  if (kindOf(v) == kind) return v;
  if (kind == AnimValueKind::Bool)
    if (auto* f = std::get_if<float>(&v)) return AnimValue(*f != 0.0f);
  if (kind == AnimValueKind::Float)
    if (auto* b = std::get_if<bool>(&v)) return AnimValue(*b ? 1.0f : 0.0f);
  return std::nullopt;
}

}  // namespace engine
