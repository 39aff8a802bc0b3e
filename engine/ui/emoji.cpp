/*
 * Turns an emoji into pixels in two cached steps. The glyph is drawn once at a fixed size with the
 * emoji font and cropped to its ink, then that crop is resampled into a square for each pixel size
 * asked for. Font, library state and both caches sit in one State per context, created on first
 * use. The font is opened by the first lookup that needs it, and a failed lookup is remembered
 * just like a successful one. Changing the font file empties everything, so the next lookup starts
 * afresh.
 */
#include "engine/ui/emoji.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/context/context_static.h"
#include "engine/log/log.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// The emoji as the font draws it, cropped to its inked pixels.
struct Source {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Size the font is opened at; a bitmap font takes its nearest strike.
constexpr int kOpenPixels = 128;

struct State {
  std::filesystem::path file = Emoji::kDefaultFont;
  bool ttfReady = false;
  bool tried = false;
  TTF_Font* font = nullptr;
  int side = 0;
  // A nullopt entry records a failure, which is why an emoji that cannot be drawn is neither
  // retried nor logged again until close().
  std::unordered_map<std::string, std::optional<Source>> sources;
  std::map<std::pair<std::string, int>, EmojiPicture> pictures;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { close(); }

  // Returns the state to unopened but keeps the file name. The font must be closed before
  // TTF_Quit, and TTF_Quit runs only if this state's own TTF_Init succeeded. Clearing tried is
  // what lets open() make another attempt.
  void close() {
    if (font) TTF_CloseFont(font);
    font = nullptr;
    if (ttfReady) TTF_Quit();
    ttfReady = false;
    tried = false;
    side = 0;
    sources.clear();
    pictures.clear();
  }

  bool open() {
    if (tried) return font != nullptr;
    // Set before the first attempt, so a missing font costs one try and one log line, not one per
    // lookup.
    tried = true;
    if (TTF_Init() != 0) {
      logError("emoji: the font rasteriser did not start: {}", TTF_GetError());
      return false;
    }
    ttfReady = true;
    font = TTF_OpenFont(file.string().c_str(), kOpenPixels);
    if (!font) {
      logError("emoji: cannot open the emoji font '{}': {}", file.string(), TTF_GetError());
      return false;
    }
    side = TTF_FontHeight(font);
    return side > 0;
  }
};

// The context slot holds a shared state: slots are copied from their initial value.
struct Holder {
  std::shared_ptr<State> state;
};
const ContextStatic<Holder> holder;

State& state() {
  Holder& h = holder.get();
  // The slot's initial pointer is null, so each context builds its own State here; a non-null
  // initial value would be shared by every copy.
  if (!h.state) h.state = std::make_shared<State>();
  return *h.state;
}

std::optional<Source> draw(State& s, const std::string& emoji) {
  if (!s.open()) return std::nullopt;
  std::size_t pos = 0;
  char32_t first = nextCodePoint(emoji, pos);
  // Only the first code point is checked, so for a sequence of several the font may still lack the
  // combined picture.
  if (!TTF_GlyphIsProvided32(s.font, first)) {
    logWarning("emoji: the emoji font has no picture for '{}'", emoji);
    return std::nullopt;
  }
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(s.font, emoji.c_str(), SDL_Color{255, 255, 255, 255});
  // RGBA32 means the bytes lie in R, G, B, A order on either endianness, so offset 3 below is
  // alpha.
  SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (drawn) SDL_FreeSurface(drawn);
  if (!rgba) {
    logWarning("emoji: could not draw '{}': {}", emoji, TTF_GetError());
    return std::nullopt;
  }
  // The box starts inside out and grows with each inked pixel; x1 still at -1 afterwards means
  // there was no ink. Ink in columns 10 to 73 gives a width of 73 - 10 + 1 = 64.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (px[y * rgba->pitch + x * 4 + 3] != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  std::optional<Source> out;
  if (x1 >= 0) {
    Source src;
    src.width = x1 - x0 + 1;
    src.height = y1 - y0 + 1;
    src.rgba.reserve(static_cast<std::size_t>(src.width * src.height * 4));
    for (int y = y0; y <= y1; ++y) {
      // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes; the copy is
      // tightly packed.
      const std::uint8_t* row = px + y * rgba->pitch + x0 * 4;
      src.rgba.insert(src.rgba.end(), row, row + src.width * 4);
    }
    out = std::move(src);
  } else {
    logWarning("emoji: '{}' draws no pixels", emoji);
  }
  SDL_FreeSurface(rgba);
  return out;
}

// Draws on the first request only. The reference stays valid when other emoji are added, because
// unordered_map does not move its elements, but close() ends it.
const std::optional<Source>& source(State& s, std::string_view emoji) {
  std::string key(emoji);
  auto it = s.sources.find(key);
  if (it == s.sources.end()) it = s.sources.emplace(key, draw(s, key)).first;
  return it->second;
}

// Premultiplied RGBA of a source pixel; transparent outside it.
struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
  void add(const Premul& o, float w) {
    r += o.r * w, g += o.g * w, b += o.b * w, a += o.a * w;
  }
};

// Colours are weighted by alpha before they are averaged, so the hidden colour of a transparent
// pixel cannot tint the edges.
Premul texel(const Source& src, int x, int y) {
  if (x < 0 || y < 0 || x >= src.width || y >= src.height) return {};
  const std::uint8_t* p = &src.rgba[static_cast<std::size_t>((y * src.width + x) * 4)];
  float a = p[3] / 255.0f;
  return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
}

// Shrinking averages every source pixel a target pixel covers; growing
// interpolates between the nearest four.
EmojiPicture fit(const Source& src, int side) {
  EmojiPicture pic;
  pic.width = pic.height = side;
  pic.rgba.assign(static_cast<std::size_t>(side * side * 4), 0);
  // The smaller ratio keeps the whole shape inside. A 128x64 source in a 32 square gives k =
  // min(0.25, 0.5) = 0.25, so it becomes 32x16 with ox = 0 and oy = 8.
  float k = std::min(static_cast<float>(side) / static_cast<float>(src.width),
                     static_cast<float>(side) / static_cast<float>(src.height));
  float ox = (static_cast<float>(side) - static_cast<float>(src.width) * k) * 0.5f;
  float oy = (static_cast<float>(side) - static_cast<float>(src.height) * k) * 0.5f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      Premul sum;
      if (k <= 1) {
        // Maps the target pixel's edges back into the source. With k = 0.25 and oy = 8, row 8
        // covers source rows 0 to 4. Each source pixel counts by its overlap times k * k, so 16
        // whole pixels at 0.0625 each add up to 1.
        float sx0 = (static_cast<float>(x) - ox) / k, sx1 = (static_cast<float>(x + 1) - ox) / k;
        float sy0 = (static_cast<float>(y) - oy) / k, sy1 = (static_cast<float>(y + 1) - oy) / k;
        for (int sy = std::max(0, static_cast<int>(std::floor(sy0))); sy < std::min(src.height, static_cast<int>(std::ceil(sy1))); ++sy) {
          float hy = std::min(sy1, static_cast<float>(sy + 1)) - std::max(sy0, static_cast<float>(sy));
          for (int sx = std::max(0, static_cast<int>(std::floor(sx0))); sx < std::min(src.width, static_cast<int>(std::ceil(sx1))); ++sx) {
            float hx = std::min(sx1, static_cast<float>(sx + 1)) - std::max(sx0, static_cast<float>(sx));
            if (hx > 0 && hy > 0) sum.add(texel(src, sx, sy), hx * hy * k * k);
          }
        }
      } else {
        // Samples at pixel centres. With k = 2 and ox = 0, x = 0 gives fx = -0.25, hence ix = -1
        // and tx = 0.75: a quarter of the weight falls on the transparent outside, which softens
        // the border.
        float fx = (static_cast<float>(x) + 0.5f - ox) / k - 0.5f, fy = (static_cast<float>(y) + 0.5f - oy) / k - 0.5f;
        int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        sum.add(texel(src, ix, iy), (1 - tx) * (1 - ty));
        sum.add(texel(src, ix + 1, iy), tx * (1 - ty));
        sum.add(texel(src, ix, iy + 1), (1 - tx) * ty);
        sum.add(texel(src, ix + 1, iy + 1), tx * ty);
      }
      std::uint8_t* out = &pic.rgba[static_cast<std::size_t>((y * side + x) * 4)];
      float a = std::clamp(sum.a, 0.0f, 1.0f);
      // The buffer is already zeroed, and skipping here also avoids dividing by zero alpha in
      // channel, which turns premultiplied colour back to straight.
      if (a <= 0) continue;
      auto channel = [&](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v / a, 0.0f, 1.0f) * 255)); };
      out[0] = channel(sum.r), out[1] = channel(sum.g), out[2] = channel(sum.b);
      out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  return pic;
}

}  // namespace

// The result is a view into spriteName and lives no longer than that string. The bare prefix
// "emoji:" counts as no emoji.
std::string_view Emoji::of(std::string_view spriteName) {
  if (spriteName.size() <= kPrefix.size() || spriteName.substr(0, kPrefix.size()) != kPrefix) return {};
  return spriteName.substr(kPrefix.size());
}

std::filesystem::path Emoji::fontFile() { return state().file; }

void Emoji::setFontFile(std::filesystem::path file) {
  State& s = state();
  // Every pointer handed out by picture() is invalid after this. The new file is not opened until
  // the next lookup, so a bad path shows up only then.
  s.close();
  s.file = std::move(file);
}

std::optional<Vec2> Emoji::nativeSize(std::string_view emoji) {
  State& s = state();
  // Must come before side is read, because this lookup is what opens the font and measures its
  // line height. The cropped size plays no part, so all emoji of a font share one native size.
  if (!source(s, emoji)) return std::nullopt;
  float side = static_cast<float>(s.side);
  return Vec2{side, side};
}

const EmojiPicture* Emoji::picture(std::string_view emoji, int pixels) {
  if (pixels <= 0) return nullptr;
  State& s = state();
  const auto& src = source(s, emoji);
  if (!src) return nullptr;
  auto key = std::make_pair(std::string(emoji), pixels);
  auto it = s.pictures.find(key);
  // Map nodes do not move, so the returned pointer survives later insertions and lasts until the
  // font file is changed.
  if (it == s.pictures.end()) it = s.pictures.emplace(std::move(key), fit(*src, pixels)).first;
  return &it->second;
}

}  // namespace engine
