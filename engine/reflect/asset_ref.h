#pragma once

#include <string>

namespace engine {

// A reference to an asset by name, as scene data writes it. The asset
// modules resolve the name (the scene module resolves templates); a
// component header only needs this small type.
template <class K>
struct AssetRef {
  using Kind = K;
  std::string name;

  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AssetRef&) const = default;
};

struct TemplateAsset {
  static constexpr const char* kKind = "template";
};
struct SpriteAsset {
  static constexpr const char* kKind = "sprite";
};
struct AudioClipAsset {
  static constexpr const char* kKind = "clip";
};
struct FontAsset {
  static constexpr const char* kKind = "font";
};
struct EaseCurveAsset {
  static constexpr const char* kKind = "ease curve";
};

using TemplateRef = AssetRef<TemplateAsset>;
using SpriteRef = AssetRef<SpriteAsset>;
using AudioClipRef = AssetRef<AudioClipAsset>;
using FontRef = AssetRef<FontAsset>;
using EaseCurveRef = AssetRef<EaseCurveAsset>;

}  // namespace engine
