#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/context/system.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT: SDL_ttf's own declaration
typedef struct hb_font_t hb_font_t;  // NOLINT: HarfBuzz's own declaration

namespace engine {

class Context;

// One glyph of a shaped text, in visual order.
struct ShapedGlyph {
  unsigned glyph = 0;  // index in the font
  int cluster = 0;     // first character of the cluster it belongs to
  float x = 0;         // pen position, from the text's start
  float advance = 0;
};

// One opened font face at one pixel size and style. A script is an ISO 15924
// tag ("Deva"); texts measured or drawn without one are not reordered, which
// only the complex scripts need.
class Font {
 public:
  Font(TTF_Font* font, std::string asset, std::string file, int pixelSize, bool bold);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The asset actually opened: the fallback's name after a fallback.
  const std::string& asset() const { return asset_; }
  int pixelSize() const { return pixelSize_; }
  bool bold() const { return bold_; }
  TTF_Font* native() const { return font_; }

  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // positive, below the baseline
  int lineSkip() const { return lineSkip_; }

  // Width of a shaped string in pixels, as it is drawn in that script.
  float measure(std::string_view utf8, std::string_view script = {}) const;
  float advance(char32_t cp) const;
  bool hasGlyph(char32_t cp) const;
  // The glyphs a text is drawn with in a script; clusters count characters
  // of text. Empty when the face cannot be read for shaping.
  std::vector<ShapedGlyph> shape(std::u32string_view text, std::string_view script) const;

 private:
  TTF_Font* font_;
  std::string asset_;
  std::string file_;
  mutable hb_font_t* shaper_ = nullptr;  // opened on the first shape()
  int pixelSize_;
  bool bold_;
  int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
  mutable std::unordered_map<char32_t, float> advances_;
};

// While it lives, SDL_ttf measures and draws with the font in a script; an
// empty script changes nothing.
class ScriptScope {
 public:
  ScriptScope(const Font& font, std::string_view script);
  ~ScriptScope();
  ScriptScope(const ScriptScope&) = delete;
  ScriptScope& operator=(const ScriptScope&) = delete;

 private:
  TTF_Font* font_ = nullptr;
};

// Fonts by asset name, from the font table "fonts.json" of the assets
// folder:
//   { "fallback": "DejaVu Sans",
//     "glyphFallbacks": ["Nanum Gothic"],
//     "fonts": { "DejaVu Sans": { "file": "/usr/share/.../DejaVuSans.ttf",
//                                 "bold": "/usr/share/.../DejaVuSans-Bold.ttf" } } }
// "file" and "bold" take a path or a list of paths (the first that exists
// wins); relative paths are read from the assets folder. A font without a
// bold file is emboldened by the rasteriser. Opened faces are cached per
// (asset, size, bold) for the life of the library.
//
// A name that is not in the table, or whose file cannot be opened, is logged
// once and served by the fallback font. A glyph that a label's font lacks is
// taken from the fallback font, else from the first of "glyphFallbacks" that
// has it (so a script no single font covers still shows its letters).
class FontLibrary : public System {
 public:
  // Reads assetsDir/fonts.json; an empty dir means no table (fallback only).
  explicit FontLibrary(std::string assetsDir);
  ~FontLibrary() override;

  // The context's library; one without a table is set up (and logged) when
  // the app has not added one.
  static FontLibrary& of(Context& ctx);

  // Never null unless even the fallback font cannot be opened (logged).
  const Font* get(std::string_view asset, float pixelSize, bool bold);
  const Font* fallback(float pixelSize, bool bold) { return get(fallbackName_, pixelSize, bold); }
  // The fonts to try, in order, for a glyph a label's font lacks: the
  // fallback font, then the glyph fallbacks that open.
  std::vector<const Font*> glyphFallbacks(float pixelSize, bool bold);
  bool has(std::string_view asset) const { return table_.count(std::string(asset)) != 0; }
  const std::string& fallbackName() const { return fallbackName_; }

 private:
  struct Entry {
    std::vector<std::string> regular;
    std::vector<std::string> bold;
  };
  void loadTable(const std::string& path);
  std::string resolve(const std::vector<std::string>& candidates) const;
  const Font* open(const std::string& asset, int size, bool bold);

  std::string assetsDir_;
  std::string fallbackName_ = "DejaVu Sans";
  std::vector<std::string> glyphFallbackNames_;
  std::map<std::string, Entry, std::less<>> table_;
  std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Font>> cache_;
  std::set<std::string, std::less<>> reported_;
  bool ttfReady_ = false;
};

}  // namespace engine
