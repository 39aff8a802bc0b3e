#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/math.h"

namespace engine {

// What a keyframe can hold: numbers, flags, vectors, colours, and strings
// for asset names such as a sprite's.
enum class AnimValueKind { Float, Bool, Vec2, Vec3, Color, String };
using AnimValue = std::variant<float, bool, Vec2, Vec3, Color, std::string>;

AnimValueKind kindOf(const AnimValue& v);
std::string_view toString(AnimValueKind k);
// Numbers, vectors and colours blend between keys; flags and strings step.
bool blends(AnimValueKind k);
// a and b of the same blending kind.
AnimValue blend(const AnimValue& a, const AnimValue& b, float t);
// v as kind: itself, or a number for a flag (non-zero is true) and back,
// since scene data may key a flag with 0 and 1. Nothing for other pairs.
std::optional<AnimValue> convert(const AnimValue& v, AnimValueKind kind);

template <class T>
constexpr AnimValueKind animKindOf();
template <>
constexpr AnimValueKind animKindOf<float>() { return AnimValueKind::Float; }
template <>
constexpr AnimValueKind animKindOf<bool>() { return AnimValueKind::Bool; }
template <>
constexpr AnimValueKind animKindOf<Vec2>() { return AnimValueKind::Vec2; }
template <>
constexpr AnimValueKind animKindOf<Vec3>() { return AnimValueKind::Vec3; }
template <>
constexpr AnimValueKind animKindOf<Color>() { return AnimValueKind::Color; }
template <>
constexpr AnimValueKind animKindOf<std::string>() { return AnimValueKind::String; }

}  // namespace engine
