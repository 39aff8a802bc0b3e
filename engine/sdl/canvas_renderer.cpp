/*
 * Draws the graphics and particles of the loaded scenes with SDL's 2D renderer, one frame for each
 * call of draw. draw gathers the items under enabled canvases, sorts them by canvas and passes
 * each to the method for its type; those methods turn rects into screen vertices and end in
 * submit, which sends triangles to SDL. Textures are made on first use and cached by name, size,
 * text or source picture. Text and pixel textures that are no longer used are dropped at the end
 * of draw. Engine screen space has y up and SDL has y down, so positions are flipped on the way.
 */
#include "engine/sdl/canvas_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/particles/particle_emitter.h"
#include "engine/services/advert_overlay.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/emoji.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/screen.h"
#include "engine/ui/sprite_library.h"

namespace engine {

namespace {

// A component to draw and the outermost enabled canvas on or above its object, which decides its
// order and camera.
struct DrawItem {
  Component* component;
  Canvas* canvas;
};

// Depth first, an object before its children, so later entries lie on top of earlier ones. An
// inactive object ends its whole branch. The first enabled canvas met serves everything below it;
// once it is set, nested canvases are not looked for and their sorting order has no effect here.
void collect(GameObject& g, Canvas* root, std::vector<DrawItem>& out) {
  if (!g.activeInHierarchy() || g.destroyPending()) return;
  if (!root)
    if (Canvas* c = g.getComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
  if (root)
    for (auto& c : g.components()) {
      if (!c->isActiveAndEnabled() || c->destroyPending()) continue;
      if (dynamic_cast<Graphic*>(c.get()) || dynamic_cast<ParticleEmitter*>(c.get())) out.push_back({c.get(), root});
    }
  for (auto& ch : g.children()) collect(*ch, root, out);
}

// Overlay canvases go above the others, whatever the sorting orders say.
int layer(const Canvas* c) { return c->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0; }

// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 and so 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

// How many calls of draw a text may go unused before evictText drops its texture.
constexpr int kTextKeepFrames = 120;
constexpr float kNamePixels = 24;

// Where a ray from c along angle a (radians) leaves the unit square.
Vec2 exitPoint(Vec2 c, float a) {
  Vec2 d{std::cos(a), std::sin(a)};
  // Each axis the ray moves along gives the distance to the side ahead, and the shortest one wins.
  // From the centre at 45 degrees both are 0.5 / 0.707 = 0.707, which leads to the corner (1, 1).
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  if (t > 1e8f) t = 0;
  // Rounding can put the point a little past a side, so it is pulled back.
  return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// A fan around c from angle start (degrees) over sweep degrees (negative:
// clockwise), with the square's corners inside the sweep as exact points.
std::vector<Vec2> radial(Vec2 c, float start, float sweep) {
  // 48 equal steps give 49 rays. Straight lines between their end points follow a side of the
  // square exactly but would cut off a corner, which is why the corners are added below.
  std::vector<float> angles;
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / steps);
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (Vec2 k : corners) {
    Vec2 d = k - c;
    // A fan centred on a corner has no direction towards that corner.
    if (d.sqrLength() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    // The same direction, moved into the sweep's range when it lies there.
    for (float turn = -720; turn <= 720; turn += 360) {
      float x = a + turn;
      // The corner's share of the sweep, counted only strictly between 0 and 1. With start 90 and
      // sweep 180 the bottom-left corner seen from the centre lies at -135; one turn on it is 225,
      // and (225 - 90) / 180 = 0.75 is inside. A zero sweep takes no corners.
      float u = sweep != 0 ? (x - start) / sweep : -1;
      if (u > 0 && u < 1) angles.push_back(x);
    }
  }
  // Sorted in the direction of the sweep, falling when it is clockwise, so that the outline does
  // not double back.
  std::sort(angles.begin(), angles.end(), [&](float x, float y) { return sweep >= 0 ? x < y : x > y; });
  // The centre comes first because submit joins each triangle to the first vertex.
  std::vector<Vec2> out{c};
  for (float a : angles) {
    Vec2 p = exitPoint(c, a * kDeg2Rad);
    // A corner that falls on one of the steps would otherwise appear twice.
    if ((p - out.back()).sqrLength() > 1e-10f) out.push_back(p);
  }
  return out;
}

}  // namespace

// The part of the unit square, y up, that a filled image shows, as an outline ready for a triangle
// fan. An amount of 0 or less gives no points, and submit then draws nothing.
std::vector<Vec2> fillShape(FillMethod method, int origin, bool clockwise, float amount) {
  float a = clamp01(amount);
  if (a <= 0) return {};
  // Wraps any integer into 0..3, as the arrays below need: -1 % 4 is -1, and adding 4 makes it 3.
  origin = ((origin % 4) + 4) % 4;
  auto box = [](float x0, float y0, float x1, float y1) { return std::vector<Vec2>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; };
  switch (method) {
    case FillMethod::Horizontal:
      // Even origins fill from the left, odd ones from the right: a = 0.25 with origin 1 covers x
      // from 0.75 to 1.
      return origin % 2 == 0 ? box(0, 0, a, 1) : box(1 - a, 0, 1, 1);
    case FillMethod::Vertical:
      return origin % 2 == 0 ? box(0, 0, 1, a) : box(0, 1 - a, 1, 1);
    case FillMethod::Radial90: {
      // Corners bottom-left, top-left, top-right, bottom-right; the quarter
      // between the corner's two edges, counter-clockwise from lo.
      const Vec2 c[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      const float lo[4] = {0, -90, 180, 90};
      // Clockwise starts at the quarter's other edge and sweeps back. For the bottom-left corner
      // with a = 0.5, counter-clockwise covers 0 to 45 degrees and clockwise covers 90 down to 45.
      return clockwise ? radial(c[origin], lo[origin] + 90, -90 * a) : radial(c[origin], lo[origin], 90 * a);
    }
    case FillMethod::Radial180: {
      // Edges bottom, left, top, right.
      const Vec2 c[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      const float lo[4] = {0, -90, 180, 90};
      // From the middle of an edge, half a turn covers the whole square. Bottom edge, clockwise, a
      // = 0.5: the sweep runs from 180 down to 90 degrees, which is the left half.
      return clockwise ? radial(c[origin], lo[origin] + 180, -180 * a) : radial(c[origin], lo[origin], 180 * a);
    }
    case FillMethod::Radial360: {
      // Starting at the bottom, right, top or left.
      const float start[4] = {-90, 0, 90, 180};
      // A full turn covers the whole square, which four points describe without a fan.
      if (a >= 1) return box(0, 0, 1, 1);
      return radial({0.5f, 0.5f}, start[origin], clockwise ? -360 * a : 360 * a);
    }
  }
  return box(0, 0, 1, 1);
}

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, Context& ctx) : renderer_(renderer), ctx_(&ctx) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A soft round dot for particles.
  const int n = 32;
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32)) {
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres mapped to -1..1 across the texture: x = 0 gives 0.5 / 32 * 2 - 1, about
        // -0.97.
        float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        Uint8* p = px + y * s->pitch + x * 4;
        // White, so that the particle's colour in the vertices becomes the colour seen.
        p[0] = p[1] = p[2] = 255;
        // Opaque out to two thirds of the radius, then fading to nothing at the rim.
        p[3] = channel(std::clamp((1 - d) * 3, 0.0f, 1.0f));
      }
    dot_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
  }
  // A ring with a dark rim, for the fingers the window holds: seen on light
  // and dark ground alike.
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * n, 2 * n, 32, SDL_PIXELFORMAT_RGBA32)) {
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < 2 * n; ++y)
      for (int x = 0; x < 2 * n; ++x) {
        // This texture is 2 * n wide, so dividing by n already spans 0..2 and needs no doubling.
        float dx = (static_cast<float>(x) + 0.5f) / n - 1, dy = (static_cast<float>(y) + 0.5f) / n - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        Uint8* p = px + y * s->pitch + x * 4;
        // From the centre outwards: clear up to 0.6, dark to 0.7, white to 0.86, dark to 0.96,
        // then clear again.
        bool white = d > 0.7f && d <= 0.86f, rim = (d > 0.6f && d <= 0.7f) || (d > 0.86f && d <= 0.96f);
        p[0] = p[1] = p[2] = white ? 255 : 20;
        p[3] = white ? 240 : rim ? 160 : 0;
      }
    ring_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (ring_) SDL_SetTextureBlendMode(ring_, SDL_BLENDMODE_BLEND);
  }
}

// The caches also hold null for entries that failed, hence the checks. The textures belong to
// renderer_, so it must still exist when this runs.
CanvasRenderer::~CanvasRenderer() {
  if (dot_) SDL_DestroyTexture(dot_);
  if (ring_) SDL_DestroyTexture(ring_);
  for (auto& [name, t] : pictures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [key, t] : emojis_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [key, t] : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [key, u] : uploaded_)
    if (u.texture) SDL_DestroyTexture(u.texture);
}

void CanvasRenderer::draw() {
  // The clock of the text cache: text() stamps its entries with it and evictText compares against
  // it.
  ++frame_;
  stats_ = {};
  SDL_SetRenderDrawColor(renderer_, channel(background.r), channel(background.g), channel(background.b), 255);
  SDL_FRect all{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  SDL_RenderFillRectF(renderer_, &all);

  std::vector<DrawItem> items;
  for (auto& s : ctx_->scenes()) {
    if (s->isUnloading()) continue;
    for (auto& r : s->roots()) collect(*r, nullptr, items);
  }
  // Stable, so that items with equal layer and order keep the tree order from collect, on which
  // overlap within a canvas depends.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (layer(a.canvas) != layer(b.canvas)) return layer(a.canvas) < layer(b.canvas);
    return a.canvas->sortingOrder() < b.canvas->sortingOrder();
  });
  for (const DrawItem& it : items) {
    const Camera* cam = it.canvas->eventCamera();
    // The first matching type decides. collect takes in any Graphic, and one that is none of these
    // kinds draws nothing.
    if (auto* image = dynamic_cast<Image*>(it.component))
      drawImage(*image, cam);
    else if (auto* raw = dynamic_cast<RawImage*>(it.component))
      drawRawImage(*raw, cam);
    else if (auto* label = dynamic_cast<Label*>(it.component))
      drawLabel(*label, cam);
    else if (auto* emitter = dynamic_cast<ParticleEmitter*>(it.component))
      drawParticles(*emitter, cam);
  }
  // Drawn after the sorted items, so the marks lie above every canvas and the advert above the
  // marks.
  drawFingerMarks();
  if (advert && advert->state().visible) drawAdvert();
  // Eviction waits until here because the draw methods above use pointers into these caches.
  evictText();
  evictPixels();
}

Rect CanvasRenderer::advertCloseBox() {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // In y-up screen space, so this is the top right corner with a gap of 40 to both edges: a width
  // of 1080 gives x from 900 to 1040.
  return {w - 180, h - 180, 140, 140};
}

void CanvasRenderer::drawFingerMarks() {
  if (!ring_) return;
  const float half = 44;
  float h = static_cast<float>(Screen::height());
  for (Vec2 p : fingerMarks) {
    float x = p.x, y = h - p.y;
    submit({{x - half, y - half, 0, 0}, {x + half, y - half, 1, 0}, {x + half, y + half, 1, 1}, {x - half, y + half, 0, 1}},
           ring_, {1, 1, 1, 1});
  }
}

void CanvasRenderer::fillScreenRect(Rect r, Color c) {
  float h = static_cast<float>(Screen::height());
  // r.y is the bottom edge, so SDL's top edge is h - (y + height). With h = 1000, a rect at y =
  // 100 and 50 high runs from 850 to 900.
  float x0 = r.x, x1 = r.x + r.width, y0 = h - (r.y + r.height), y1 = h - r.y;
  submit({{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}}, nullptr, c);
}

// centre is in y-up screen pixels, and the text is drawn at the texture's own size, without a
// transform.
void CanvasRenderer::drawText(const std::string& utf8, float pixels, Vec2 centre, Color c) {
  const Font* font = FontLibrary::of(*ctx_).fallback(pixels, false);
  if (!font || utf8.empty()) return;
  const TextTexture* tt = text(font, utf8);
  if (!tt) return;
  float w = static_cast<float>(tt->width), hh = static_cast<float>(tt->height);
  float x0 = centre.x - w * 0.5f, y0 = static_cast<float>(Screen::height()) - centre.y - hh * 0.5f;
  submit({{x0, y0, 0, 0}, {x0 + w, y0, 1, 0}, {x0 + w, y0 + hh, 1, 1}, {x0, y0 + hh, 0, 1}}, tt->texture, c);
}

// The desktop's stand-in advert: the screen dimmed, who shows it, the time
// left and a close button.
void CanvasRenderer::drawAdvert() {
  const AdvertOverlay::State& st = advert->state();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  fillScreenRect({0, 0, w, h}, {0.02f, 0.02f, 0.05f, 0.92f});
  drawText("Advert", 72, {w * 0.5f, h * 0.6f}, Color::white());
  drawText(st.network, 40, {w * 0.5f, h * 0.53f}, {0.8f, 0.8f, 0.9f, 1});
  // Rounded up, so 0.2 seconds left still reads 1, and time that has run out reads 0.
  drawText(fmt::format("{:.0f} s", std::ceil(std::max(0.0, st.secondsLeft))), 56, {w * 0.5f, h * 0.45f}, Color::white());
  if (st.totalSeconds > 0) {
    // The share that has passed: 3 of 10 seconds left fills 0.7 of the bar.
    float share = static_cast<float>(clamp01(static_cast<float>(1 - st.secondsLeft / st.totalSeconds)));
    fillScreenRect({w * 0.15f, h * 0.38f, w * 0.7f, 16}, {0.3f, 0.3f, 0.35f, 1});
    fillScreenRect({w * 0.15f, h * 0.38f, w * 0.7f * share, 16}, {0.95f, 0.75f, 0.2f, 1});
  }
  Rect close = advertCloseBox();
  fillScreenRect(close, {0.3f, 0.3f, 0.35f, 1});
  drawText("X", 64, close.center(), Color::white());
}

// Goes from local to world space, through the camera to the screen, then flips y for SDL. Callers
// convert each corner by itself, so quads follow the object's rotation and scale.
Vec2 CanvasRenderer::toScreen(const Transform& t, Vec2 local, const Camera* cam) const {
  Vec2 s = rect_utility::worldToScreenPoint(cam, t.transformPoint(Vec3(local)));
  return {s.x, static_cast<float>(Screen::height()) - s.y};
}

// Draws the vertices as triangles that all share vertex 0, in one colour; the outline must suit
// such a fan. n vertices give n - 2 triangles, so a quad becomes (0, 1, 2) and (0, 2, 3). Without
// a texture the shape is plain colour.
void CanvasRenderer::submit(const std::vector<Vertex>& fan, SDL_Texture* tex, Color c) {
  if (fan.size() < 3) return;
  SDL_Color col{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  std::vector<SDL_Vertex> v;
  v.reserve(fan.size());
  for (const Vertex& p : fan) v.push_back({{p.x, p.y}, col, {p.u, p.v}});
  std::vector<int> idx;
  idx.reserve((fan.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Each point of the unit square is mapped into r for its position and into uv for its texture
// coordinate. A partly filled image therefore shows the matching part of its picture instead of a
// squeezed whole.
void CanvasRenderer::fillPolygon(const Transform& t, Rect r, const std::vector<Vec2>& unit, SDL_Texture* tex, Rect uv,
                                 Color c, const Camera* cam) {
  std::vector<Vertex> fan;
  fan.reserve(unit.size());
  for (Vec2 p : unit) {
    Vec2 s = toScreen(t, {r.x + p.x * r.width, r.y + p.y * r.height}, cam);
    // Textures run top-down; the unit square runs bottom-up.
    fan.push_back({s.x, s.y, uv.x + p.x * uv.width, 1 - (uv.y + p.y * uv.height)});
  }
  submit(fan, tex, c);
}

void CanvasRenderer::drawImage(Image& image, const Camera* cam) {
  Color c = image.color();
  if (c.a <= 0) return;
  const Transform& t = image.transform();
  Rect r = t.rect();
  const std::string& name = image.sprite();
  std::string_view emoji = Emoji::of(name);
  SDL_Texture* tex = image.hasSprite() && emoji.empty() ? picture(name) : nullptr;
  // An emoji is drawn at the size it shows, once its place is known.
  bool drawable = tex || (!emoji.empty() && SpriteLibrary::exists(name));
  if (drawable && image.preserveAspect()) {
    Vec2 n = image.nativeSize();
    if (n.x > 0 && n.y > 0 && r.width > 0 && r.height > 0) {
      // The largest scale at which the whole picture fits, centred afterwards. A 100 x 50 sprite
      // in a 200 x 200 rect gets k = 2, becomes 200 x 100 and starts 50 above the bottom.
      float k = std::min(r.width / n.x, r.height / n.y);
      Vec2 size = n * k;
      r = {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
    }
  }
  if (drawable && !emoji.empty()) tex = emojiPicture(name, emoji, t, r, cam);
  std::vector<Vec2> shape = image.type() == ImageType::Filled
                                ? fillShape(image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount())
                                : std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  fillPolygon(t, r, shape, tex, {0, 0, 1, 1}, c, cam);
  ++stats_.images;
  // A sprite was named but gave no texture: the coloured shape stays and the object's name is
  // written over it. An image without a sprite is meant to be plain and does not count.
  if (image.hasSprite() && !tex) {
    ++stats_.placeholders;
    drawName(image.gameObject().name(), t, r, c, cam);
  }
}

void CanvasRenderer::drawRawImage(RawImage& raw, const Camera* cam) {
  Color c = raw.color();
  if (c.a <= 0) return;
  const Transform& t = raw.transform();
  // Live pixels win over a texture name; with neither, the rect is plain colour.
  SDL_Texture* tex = raw.pixels() ? pixelTexture(raw.pixels()) : raw.texture().empty() ? nullptr : picture(raw.texture());
  Rect uv = raw.uvRect();
  Rect r = t.rect();
  if (!tex || (uv.x >= 0 && uv.y >= 0 && uv.x + uv.width <= 1 && uv.y + uv.height <= 1)) {
    fillPolygon(t, r, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tex, uv, c, cam);
  } else if (uv.width > 0 && uv.height > 0) {
    // The renderer takes texture coordinates inside 0..1 only, so a texture
    // that repeats (a scrolled sea) is drawn one whole copy at a time.
    int across = static_cast<int>(std::ceil(uv.x + uv.width) - std::floor(uv.x));
    int down = static_cast<int>(std::ceil(uv.y + uv.height) - std::floor(uv.y));
    for (int i = 0; i < across; ++i)
      for (int j = 0; j < down; ++j) {
        // Copy (i, j) starts at u0, v0, and ua..ub is the part of it inside the window. With uv.x
        // = 0.75 and width 1 there are two copies across: 0.75..1 fills the left quarter of the
        // rect and 1..1.75 the rest.
        float u0 = std::floor(uv.x) + static_cast<float>(i), v0 = std::floor(uv.y) + static_cast<float>(j);
        float ua = std::max(u0, uv.x), ub = std::min(u0 + 1, uv.x + uv.width);
        float va = std::max(v0, uv.y), vb = std::min(v0 + 1, uv.y + uv.height);
        if (ub <= ua || vb <= va) continue;
        Rect part{r.x + (ua - uv.x) / uv.width * r.width, r.y + (va - uv.y) / uv.height * r.height,
                  (ub - ua) / uv.width * r.width, (vb - va) / uv.height * r.height};
        // Taking u0 and v0 off again brings the coordinates of each part back into 0..1.
        fillPolygon(t, part, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tex, {ua - u0, va - v0, ub - ua, vb - va}, c, cam);
      }
  }
  ++stats_.rawImages;
  if (!raw.pixels() && !raw.texture().empty() && !tex) {
    ++stats_.placeholders;
    drawName(raw.gameObject().name(), t, r, c, cam);
  }
}

void CanvasRenderer::drawName(const std::string& name, const Transform& t, Rect r, Color under, const Camera* cam) {
  const Font* font = FontLibrary::of(*ctx_).fallback(kNamePixels, false);
  if (!font || name.empty()) return;
  const TextTexture* tt = text(font, name);
  if (!tt) return;
  // Only the centre goes through the transform, so the name stays upright and at its own size
  // however the object is turned or scaled.
  Vec2 centre = toScreen(t, r.center(), cam);
  // Weighted by how bright each channel looks: pure green gives 0.59 and dark ink, pure red gives
  // 0.3 and light ink.
  float luminance = 0.3f * under.r + 0.59f * under.g + 0.11f * under.b;
  Color ink = luminance > 0.5f ? Color{0, 0, 0, 0.8f} : Color{1, 1, 1, 0.9f};
  float w = static_cast<float>(tt->width), h = static_cast<float>(tt->height);
  float x0 = centre.x - w * 0.5f, y0 = centre.y - h * 0.5f;
  submit({{x0, y0, 0, 0}, {x0 + w, y0, 1, 0}, {x0 + w, y0 + h, 1, 1}, {x0, y0 + h, 0, 1}}, tt->texture, ink);
}

void CanvasRenderer::drawLabel(Label& label, const Camera* cam) {
  if (label.color().a <= 0) return;
  const Transform& t = label.transform();
  const TextLayout& layout = label.layout();
  for (const GlyphRun& run : layout.runs) {
    if (run.text.empty() || !run.font || run.color.a <= 0) continue;
    const TextTexture* tt = text(run.font, run.text, run.script);
    if (!tt) continue;
    // The picture's top edge is the ascent above the baseline.
    float x0 = run.origin.x, x1 = x0 + static_cast<float>(tt->width);
    // Local y points up. With the baseline at 0, an ascent of 20 and a picture 26 high, the top is
    // 20 and the bottom -6, which leaves room below the baseline.
    float top = run.origin.y + static_cast<float>(run.font->ascent());
    float bottom = top - static_cast<float>(tt->height);
    Vec2 a = toScreen(t, {x0, top}, cam), b = toScreen(t, {x1, top}, cam);
    Vec2 c = toScreen(t, {x1, bottom}, cam), d = toScreen(t, {x0, bottom}, cam);
    submit({{a.x, a.y, 0, 0}, {b.x, b.y, 1, 0}, {c.x, c.y, 1, 1}, {d.x, d.y, 0, 1}}, tt->texture, run.color);
    ++stats_.glyphRuns;
    if (run.underline) {
      // Under the baseline, as thick as the font size asks, the run's width.
      float thick = std::max(1.0f, static_cast<float>(run.fontSize) / 16.0f);
      // The line starts one thickness below the baseline: font size 32 gives a thickness of 2, so
      // it runs from 2 to 4 below.
      float u0 = run.origin.y - thick, u1 = u0 - thick;
      float ux1 = run.rect.x + run.rect.width;
      Vec2 p = toScreen(t, {run.rect.x, u0}, cam), q = toScreen(t, {ux1, u0}, cam);
      Vec2 r = toScreen(t, {ux1, u1}, cam), s = toScreen(t, {run.rect.x, u1}, cam);
      submit({{p.x, p.y, 0, 0}, {q.x, q.y, 1, 0}, {r.x, r.y, 1, 1}, {s.x, s.y, 0, 1}}, nullptr, run.color);
      ++stats_.underlines;
    }
  }
  // Drawn after all the runs, so inline sprites lie over the text and its underlines.
  for (const SpriteBox& box : layout.sprites) {
    if (box.color.a <= 0) continue;
    std::string name = label.spriteName(box.sprite);
    if (name.empty()) continue;
    std::string_view emoji = Emoji::of(name);
    SDL_Texture* tex = nullptr;
    if (emoji.empty())
      tex = picture(name);
    else if (SpriteLibrary::exists(name))
      tex = emojiPicture(name, emoji, t, box.rect, cam);
    // A sprite without a texture leaves its place in the text empty; no name is written here.
    if (!tex) continue;
    fillPolygon(t, box.rect, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tex, {0, 0, 1, 1}, box.color, cam);
    ++stats_.inlineSprites;
  }
}

void CanvasRenderer::drawParticles(ParticleEmitter& emitter, const Camera* cam) {
  // Particle sizes are canvas units: scale them as the canvas is scaled.
  const Transform& t = emitter.transform();
  // Climbs to the topmost ancestor, whose x scale stands for the canvas scale. An emitter without
  // a parent gets 1.
  Transform* root = t.parent();
  while (root && root->parent()) root = root->parent();
  float k = root ? std::fabs(root->lossyScale().x) : 1;
  if (cam) {
    // With a camera the scale is the screen distance between two world points one unit apart. If
    // that is 10 pixels, a particle of size 4 is drawn 40 wide. The value is taken once, at the
    // world origin, and used for every particle.
    Vec2 a = rect_utility::worldToScreenPoint(cam, {0, 0, 0});
    Vec2 b = rect_utility::worldToScreenPoint(cam, {1, 0, 0});
    k = Vec2::distance(a, b);
  }
  float h = static_cast<float>(Screen::height());
  for (const Particle& p : emitter.particles()) {
    if (p.color.a <= 0 || p.size <= 0) continue;
    Vec2 s = rect_utility::worldToScreenPoint(cam, Vec3(emitter.canvasPosition(p)));
    float half = p.size * k * 0.5f;
    float x = s.x, y = h - s.y;
    submit({{x - half, y - half, 0, 0}, {x + half, y - half, 1, 0}, {x + half, y + half, 1, 1}, {x - half, y + half, 0, 1}},
           dot_, p.color);
    ++stats_.particles;
  }
}

SDL_Texture* CanvasRenderer::picture(const std::string& name) {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  // exists() checks the name stays inside the sprite folder and logs a miss once.
  if (SpriteLibrary::exists(name)) {
    std::filesystem::path file = SpriteLibrary::root() / "sprites" / (name + ".png");
    tex = IMG_LoadTexture(renderer_, file.string().c_str());
    if (!tex)
      logWarning("sprite '{}' could not be read: {}", name, SDL_GetError());
    else
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  // A null is stored too, so a missing or broken file is tried once and not every frame.
  pictures_.emplace(name, tex);
  return tex;
}

SDL_Texture* CanvasRenderer::emojiPicture(const std::string& name, std::string_view emoji, const Transform& t, Rect r,
                                          const Camera* cam) {
  // The longer side on screen, in steps of 16 pixels up to the font's own
  // size; the renderer scales the rest smoothly.
  Vec2 a = toScreen(t, {r.x, r.y}, cam);
  // Measured between screen points, so canvas scale, camera and rotation are all counted in.
  float shown = std::max(Vec2::distance(a, toScreen(t, {r.x + r.width, r.y}, cam)),
                         Vec2::distance(a, toScreen(t, {r.x, r.y + r.height}, cam)));
  int native = static_cast<int>(SpriteLibrary::size(name).x);
  // With a native size of 100, 33 pixels shown gives 48, and 100 shown gives 112, cut to 100. The
  // steps keep an emoji that grows or shrinks from adding a texture for every pixel. The inner max
  // keeps the upper bound from falling below 16, which std::clamp requires.
  int pixels = std::clamp(static_cast<int>(std::ceil(shown / 16)) * 16, 16, std::max(16, native));
  auto key = std::make_pair(name, pixels);
  auto it = emojis_.find(key);
  if (it != emojis_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (const EmojiPicture* pic = Emoji::picture(emoji, pixels)) {
    tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pic->width, pic->height);
    if (tex) {
      SDL_UpdateTexture(tex, nullptr, pic->rgba.data(), pic->width * 4);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    } else {
      logWarning("sprite '{}' could not be made a texture: {}", name, SDL_GetError());
    }
  }
  // Kept even when null, so a picture that cannot be made is not tried again at this size.
  emojis_.emplace(std::move(key), tex);
  return tex;
}

SDL_Texture* CanvasRenderer::pixelTexture(const std::shared_ptr<const PixelTexture>& p) {
  // SDL_UpdateTexture reads height rows of width * 4 bytes and cannot know the buffer's length, so
  // the size must match exactly. The factors are widened first so that the product does not
  // overflow an int.
  if (p->width <= 0 || p->height <= 0 || p->rgba.size() != static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height) * 4)
    return nullptr;
  // A new address gets an empty entry here, whose source counts as expired, so it takes the
  // creation path below.
  Uploaded& u = uploaded_[p.get()];
  // A live source at this address is this one; a dead one left its address
  // to a new picture.
  if (u.source.expired() || u.width != p->width || u.height != p->height) {
    // Freed before the entry is reset, which would lose the pointer.
    if (u.texture) SDL_DestroyTexture(u.texture);
    u = {};
    u.source = p;
    u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, p->width, p->height);
    if (!u.texture) {
      logWarning("could not make a {}x{} texture: {}", p->width, p->height, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    u.width = p->width;
    u.height = p->height;
    u.version = p->version + 1;  // never equal: upload now
  }
  // The version alone triggers an upload: pixels changed without a new version do not show.
  if (u.texture && u.version != p->version) {
    SDL_UpdateTexture(u.texture, nullptr, p->rgba.data(), p->width * 4);
    u.version = p->version;
  }
  return u.texture;
}

// The cache does not keep its sources alive, so an entry whose picture has died is found here and
// its texture freed.
void CanvasRenderer::evictPixels() {
  for (auto it = uploaded_.begin(); it != uploaded_.end();) {
    if (it->second.source.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = uploaded_.erase(it);
    } else {
      ++it;
    }
  }
}

const CanvasRenderer::TextTexture* CanvasRenderer::text(const Font* font, const std::string& utf8,
                                                        std::string_view script) {
  // The key is the font's address, the script and the text. The newline keeps script and text
  // apart, so 'a' with 'bc' differs from 'ab' with 'c'.
  std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(font));
  key += script;
  key += '\n';
  key += utf8;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextTexture tt;
    // Drawn white; the vertex colour tints it.
    SDL_Surface* s = nullptr;
    {
      ScriptScope shaping(*font, script);
      s = TTF_RenderUTF8_Blended(font->native(), utf8.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (s) {
      tt.texture = SDL_CreateTextureFromSurface(renderer_, s);
      tt.width = s->w;
      tt.height = s->h;
      SDL_FreeSurface(s);
      if (tt.texture) SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
    }
    // Kept as a miss, so that it is reported once and not tried every frame.
    if (!tt.texture) logWarning("could not draw the text '{}' with {}: {}", utf8, font->asset(), SDL_GetError());
    it = texts_.emplace(std::move(key), tt).first;
  }
  // Misses are stamped as well, so a text that failed stays known as long as it is asked for.
  it->second.lastUsed = frame_;
  // The pointer leads into texts_: use it within the frame and do not keep it past evictText.
  return it->second.texture ? &it->second : nullptr;
}

void CanvasRenderer::evictText() {
  // Scans on every 60th frame only. With a limit of 120, an unused text goes between 121 and 180
  // frames after its last use.
  if (frame_ % 60 != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
