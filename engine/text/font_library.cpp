/*
 * Opens font faces by name through SDL_ttf, falls back to another font when a name cannot be
 * served, and measures or shapes text with the result. A request passes from the name lookup to
 * the face cache, and only on a miss to the candidate paths and the rasteriser. The set of
 * reported names has two jobs: it keeps a message from being logged twice, and it sends a name
 * that failed straight to the fallback afterwards. The library owns the faces it hands out as
 * plain pointers, so they are valid only while it lives.
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Debian's fonts-dejavu-core; serves when the table has no fallback entry.
constexpr const char* kBuiltInRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBuiltInBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Rounding here makes close sizes share one cached face: 35.6 and 36.4 both become 36. A size such
// as 0.3 rounds to 0 and is raised to 1, and a NaN or infinite size also gives 1.
int pixelSizeOf(float size) {
  if (!std::isfinite(size)) return 1;
  long v = std::lround(size);
  return static_cast<int>(std::clamp(v, 1L, 1024L));
}

// A string gives a list of one, and an array keeps its strings in order and skips other entries.
// Anything else gives an empty list, which loadTable takes as naming no file.
std::vector<std::string> pathsOf(const nlohmann::json& v) {
  std::vector<std::string> out;
  if (v.is_string()) out.push_back(v.get<std::string>());
  if (v.is_array())
    for (const auto& e : v)
      if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

}  // namespace

// HarfBuzz's tag for a script no text has: SDL_ttf's default, no reordering.
constexpr const char* kNoScript = "Zzzz";

// The tag is copied because SDL_ttf needs a terminated string, which a view does not promise.
// font_ is set only when the script was accepted, so the destructor undoes nothing that was not
// done.
ScriptScope::ScriptScope(const Font& font, std::string_view script) {
  if (script.size() != 4) return;
  std::string tag(script);
  if (TTF_SetFontScriptName(font.native(), tag.c_str()) == 0) font_ = font.native();
}

// This goes back to the default tag, not to the one set before, so an inner scope on the same font
// would end the outer one's script as well.
ScriptScope::~ScriptScope() {
  if (font_) TTF_SetFontScriptName(font_, kNoScript);
}

// Takes over the handle, which must not be null: the metrics are read at once and the destructor
// closes it. SDL_ttf gives the descent as a negative number, hence the absolute value.
Font::Font(TTF_Font* font, std::string asset, std::string file, int pixelSize, bool bold)
    : font_(font), asset_(std::move(asset)), file_(std::move(file)), pixelSize_(pixelSize), bold_(bold) {
  ascent_ = TTF_FontAscent(font_);
  descent_ = std::abs(TTF_FontDescent(font_));
  lineSkip_ = TTF_FontLineSkip(font_);
}

Font::~Font() {
  if (shaper_) hb_font_destroy(shaper_);
  TTF_CloseFont(font_);
}

float Font::measure(std::string_view utf8, std::string_view script) const {
  if (utf8.empty()) return 0;
  std::string s(utf8);
  // The scope has to be a named local so that the script is still set during the size call below.
  ScriptScope scope(*this, script);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// Looks up one character by itself, without shaping, so a sum of advances can differ from
// measure(). A failed lookup is cached as 0 and not tried again.
float Font::advance(char32_t cp) const {
  auto it = advances_.find(cp);
  if (it != advances_.end()) return it->second;
  int minx, maxx, miny, maxy, adv = 0;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
  float a = static_cast<float>(adv);
  advances_.emplace(cp, a);
  return a;
}

bool Font::hasGlyph(char32_t cp) const { return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0; }

std::vector<ShapedGlyph> Font::shape(std::u32string_view text, std::string_view script) const {
  std::vector<ShapedGlyph> out;
  if (text.empty()) return out;
  if (!shaper_) {
    // The same face and size as SDL_ttf opened (72 dpi: one point is one pixel).
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file_.c_str());
    // shaper_ is still null here, so the next call tries the file again.
    if (!blob) return out;
    hb_face_t* face = hb_face_create(blob, 0);
    shaper_ = hb_font_create(face);
    // The HarfBuzz font holds its own reference to the face, and the face to the blob, so the
    // local references can be dropped right away.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // The scale is 64 units to a pixel, so a 36 pixel face gets 2304, and positions divided by 64
    // below are pixels again. Both places must use the same factor.
    hb_font_set_scale(shaper_, pixelSize_ * 64, pixelSize_ * 64);
  }
  hb_buffer_t* buffer = hb_buffer_create();
  std::vector<uint32_t> codepoints(text.begin(), text.end());
  hb_buffer_add_utf32(buffer, codepoints.data(), static_cast<int>(codepoints.size()), 0,
                      static_cast<int>(codepoints.size()));
  // The direction is fixed, so right-to-left text has to arrive already in visual order.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, script.size() == 4 ? hb_script_from_string(script.data(), 4) : HB_SCRIPT_UNKNOWN);
  hb_shape(shaper_, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  float pen = 0;
  for (unsigned i = 0; i < count; ++i) {
    float advance = static_cast<float>(pos[i].x_advance) / 64.0f;
    // The offset shifts this glyph only, while the pen moves by the advance alone. With advances
    // of 640 and 320 and an offset of -64 on the second glyph, the glyphs stand at 0 and 9 and the
    // pen ends at 15.
    out.push_back({info[i].codepoint, static_cast<int>(info[i].cluster), pen + static_cast<float>(pos[i].x_offset) / 64.0f,
                   advance});
    pen += advance;
  }
  hb_buffer_destroy(buffer);
  return out;
}

FontLibrary::FontLibrary(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {
  if (TTF_Init() != 0) {
    logError("fonts: the font rasteriser did not start: {}", TTF_GetError());
  } else {
    ttfReady_ = true;
  }
  if (!assetsDir_.empty()) loadTable((std::filesystem::path(assetsDir_) / "fonts.json").string());
}

FontLibrary::~FontLibrary() {
  // The faces must be closed before SDL_ttf shuts down. Left to the member destructors, they would
  // be closed after TTF_Quit.
  cache_.clear();
  if (ttfReady_) TTF_Quit();
}

FontLibrary& FontLibrary::of(Context& ctx) {
  if (auto* lib = ctx.system<FontLibrary>()) return *lib;
  logWarning("fonts: no font library was set up; only the built-in fallback font is known");
  return ctx.addSystem<FontLibrary>(std::string());
}

void FontLibrary::loadTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    logError("fonts: cannot read the font table '{}'", path);
    return;
  }
  // The false turns exceptions off, so broken JSON comes back as a discarded value, which the next
  // test catches.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    logError("fonts: the font table '{}' is not a JSON object", path);
    return;
  }
  // Both fallback settings are read before the "fonts" object is checked, so they hold even when
  // that object is missing.
  if (auto it = doc.find("fallback"); it != doc.end() && it->is_string()) fallbackName_ = it->get<std::string>();
  if (auto it = doc.find("glyphFallbacks"); it != doc.end()) {
    if (!it->is_array()) logError("fonts: \"glyphFallbacks\" in '{}' is not a list of font names", path);
    else
      for (const auto& name : *it)
        if (name.is_string()) glyphFallbackNames_.push_back(name.get<std::string>());
        else logError("fonts: \"glyphFallbacks\" in '{}' holds something that is no font name", path);
  }
  auto fonts = doc.find("fonts");
  if (fonts == doc.end() || !fonts->is_object()) {
    logError("fonts: the font table '{}' has no \"fonts\" object", path);
    return;
  }
  for (const auto& [name, def] : fonts->items()) {
    Entry e;
    if (def.is_object()) {
      if (auto f = def.find("file"); f != def.end()) e.regular = pathsOf(*f);
      if (auto b = def.find("bold"); b != def.end()) e.bold = pathsOf(*b);
    } else {
      e.regular = pathsOf(def);
    }
    // The regular file is required: an entry with only a bold file is dropped.
    if (e.regular.empty()) {
      logError("fonts: font '{}' in '{}' names no file", name, path);
      continue;
    }
    table_[name] = std::move(e);
  }
}

// Returns the first candidate that is a regular file, or an empty string. The error code overload
// makes a path that cannot be examined count as missing instead of throwing.
std::string FontLibrary::resolve(const std::vector<std::string>& candidates) const {
  for (const auto& c : candidates) {
    std::filesystem::path p(c);
    if (p.is_relative() && !assetsDir_.empty()) p = std::filesystem::path(assetsDir_) / p;
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

// Returns null without logging when no file is found, since the callers report the name. The key
// holds the requested style, so a regular face emboldened for a bold request is cached apart from
// the plain one.
const Font* FontLibrary::open(const std::string& asset, int size, bool bold) {
  auto key = std::make_tuple(asset, size, bold);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  if (!ttfReady_) return nullptr;

  std::string file;
  bool synthetic = false;
  auto entry = table_.find(asset);
  if (entry != table_.end()) {
    // A bold request tries the bold files first. If none exists, it takes the regular file and
    // asks the rasteriser for bold.
    if (bold && !entry->second.bold.empty()) file = resolve(entry->second.bold);
    if (file.empty()) {
      file = resolve(entry->second.regular);
      synthetic = bold;
    }
  } else if (asset == fallbackName_) {
    file = resolve({bold ? kBuiltInBold : kBuiltInRegular});
    if (file.empty() && bold) {
      file = resolve({kBuiltInRegular});
      synthetic = true;
    }
  }
  if (file.empty()) return nullptr;
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) {
    // The prefix keeps file paths apart from font names, which share this set and would otherwise
    // be skipped by get().
    if (reported_.insert("open:" + file).second) logError("fonts: cannot open '{}': {}", file, TTF_GetError());
    return nullptr;
  }
  if (synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  auto font = std::make_unique<Font>(f, asset, file, size, bold);
  const Font* out = font.get();
  cache_.emplace(std::move(key), std::move(font));
  return out;
}

std::vector<const Font*> FontLibrary::glyphFallbacks(float pixelSize, bool bold) {
  std::vector<const Font*> out;
  if (const Font* f = fallback(pixelSize, bold)) out.push_back(f);
  int size = pixelSizeOf(pixelSize);
  for (const std::string& name : glyphFallbackNames_) {
    // A name that failed once, here or in get(), is left out at each size and style from then on.
    if (reported_.count(name)) continue;
    if (const Font* f = open(name, size, bold)) {
      out.push_back(f);
    } else if (reported_.insert(name).second) {
      logWarning("fonts: the glyph fallback '{}' is {}; its letters may show as boxes", name,
                 has(name) ? "unreadable" : "not in the font table");
    }
  }
  return out;
}

// One failure marks the name as a whole, so later requests for it go to the fallback at other
// sizes and styles too. When the name is the fallback itself, there is no second attempt.
const Font* FontLibrary::get(std::string_view asset, float pixelSize, bool bold) {
  int size = pixelSizeOf(pixelSize);
  std::string name(asset);
  // A name already reported goes straight to the fallback.
  if (!reported_.count(name))
    if (const Font* f = open(name, size, bold)) return f;
  if (name != fallbackName_) {
    if (reported_.insert(name).second)
      logWarning("fonts: font '{}' is {}; using '{}'", name, has(name) ? "unreadable" : "not in the font table",
                 fallbackName_);
    if (const Font* f = open(fallbackName_, size, bold)) return f;
  }
  if (reported_.insert("fallback:" + fallbackName_).second)
    logError("fonts: the fallback font '{}' cannot be opened; text is not laid out", fallbackName_);
  return nullptr;
}

}  // namespace engine
