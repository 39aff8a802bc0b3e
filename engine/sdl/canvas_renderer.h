#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/pixel_texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class Context;
class Font;
class Label;
class ParticleEmitter;
class RawImage;
class AdvertOverlay;

// Draws every canvas of a context onto an SDL renderer whose drawing area is
// the logical screen (Screen::width() x Screen::height(), y down as SDL has
// it). Canvases are drawn in the pointer system's order (camera canvases,
// then overlay ones, by sorting order), each tree depth first in sibling
// order, so what is drawn on top is what catches the pointer.
//
// Images draw their sprite picture (<sprite root>/sprites/<name>.png, or
// an "emoji:" sprite's picture at the size it shows); a named sprite that is
// missing draws a flat rectangle in the image's colour
// with the object's name on it, so a scene without art stays readable.
class CanvasRenderer {
 public:
  CanvasRenderer(SDL_Renderer* renderer, Context& ctx);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Colour of the logical screen behind everything.
  Color background{0.12f, 0.14f, 0.18f, 1};
  // The desktop advert, drawn over everything while it shows (may be null).
  std::shared_ptr<AdvertOverlay> advert;
  // Where the advert's close button is, in logical pixels (y up).
  static Rect advertCloseBox();
  // Fingers the window holds for the player (pinned ones), drawn over
  // everything as rings; logical pixels, y up.
  std::vector<Vec2> fingerMarks;

  // Clears the logical screen and draws all canvases.
  void draw();

  // Counts of the last draw, for tests and the frame statistics.
  struct Stats {
    int images = 0;
    int placeholders = 0;
    int rawImages = 0;
    int glyphRuns = 0;
    int underlines = 0;
    int inlineSprites = 0;
    int particles = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Vertex {
    float x, y;  // logical screen, y down
    float u, v;
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  void drawImage(Image& image, const Camera* cam);
  void drawRawImage(RawImage& raw, const Camera* cam);
  void drawLabel(Label& label, const Camera* cam);
  void drawParticles(ParticleEmitter& emitter, const Camera* cam);
  void drawAdvert();
  void drawFingerMarks();
  void fillScreenRect(Rect logicalYUp, Color c);
  void drawText(const std::string& utf8, float pixels, Vec2 centreYUp, Color c);
  void drawName(const std::string& name, const Transform& t, Rect r, Color under, const Camera* cam);
  // A polygon given in the rectangle's unit square (0..1 both ways, y up),
  // as a fan around its first point.
  void fillPolygon(const Transform& t, Rect r, const std::vector<Vec2>& unit, SDL_Texture* tex, Rect uv, Color c,
                   const Camera* cam);
  void submit(const std::vector<Vertex>& fan, SDL_Texture* tex, Color c);
  Vec2 toScreen(const Transform& t, Vec2 local, const Camera* cam) const;

  SDL_Texture* picture(const std::string& name);
  SDL_Texture* emojiPicture(const std::string& name, std::string_view emoji, const Transform& t, Rect r,
                            const Camera* cam);
  // The texture of run-time pixels, uploaded again when their version moved.
  SDL_Texture* pixelTexture(const std::shared_ptr<const PixelTexture>& p);
  // A text drawn in one font, shaped in a complex script when one is given.
  const TextTexture* text(const Font* font, const std::string& utf8, std::string_view script = {});
  void evictText();
  void evictPixels();

  SDL_Renderer* renderer_;
  Context* ctx_;
  SDL_Texture* dot_ = nullptr;
  SDL_Texture* ring_ = nullptr;
  std::unordered_map<std::string, SDL_Texture*> pictures_;  // null: missing
  std::map<std::pair<std::string, int>, SDL_Texture*> emojis_;  // by sprite and pixels
  std::unordered_map<std::string, TextTexture> texts_;
  struct Uploaded {
    std::weak_ptr<const PixelTexture> source;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t version = 0;
  };
  std::unordered_map<const PixelTexture*, Uploaded> uploaded_;
  std::uint64_t frame_ = 0;
  Stats stats_;
};

// The shown part of a filled image in its unit square, as a fan around the
// first point; empty when nothing shows. Exposed for tests.
std::vector<Vec2> fillShape(FillMethod method, int origin, bool clockwise, float amount);

}  // namespace engine
