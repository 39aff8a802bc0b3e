/*
 * Checks that screen pixels, canvas points, viewport points and world points convert into each
 * other consistently. Results are compared with hand-worked numbers, with a second way to the same
 * point such as the transform tree, or with the input after a round trip. The canvas tests vary
 * screen size and scaling, the camera tests use a moved and turned orthographic camera, and the
 * last test runs the same pixels through an overlay canvas and a camera canvas. Each test builds a
 * context of its own.
 */
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// The default tolerance suits values in pixels; checks in world units pass a tighter one.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-2f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The game's own conversion: (screen - canvas anchored position) / x scale.
Vec2 gameScreenToCanvas(const Transform& canvas, Vec2 screen) {
  // Holds while the canvas is anchored at the screen centre and scaled alike on both axes. At the
  // reference size pixel (0, 0) gives (0 - 540) / 1 = -540 and (0 - 960) / 1 = -960.
  return (screen - canvas.anchoredPosition()) / canvas.localScale().x;
}

TEST(CanvasConversion, OverlayCanvasCentreIsTheOriginAtTheReferenceScreen) {
  Context ctx;
  Canvas& canvas = ctx.createObject("Canvas").addComponent<Canvas>();
  const Transform& t = canvas.transform();
  EXPECT_EQ(t.anchoredPosition(), (Vec2{540, 960}));
  EXPECT_EQ(t.localScale().x, 1);
  EXPECT_EQ(t.rect().size(), (Vec2{1080, 1920}));
  EXPECT_EQ(canvas.screenToCanvasPoint({540, 960}, true), (Vec2{0, 0}));
  EXPECT_EQ(canvas.screenToCanvasPoint({540, 960}), (Vec2{0, 0}));
  EXPECT_EQ(gameScreenToCanvas(t, {0, 0}), (Vec2{-540, -960}));
}

// A screen size, the weight between fitting the width (0) and the height (1), and the scale factor
// the canvas should arrive at.
struct ScreenCase {
  int width, height;
  float match;
  float scale;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " match " << c.match;
}

class ScaledCanvas : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScaledCanvas, CanvasPointsRoundTripAndMatchTheTreeTransform) {
  const ScreenCase& c = GetParam();
  Context ctx;
  Screen::setSize(c.width, c.height);
  GameObject& cg = ctx.createObject("Canvas");
  Canvas& canvas = cg.addComponent<Canvas>();
  canvas.setMatchWidthOrHeight(c.match);
  EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
  EXPECT_NEAR(cg.transform().localScale().x, c.scale, 1e-4f);
  // The canvas rect is the screen size divided by the scale: 1080 pixels at a scale of 0.75 make
  // it 1440 units wide.
  EXPECT_NEAR(cg.transform().rect().width * c.scale, static_cast<float>(c.width), 1e-2f);

  // Two opposite corners and a point off the centre, so a wrong sign or offset cannot cancel out.
  for (Vec2 screen : {Vec2{0, 0}, Vec2{100, 700}, Screen::size()}) {
    Vec2 p = canvas.screenToCanvasPoint(screen);
    Vec2 game = gameScreenToCanvas(cg.transform(), screen);
    EXPECT_NEAR(p.x, game.x, 1e-3f);
    EXPECT_NEAR(p.y, game.y, 1e-3f);
    // The canvas point is the canvas's own local point of that pixel.
    Vec3 local = cg.transform().inverseTransformPoint({screen.x, screen.y, 0});
    expectNear({p.x, p.y, 0}, {local.x, local.y, 0});
    Vec2 back = canvas.canvasToScreenPoint(p);
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
  }
}

// The square screen gives 1080 / 1080 = 1 by width and 1080 / 1920 = 0.5625 by height. Half way
// between them is the geometric mean, the square root of 1 * 0.5625 = 0.75, not the average of
// 0.78125.
INSTANTIATE_TEST_SUITE_P(Screens, ScaledCanvas,
                         ::testing::Values(ScreenCase{1080, 1920, 0, 1}, ScreenCase{540, 960, 0, 0.5f},
                                           ScreenCase{1080, 1080, 0, 1}, ScreenCase{1080, 1080, 1, 0.5625f},
                                           ScreenCase{1080, 1080, 0.5f, 0.75f}));

TEST(CameraConversion, ScreenViewportAndWorldRoundTrip) {
  Context ctx;
  GameObject& cg = ctx.createObject("Main Camera");
  cg.setTag("MainCamera");
  Camera& cam = cg.addComponent<Camera>();
  cam.setOrthographicSize(5);
  cg.transform().setPosition({3, -2, -10});
  cg.transform().setLocalEulerAngles({0, 0, 30});
  ASSERT_EQ(Camera::main(), &cam);

  expectNear(cam.screenToViewportPoint({540, 960, 4}), {0.5f, 0.5f, 4});
  expectNear(cam.viewportToScreenPoint({1, 1, 0}), {1080, 1920, 0});
  // The z of a screen point is its distance in front of the camera: 10 from a camera at z = -10
  // lands on z = 0, and the middle pixel on the camera's own x and y.
  expectNear(cam.screenToWorldPoint({540, 960, 10}), {3, -2, 0}, 1e-4f);

  // The depth of 7 checks that the distance survives the round trip and is not fixed to one plane.
  for (Vec3 s : {Vec3{0, 0, 10}, Vec3{1080, 1920, 10}, Vec3{200, 1500, 7}}) {
    Vec3 w = cam.screenToWorldPoint(s);
    expectNear(cam.worldToScreenPoint(w), s);
    expectNear(cam.viewportToWorldPoint(cam.screenToViewportPoint(s)), w, 1e-4f);
    expectNear(cam.worldToViewportPoint(w), cam.screenToViewportPoint(s), 1e-4f);
  }

  // The visible height is twice the orthographic size; the camera's turn
  // turns the view.
  Vec3 top = cam.viewportToWorldPoint({0.5f, 1, 10});
  EXPECT_NEAR(Vec3::distance(top, {3, -2, 0}), 5, 1e-4f);
  // The top edge is 5 units along the turned up axis, so x is 3 - 5 * sin(30) = 0.5.
  EXPECT_LT(top.x, 3);  // up points left of +y after a 30 degree turn
}

TEST(CameraConversion, MainCameraNeedsTagAndSwitch) {
  Context ctx;
  GameObject& a = ctx.createObject("Other");
  a.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& b = ctx.createObject("Main");
  b.setTag("MainCamera");
  Camera& cb = b.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &cb);
  cb.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Switched on again first, so that the next check depends on the inactive object alone.
  cb.setEnabled(true);
  b.setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// A pixel reaches the same canvas point whether the canvas is drawn over
// the screen or through a camera.
TEST(CameraConversion, CameraCanvasMapsPixelsLikeAnOverlay) {
  for (RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
    // A fresh context for each mode, so the camera and canvas of the first pass cannot affect the
    // second.
    Context ctx;
    GameObject& camGo = ctx.createObject("Main Camera");
    camGo.setTag("MainCamera");
    Camera& cam = camGo.addComponent<Camera>();
    cam.setOrthographicSize(7);
    // Away from the origin, so mixing up world positions and pixels would show in the results.
    camGo.transform().setPosition({20, 30, -10});

    GameObject& cg = ctx.createObject("Canvas");
    Canvas& canvas = cg.addComponent<Canvas>();
    canvas.setRenderMode(mode);
    canvas.setPlaneDistance(50);
    Camera* ec = canvas.eventCamera();
    EXPECT_EQ(ec, mode == RenderMode::ScreenSpaceOverlay ? nullptr : &cam);

    GameObject& box = ctx.createObject("Box", &cg);
    box.transform().setAnchoredPosition({100, 200});
    box.transform().setSizeDelta({50, 50});

    Vec2 local;
    // The box sits 100 right of and 200 above the centre at (540, 960), which is pixel (640, 1160)
    // at scale 1.
    ASSERT_TRUE(rect_utility::screenPointToLocalPointInRectangle(cg.transform(), {640, 1160}, ec, local));
    EXPECT_NEAR(local.x, 100, 1e-2f);
    EXPECT_NEAR(local.y, 200, 1e-2f);

    Vec2 centre = TestInputDriver::screenPointOf(box);
    EXPECT_NEAR(centre.x, 640, 1e-2f);
    EXPECT_NEAR(centre.y, 1160, 1e-2f);
    // The box reaches 25 units from its centre on each side: 20 away is inside, 30 away is
    // outside.
    EXPECT_TRUE(rect_utility::rectangleContainsScreenPoint(box.transform(), {660, 1180}, ec));
    EXPECT_FALSE(rect_utility::rectangleContainsScreenPoint(box.transform(), {670, 1190}, ec));

    if (mode == RenderMode::ScreenSpaceCamera) {
      // The canvas stands in front of the camera and follows it.
      EXPECT_NEAR(cg.transform().position().z, 40, 1e-3f);
      camGo.transform().setPosition({0, 0, -10});
      // No frame is stepped here, so this call is what brings the canvas to the camera's new place
      // before the pixel is mapped again.
      canvas.refresh();
      ASSERT_TRUE(rect_utility::screenPointToLocalPointInRectangle(cg.transform(), {640, 1160}, ec, local));
      EXPECT_NEAR(local.x, 100, 1e-2f);
    }
  }
}

}  // namespace
}  // namespace engine
