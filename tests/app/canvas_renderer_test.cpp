// What the canvas renderer puts on the logical screen, read back from a
// software renderer in the test process.
#include "engine/sdl/canvas_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_run.h"
#include "engine/context/context.h"
#include "engine/particles/particle_emitter.h"
#include "engine/services/advert_overlay.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite_library.h"
#include "support/source_dirs.h"

namespace engine::test {
namespace {

// --- fill shapes --------------------------------------------------------------

float area(const std::vector<Vec2>& p) {
  // Shoelace sum over the closed outline; the modulo joins the last point to the first. For a
  // strip 0.3 wide and 1 high the terms are 0, 0.3, 0.3 and 0, so half the sum is 0.3. The
  // absolute value makes the winding irrelevant, and an empty outline gives 0.
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) * 0.5f;
}

// Reads the points as a triangle fan around p[0] and asks whether q lies in one of its triangles.
// Fewer than three points hold nothing.
bool inFan(const std::vector<Vec2>& p, Vec2 q) {
  auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    // In a collapsed triangle all three cross products are zero for a q on its line, even far
    // beyond its ends, which would count as a hit below.
    if (std::fabs(cross(p[0], p[i], p[i + 1])) < 1e-6f) continue;  // no area
    float d1 = cross(p[0], p[i], q), d2 = cross(p[i], p[i + 1], q), d3 = cross(p[i + 1], p[0], q);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    // Signs that do not conflict put q on the same side of all three edges, whichever way the
    // triangle winds. Zeros are allowed, so a point on an edge counts as inside.
    if (!(neg && pos)) return true;
  }
  return false;
}

// Points and area are in a unit square with y up, so a full fill has area 1. The outside point may
// lie beyond the square, as it must when the whole square is shown.
struct FillCase {
  const char* name;
  FillMethod method;
  // What the number means depends on the method: 0 is the left for Horizontal but the bottom for
  // Radial360.
  int origin;
  bool clockwise;
  float amount;
  float area;
  Vec2 inside, outside;
};

class FillShapeTest : public testing::TestWithParam<FillCase> {};

// The area alone would accept a fill from the wrong side, and the two points alone would accept
// one of the wrong size, so both are checked.
TEST_P(FillShapeTest, CoversTheShownShare) {
  const FillCase& c = GetParam();
  auto shape = fillShape(c.method, c.origin, c.clockwise, c.amount);
  EXPECT_NEAR(area(shape), c.area, 1e-3);
  EXPECT_TRUE(inFan(shape, c.inside));
  EXPECT_FALSE(inFan(shape, c.outside));
}

// Going clockwise from the bottom, a quarter turn sweeps towards the left side.
// Radial360ClockwiseFromBottom therefore shows (0.2, 0.2) and not (0.8, 0.2), and the
// anticlockwise case swaps the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillShapeTest,
    testing::Values(FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
                    FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
                    FillCase{"VerticalFromTop", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
                    FillCase{"Radial360ClockwiseFromBottom", FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
                    FillCase{"Radial360AnticlockwiseFromBottom", FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
                    FillCase{"Radial360ThreeQuarters", FillMethod::Radial360, 2, true, 0.75f, 0.75f, {0.2f, 0.2f}, {0.2f, 0.8f}},
                    FillCase{"Radial360Full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {0.9f, 0.9f}, {1.5f, 0.5f}},
                    FillCase{"Radial90HalfFromBottomLeft", FillMethod::Radial90, 0, false, 0.5f, 0.5f, {0.9f, 0.2f}, {0.2f, 0.9f}},
                    FillCase{"Radial180HalfFromBottom", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}}),
    [](const testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

// An amount of zero must give no points at all, not a shape without area.
TEST(FillShapeEmpty, NothingShowsAtZero) { EXPECT_TRUE(fillShape(FillMethod::Radial360, 0, true, 0).empty()); }

// --- drawing ------------------------------------------------------------------

class RendererTest : public testing::Test {
 protected:
  // The software renderer draws straight into the surface's memory, where pixel() reads it. The
  // surface has the logical screen's 1080x1920 size, so one logical unit is one pixel. Sprites are
  // looked up in the temporary folder that writeSprite() fills.
  RendererTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ctx.addSystem<FontLibrary>(tw_test::sourceAssetsDir().string());
    SpriteLibrary::setRoot(tmp.path());
  }
  // The canvas renderer was built on the SDL renderer, so it goes first. Left to member
  // destruction, it would outlive the SDL renderer, because members are destroyed after this body
  // has run.
  ~RendererTest() override {
    draw.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  GameObject& canvas(const std::string& name, int order = 0) {
    GameObject& g = ctx.createObject(name);
    g.addComponent<Canvas>().setSortingOrder(order);
    return g;
  }
  // The centre is measured from the middle of the canvas: {0, 0} lands on logical (540, 960), and
  // {200, 400} on (740, 1360).
  Image& box(GameObject& parent, Vec2 centre, Vec2 size, Color c) {
    GameObject& g = ctx.createObject("Box", &parent);
    g.transform().setSizeDelta(size);
    g.transform().setAnchoredPosition(centre);
    Image& im = g.addComponent<Image>();
    im.setColor(c);
    return im;
  }
  // Draws a frame and returns the pixel at a logical point (y up).
  SDL_Color frameAt(float x, float y) {
    render();
    return pixel(x, y);
  }
  // Steps the context by one frame before drawing. The canvas renderer is made on the first call,
  // so draw is null until then, and a test that sets something on it has to render once
  // beforehand.
  void render() {
    ctx.step(1.0f / 60);
    if (!draw) draw = std::make_unique<CanvasRenderer>(renderer, ctx);
    draw->draw();
  }
  SDL_Color pixel(float x, float y) const {
    // Logical y runs upwards and surface rows run downwards, so y 0 is row 1919 and y 1919 is row
    // 0. There is no range check: x must stay below 1080 and y below 1920, and neither may be
    // negative.
    int px = static_cast<int>(x), py = 1919 - static_cast<int>(y);
    const auto* p = static_cast<const Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void writeSprite(const std::string& name) {
    // Red on the left half, blue on the right.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 16; ++x) {
        // Rows are stepped by the pitch, which may be larger than 16 * 4 bytes.
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = x < 8 ? 255 : 0;
        p[1] = 0;
        p[2] = x < 8 ? 0 : 255;
        p[3] = 255;
      }
    std::filesystem::create_directories(tmp.path() / "sprites");
    IMG_SavePNG(s, (tmp.path() / "sprites" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }

  // Declared before the context, so the folder is removed after the context has been destroyed.
  tanglewit::test::TempFolder tmp;
  Context ctx;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<CanvasRenderer> draw;
};

// Allows each channel to be off by 3, for rounding in blending and scaling. Alpha is not compared.
MATCHER_P3(IsRgb, r, g, b, "") { return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3; }

TEST_F(RendererTest, HigherSortingOrderIsOnTopWhateverTheTreeOrder) {
  // The canvas that belongs on top is created first, so drawing in creation order would leave the
  // green box over it and fail.
  box(canvas("Top", 1), {0, 0}, {200, 200}, {1, 0, 0, 1});
  box(canvas("Bottom", 0), {0, 0}, {200, 200}, {0, 1, 0, 1});
  EXPECT_THAT(frameAt(540, 960), IsRgb(255, 0, 0));
}

TEST_F(RendererTest, HiddenSwitchedOffAndClearThingsAreNotDrawn) {
  GameObject& c = canvas("Canvas");
  // The three boxes are each invisible for a different reason: an inactive object, a disabled
  // component and a colour with zero alpha.
  Image& a = box(c, {-300, 0}, {100, 100}, {1, 0, 0, 1});
  Image& b = box(c, {0, 0}, {100, 100}, {1, 0, 0, 1});
  Image& d = box(c, {300, 0}, {100, 100}, {1, 0, 0, 0});
  a.gameObject().setActive(false);
  b.setEnabled(false);
  (void)d;
  render();
  SDL_Color bg = pixel(10, 10);
  // The box centres are 540 - 300, 540 and 540 + 300. They are compared with a corner no box
  // reaches, so the test does not depend on the background colour.
  for (float x : {240.0f, 540.0f, 840.0f}) EXPECT_THAT(pixel(x, 960), IsRgb(bg.r, bg.g, bg.b)) << x;
  // The count shows that the boxes were skipped, which the pixels cannot tell for the one with
  // zero alpha.
  EXPECT_EQ(draw->stats().images, 0);
}

TEST_F(RendererTest, TurnedImagesAreDrawnTurned) {
  Image& im = box(canvas("Canvas"), {0, 0}, {400, 100}, {0, 0, 1, 1});
  // Turned by 90 degrees, the 400x100 box covers x 490 to 590 and y 760 to 1160. The point 150
  // above the centre is then inside and the one 150 to the right outside; without the turn it
  // would be the other way round.
  im.transform().setLocalEulerAngles({0, 0, 90});
  render();
  EXPECT_THAT(pixel(540, 960 + 150), IsRgb(0, 0, 255));
  EXPECT_THAT(pixel(540 + 150, 960), testing::Not(IsRgb(0, 0, 255)));
}

TEST_F(RendererTest, SpritesAndRawImageTexturesWithTheirUvRectangle) {
  writeSprite("pair");
  GameObject& c = canvas("Canvas");
  Image& im = box(c, {0, 300}, {400, 100}, Color::white());
  im.setSprite("pair");
  GameObject& rawObject = ctx.createObject("Raw", &c);
  rawObject.transform().setSizeDelta({400, 100});
  rawObject.transform().setAnchoredPosition({0, -300});
  RawImage& raw = rawObject.addComponent<RawImage>();
  raw.setTexture("pair");
  // The rectangle is x, y, width and height as shares of the texture, so this picks its right,
  // blue half.
  raw.setUvRect({0.5f, 0, 0.5f, 1});
  render();
  EXPECT_THAT(pixel(540 - 180, 1260), IsRgb(255, 0, 0));
  EXPECT_THAT(pixel(540 + 180, 1260), IsRgb(0, 0, 255));
  // Only the right half of the texture shows, stretched over the rectangle.
  EXPECT_THAT(pixel(540 + 180, 660), IsRgb(0, 0, 255));
  // This point is in the left half of the rectangle, so it would be red if the whole texture were
  // drawn.
  EXPECT_THAT(pixel(540 - 50, 660), IsRgb(0, 0, 255));
  EXPECT_EQ(draw->stats().placeholders, 0);
}

TEST_F(RendererTest, ARawImageTextureRepeatsPastItsEdge) {
  writeSprite("pair");
  GameObject& c = canvas("Canvas");
  GameObject& rawObject = ctx.createObject("Raw", &c);
  rawObject.transform().setSizeDelta({400, 100});
  RawImage& raw = rawObject.addComponent<RawImage>();
  raw.setTexture("pair");
  // Scrolled by three quarters, then by a quarter the other way: the texture
  // goes on past its edge instead of vanishing.
  struct Case {
    Rect uv;
    // Distance from the rectangle's left edge, 0 to 400, with true for red and false for blue.
    std::vector<std::pair<float, bool>> redAt;  // x across the rectangle
  };
  // The texture position is uv.x + x / 400 * uv.width, and a fractional part below 0.5 is red. In
  // the first case x = 20 gives 0.8, blue, and x = 180 gives 1.2, so 0.2, red. In the last one the
  // width of 2 fits two copies in: x = 140 gives 3.2, red, and x = 240 gives 3.7, blue.
  for (const Case& k : {Case{{0.75f, 0, 1, 1}, {{20, false}, {180, true}, {340, false}}},
                        Case{{-0.25f, 0, 1, 1}, {{60, false}, {180, true}, {380, false}}},
                        Case{{2.5f, 3, 2, 1}, {{40, false}, {140, true}, {240, false}, {340, true}}}}) {
    raw.setUvRect(k.uv);
    render();
    for (auto [x, red] : k.redAt)
      EXPECT_THAT(pixel(540 - 200 + x, 960), red ? IsRgb(255, 0, 0) : IsRgb(0, 0, 255)) << k.uv.x << " at " << x;
  }
  EXPECT_EQ(draw->stats().placeholders, 0);
}

TEST_F(RendererTest, RawImagePixelsAreDrawnAndFollowTheirChanges) {
  writeSprite("pair");
  GameObject& g = ctx.createObject("Video", &canvas("Canvas"));
  g.transform().setSizeDelta({400, 200});
  RawImage& raw = g.addComponent<RawImage>();
  raw.setTexture("pair");  // the pixels win over a named texture
  auto frame = std::make_shared<PixelTexture>();
  frame->width = 16;
  frame->height = 8;
  // Top half red, bottom half green.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t top = y < 4 ? 255 : 0;
      // Pixels are appended row by row with the top row first, four bytes each.
      frame->rgba.insert(frame->rgba.end(), {top, static_cast<std::uint8_t>(255 - top), 0, 255});
    }
  raw.setPixels(frame);
  render();
  EXPECT_THAT(pixel(540, 960 + 60), IsRgb(255, 0, 0));
  EXPECT_THAT(pixel(540, 960 - 60), IsRgb(0, 255, 0));
  // A new picture in the same texture shows at the next frame.
  for (std::size_t i = 0; i < frame->rgba.size(); i += 4) frame->rgba[i] = 0, frame->rgba[i + 1] = 0, frame->rgba[i + 2] = 255;
  // The texture is the same object as before, so the raised version is what marks its bytes as
  // changed.
  ++frame->version;
  render();
  EXPECT_THAT(pixel(540, 960 + 60), IsRgb(0, 0, 255));
  EXPECT_EQ(draw->stats().placeholders, 0);
}

TEST_F(RendererTest, ParticlesAreDrawnWhereTheyAre) {
  GameObject& c = canvas("Canvas");
  GameObject& g = ctx.createObject("Sparks", &c);
  g.transform().setAnchoredPosition({100, -200});
  auto& e = g.addComponent<ParticleEmitter>();
  // Leaves emit(1) as the one source of particles, so the count below is exact. With no speed and
  // a life of 10 seconds, the particle neither moves nor dies in the single step of 1/60 second.
  e.playOnAwake = false;
  e.rateOverTime = 0;
  e.startSpeed = {0, 0};
  e.startSize = {40, 40};
  e.startLifetime = {10, 10};
  e.startColor = {0, 1, 0, 1};
  e.emit(1);
  render();
  EXPECT_EQ(draw->stats().particles, 1);
  // The emitter sits at 540 + 100, 960 - 200. The particle is 40 wide and reaches 20 to each side,
  // so the point 40 to the right is clear of it.
  EXPECT_THAT(pixel(640, 760), IsRgb(0, 255, 0));
  EXPECT_THAT(pixel(640 + 40, 760), testing::Not(IsRgb(0, 255, 0)));
}

TEST_F(RendererTest, CameraCanvasFillsTheCamerasView) {
  GameObject& camObject = ctx.createObject("Main Camera");
  camObject.setTag("MainCamera");
  // The camera is off the origin on purpose: the box must still show at 540 + 200, 960 + 400,
  // which it does only if the canvas follows the camera.
  camObject.transform().setPosition({3, -2, -10});
  camObject.addComponent<Camera>();
  GameObject& c = canvas("Canvas");
  c.getComponent<Canvas>()->setRenderMode(RenderMode::ScreenSpaceCamera);
  box(c, {200, 400}, {100, 100}, {1, 0, 1, 1});
  EXPECT_THAT(frameAt(740, 1360), IsRgb(255, 0, 255));
  EXPECT_THAT(pixel(540, 960), testing::Not(IsRgb(255, 0, 255)));
}

TEST_F(RendererTest, UnderlinedRunsGetALineUnderTheirBaseline) {
  GameObject& c = canvas("Canvas");
  GameObject& g = ctx.createObject("Text", &c);
  g.transform().setSizeDelta({800, 200});
  Label& label = g.addComponent<Label>();
  label.setColor({1, 0, 0, 1});
  label.setFontSize(60);
  // Blanks between the letters: under them only the underline is drawn.
  label.setText("<u>i        i</u>   i        i");
  render();
  EXPECT_EQ(draw->stats().underlines, 1);
  const TextLayout& layout = label.layout();
  ASSERT_EQ(layout.runs.size(), 2u);
  // The layout is in the label's own coordinates, so the point is carried over to the logical
  // screen before it is read. It lies just below the baseline at the middle of the run, where the
  // blanks leave no letter ink.
  Vec3 world = label.transform().transformPoint(Vec3(layout.runs[0].rect.center().x, layout.runs[0].origin.y - 5.6f, 0));
  Vec3 plain = label.transform().transformPoint(Vec3(layout.runs[1].rect.center().x, layout.runs[1].origin.y - 5.6f, 0));
  EXPECT_THAT(pixel(world.x, world.y), IsRgb(255, 0, 0));
  // The same spot under the run without a tag is the control: red there would mean that the colour
  // came from something other than the underline.
  EXPECT_THAT(pixel(plain.x, plain.y), testing::Not(IsRgb(255, 0, 0)));
}

TEST_F(RendererTest, AHindiLabelDrawsItsVowelSignBeforeTheConsonant) {
  GameObject& c = canvas("Canvas");
  // A black backdrop lets the ink test below tell text from background by the red channel alone.
  box(c, {0, 0}, {1080, 1920}, {0, 0, 0, 1});
  GameObject& g = ctx.createObject("Text", &c);
  g.transform().setSizeDelta({1000, 400});
  Label& label = g.addComponent<Label>();
  label.setFont("Noto Sans Devanagari");
  label.setFontSize(200);
  // क ि स: read "ki-s", written with the i sign first, its loop over क.
  label.setText("किस");
  render();
  const TextLayout& layout = label.layout();
  ASSERT_EQ(layout.runs.size(), 1u);
  const GlyphRun& run = layout.runs[0];
  Vec3 origin = label.transform().transformPoint(Vec3(run.origin.x, run.origin.y, 0));
  const int x0 = static_cast<int>(origin.x), y0 = static_cast<int>(origin.y);
  const int width = static_cast<int>(run.rect.width), height = run.font->ascent();
  // Coordinates count from the run's origin, with x to the right and y up from the baseline.
  auto ink = [&](int x, int y) { return pixel(static_cast<float>(x0 + x), static_cast<float>(y0 + y)).r > 128; };
  // The headline is the row with the most ink; the loop rises above it.
  int headline = 0, most = 0;
  for (int y = 0; y < height; ++y) {
    int n = 0;
    for (int x = 0; x < width; ++x) n += ink(x, y);
    if (n > most) {
      most = n;
      headline = y;
    }
  }
  // The margin of a tenth of the ascent keeps the headline's own thickness out of the count.
  const int above = headline + height / 10;
  long sum = 0, n = 0, right = 0;
  // Looks 10 pixels past both ends of the run, so that ink spilling out of the layout is seen too.
  for (int y = 0; y < height; ++y)
    for (int x = -10; x < width + 10; ++x)
      if (ink(x, y)) {
        if (y > above) {
          sum += x;
          ++n;
        }
        // Follows all the ink, not just the part above the headline, to find where the word really
        // ends.
        right = std::max<long>(right, x);
      }
  // Stops the test here if the loop is missing, which also keeps the division below from having a
  // zero count.
  ASSERT_GT(n, 50) << "nothing above the headline";
  // The mean x of the ink above the headline must fall in the left half of the word, over the
  // first letter.
  EXPECT_LT(sum / n, width / 2) << "the loop lies over the second letter";
  // What is drawn ends where the layout ends the word.
  EXPECT_NEAR(right, width, width / 20);
}

TEST_F(RendererTest, InlineSpritesShowTheirPictureOfTheLabelsSet) {
  writeSprite("coin");
  GameObject& c = canvas("Canvas");
  GameObject& g = ctx.createObject("Text", &c);
  g.transform().setSizeDelta({800, 200});
  Label& label = g.addComponent<Label>();
  label.setFontSize(80);
  // The set is a comma-separated list counted from 0, so the gift is sprite 0 and the coin sprite
  // 1.
  label.setSpriteAsset("emoji:🎁, coin");
  // Sprite 1 is the coin; sprite 5 is not in the set and shows nothing.
  label.setText("<sprite=1>+50 <sprite=5>");
  render();
  EXPECT_EQ(draw->stats().inlineSprites, 1);
  const TextLayout& layout = label.layout();
  // The unknown sprite still has its place in the layout; it is just not drawn, hence two entries
  // here against one in the statistics.
  ASSERT_EQ(layout.sprites.size(), 2u);
  const Rect& box = layout.sprites[0].rect;
  // A quarter and three quarters of the way across are the middles of the picture's red and blue
  // halves, so a mirrored or cropped coin fails.
  Vec3 left = label.transform().transformPoint(Vec3(box.x + box.width * 0.25f, box.y + box.height * 0.5f, 0));
  Vec3 right = label.transform().transformPoint(Vec3(box.x + box.width * 0.75f, box.y + box.height * 0.5f, 0));
  EXPECT_THAT(pixel(left.x, left.y), IsRgb(255, 0, 0));
  EXPECT_THAT(pixel(right.x, right.y), IsRgb(0, 0, 255));
  EXPECT_EQ(label.spriteName(0), "emoji:🎁");
  EXPECT_EQ(label.spriteName(-1), "");
}

TEST_F(RendererTest, TheDesktopAdvertCoversTheGameWhileItShows) {
  box(canvas("Canvas"), {0, 0}, {1080, 1920}, {1, 1, 1, 1});
  auto advert = std::make_shared<AdvertOverlay>(ctx);
  // This first frame creates draw, which the next line needs.
  render();
  draw->advert = advert;
  // An advert that is attached but not showing must leave the white game untouched.
  EXPECT_THAT(frameAt(100, 100), IsRgb(255, 255, 255));
  ASSERT_TRUE(advert->show("test network", 5, {}));
  render();
  // The game is plain white here, so a dark pixel proves that the overlay covers it almost fully.
  EXPECT_LT(pixel(100, 100).r, 40) << "the game shows through";
  Rect close = CanvasRenderer::advertCloseBox();
  EXPECT_THAT(pixel(close.x + 5, close.y + 5), IsRgb(77, 77, 89));
  advert->close();
  EXPECT_THAT(frameAt(100, 100), IsRgb(255, 255, 255));
}

TEST_F(RendererTest, PinnedFingersShowAsRingsOverTheGame) {
  box(canvas("Canvas"), {0, 0}, {1080, 1920}, {0, 0, 0, 1});
  // Black without marks, so the brightness found here later comes from the ring. This call also
  // creates draw.
  EXPECT_THAT(frameAt(300 + 34, 400), IsRgb(0, 0, 0));
  draw->fingerMarks = {{300, 400}, {800, 1500}};
  render();
  // The points 34 units to the right of one finger and 34 below the other lie on the rings, while
  // the centre must stay black.
  EXPECT_GT(pixel(300 + 34, 400).r, 200) << "the ring";
  EXPECT_GT(pixel(800, 1500 - 34).r, 200);
  EXPECT_THAT(pixel(300, 400), IsRgb(0, 0, 0)) << "what the finger holds shows through";
  draw->fingerMarks.clear();
  // Marks belong to the frame being drawn: once the list is empty, the next frame shows no trace
  // of them.
  EXPECT_THAT(frameAt(300 + 34, 400), IsRgb(0, 0, 0));
}

}  // namespace
}  // namespace engine::test
