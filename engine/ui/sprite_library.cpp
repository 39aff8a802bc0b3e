/*
 * Answers how large a sprite is from a cache that belongs to the context. The first question about
 * a name loads the picture just to measure it, or asks the emoji font, and the outcome is
 * remembered, failures included. Sizes can also be put into the cache directly, which bypasses
 * loading.
 */
#include "engine/ui/sprite_library.h"

#include <SDL_image.h>

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/ui/emoji.h"

#ifndef TANGLEWIT_ASSETS_DIR
#define TANGLEWIT_ASSETS_DIR "assets"
#endif

namespace engine {

namespace {
struct Library {
  std::filesystem::path root = TANGLEWIT_ASSETS_DIR;
  // nullopt: known to be missing (already logged).
  std::unordered_map<std::string, std::optional<Vec2>> sizes;
};
const ContextStatic<Library> library;

// Asset names come from scene data: keep them inside the sprite folder.
bool safeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  std::filesystem::path p{std::string(name)};
  // Compares whole path parts: "icons/../x" is refused, while "icons/a..b" passes.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<Vec2> load(const Library& lib, const std::string& name) {
  // Emoji names are settled first and do not touch the sprite folder.
  if (std::string_view emoji = Emoji::of(name); !emoji.empty()) return Emoji::nativeSize(emoji);
  if (!safeName(name)) return std::nullopt;
  std::filesystem::path file = lib.root / "sprites" / (name + ".png");
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) return std::nullopt;
  Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
  SDL_FreeSurface(s);
  return size;
}

// The reference points into the cache. Adding other names leaves it valid, but setRoot clears the
// cache and ends it.
const std::optional<Vec2>& lookup(std::string_view name) {
  Library& lib = library.get();
  std::string key(name);
  auto it = lib.sizes.find(key);
  if (it != lib.sizes.end()) return it->second;
  auto size = load(lib, key);
  if (!size) logWarning("sprite '{}' is missing; drawn at {} x {}", key, SpriteLibrary::kFallbackSize.x, SpriteLibrary::kFallbackSize.y);
  return lib.sizes.emplace(key, size).first->second;
}
}  // namespace

std::filesystem::path SpriteLibrary::root() { return library.get().root; }

void SpriteLibrary::setRoot(std::filesystem::path r) {
  Library& lib = library.get();
  lib.root = std::move(r);
  // Cached sizes and misses belong to the old folder. Sizes given through define() go too and must
  // be defined again after a change of root.
  lib.sizes.clear();
}

Vec2 SpriteLibrary::size(std::string_view name) {
  const auto& s = lookup(name);
  return s ? *s : kFallbackSize;
}

bool SpriteLibrary::exists(std::string_view name) { return lookup(name).has_value(); }

void SpriteLibrary::define(std::string name, Vec2 size) { library.get().sizes[std::move(name)] = size; }

}  // namespace engine
