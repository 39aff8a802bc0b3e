/*
 * Builds small scenes in code and finds them by name, for runs where no scene file has the name
 * asked for. Each builder is handed a scene that already exists, makes a canvas root in it and
 * fills it through the same helpers: box places an object, then image or label gives it something
 * to draw. In the demo and the crowd, components go on working each frame after the builder has
 * returned. The table in testScenes joins names to builders and also feeds the scene list of the
 * help text.
 */
#include "app/test_scenes.h"

#include <fmt/format.h>

#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/particles/particle_emitter.h"
#include "engine/services/services.h"
#include "engine/text/arabic.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace tanglewit {

using namespace engine;

namespace {

GameObject& canvasRoot(Context& ctx, Scene& s) {
  GameObject& g = ctx.createObject("Canvas", nullptr, &s);
  g.addComponent<Canvas>();
  return g;
}

// A UI box centred at a point relative to the screen centre (logical
// pixels, y up).
GameObject& box(Context& ctx, Scene& s, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
  GameObject& g = ctx.createObject(name, &parent, &s);
  Transform& t = g.transform();
  t.setIsRect(true);
  t.setSizeDelta(size);
  t.setAnchoredPosition(centre);
  return g;
}

// Without a sprite name setSprite is not called and the component keeps its default. The reference
// returned lets a caller set more, as the GreenFill box does.
Image& image(GameObject& g, Color c, std::string sprite = {}) {
  Image& im = g.addComponent<Image>();
  im.setColor(c);
  if (!sprite.empty()) im.setSprite(std::move(sprite));
  return im;
}

Label& label(GameObject& g, const std::string& text, float size, Color c, const std::string& font = "DejaVu Sans") {
  Label& l = g.addComponent<Label>();
  l.setFont(font);
  l.setFontSize(size);
  l.setColor(c);
  l.setHorizontalAlignment(HorizontalTextAlign::Center);
  l.setVerticalAlignment(VerticalTextAlign::Middle);
  l.setText(text);
  // Text takes no presses, so a label lying over a button does not catch the tap meant for it.
  l.setRaycastTarget(false);
  return l;
}

// The demo's behaviour: counts button taps, shows the sensors, toggles a
// panel with the back key and counts pauses.
class DemoBoard : public Component {
 public:
  // Filled in by buildDemo once the objects exist. Each use goes through get() and skips a null,
  // so the board runs with any of them unset.
  Handle<Label> counter, sensors, pauses;
  Handle<GameObject> backPanel;
  int taps = 0;
  int pauseCount = 0;
  int resumeCount = 0;

  // The count goes up before anything else, so a tap is counted even without analytics or a label
  // to show it.
  void tapped() {
    ++taps;
    if (auto& a = services().analytics) a->logEvent("demo_tap");
    if (Label* l = counter.get()) l->setText(fmt::format("Taps: {}", taps));
  }
  void Update() override {
    Input& in = Input::of(context());
    // The panel starts inactive, so the first press shows it and the second hides it. The board
    // sits on the canvas root, not on the panel, and so still reads the key while the panel is
    // hidden.
    if (in.backKeyDown())
      if (GameObject* p = backPanel.get()) p->setActive(!p->activeSelf());
    if (Label* l = sensors.get()) {
      Vec3 a = in.acceleration();
      l->setText(fmt::format("Orientation {}  Tilt {:.1f} {:.1f} {:.1f}  Touches {}", in.deviceOrientationValue(), a.x,
                             a.y, a.z, in.touchCount()));
    }
  }
  // The conditional picks which counter to raise: pause, resume, pause ends as "Paused 2  Resumed
  // 1".
  void OnApplicationPause(bool paused) override {
    (paused ? pauseCount : resumeCount)++;
    if (Label* l = pauses.get()) l->setText(fmt::format("Paused {}  Resumed {}", pauseCount, resumeCount));
  }
};

void buildDemo(Context& ctx, Scene& s) {
  GameObject& root = canvasRoot(ctx, s);
  GameObject& bg = box(ctx, s, root, "Background", {0, 0}, {1080, 1920});
  // Fills the whole 1080 x 1920 screen, so it must not be a raycast target, or it could take
  // presses itself.
  image(bg, {0.16f, 0.22f, 0.32f, 1}).setRaycastTarget(false);
  label(box(ctx, s, root, "Title", {0, 760}, {1000, 160}), "Tanglewit 2", 96, Color::white());
  label(box(ctx, s, root, "Note", {0, 600}, {960, 160}),
        "No loading scene yet: this is the window's demo.\nTap the button; Escape shows the back panel.", 36,
        {0.85f, 0.88f, 0.95f, 1});
  GameObject& button = box(ctx, s, root, "TapButton", {0, 200}, {520, 180});
  image(button, {0.95f, 0.6f, 0.2f, 1}, "button");
  Button& b = button.addComponent<Button>();
  GameObject& counter = box(ctx, s, button, "Counter", {0, -130}, {520, 80});
  Label& counterLabel = label(counter, "Taps: 0", 48, Color::white());
  GameObject& sensors = box(ctx, s, root, "Sensors", {0, -120}, {1000, 80});
  // Left empty because DemoBoard::Update writes the text on each frame.
  Label& sensorsLabel = label(sensors, "", 32, {0.8f, 0.9f, 0.8f, 1});
  GameObject& pauses = box(ctx, s, root, "Pauses", {0, -200}, {1000, 80});
  Label& pausesLabel = label(pauses, "Paused 0  Resumed 0", 32, {0.8f, 0.9f, 0.8f, 1});
  GameObject& sparkles = box(ctx, s, root, "Sparkles", {0, -600}, {10, 10});
  auto& emitter = sparkles.addComponent<ParticleEmitter>();
  emitter.rateOverTime = 30;
  emitter.startSpeed = {150, 300};
  emitter.spread = 60;
  emitter.startSize = {16, 32};
  emitter.startLifetime = {1, 2};
  emitter.startColor = {1, 0.85f, 0.3f, 1};
  // Alpha 0 at the end, so a sparkle fades out instead of vanishing at full strength.
  emitter.colorEnd = {1, 1, 1, 0};
  emitter.gravity = {0, -150};
  GameObject& panel = box(ctx, s, root, "BackPanel", {0, -400}, {800, 200});
  image(panel, {0.6f, 0.15f, 0.2f, 0.9f});
  label(box(ctx, s, panel, "BackText", {0, 0}, {800, 200}), "Back key pressed", 48, Color::white());
  panel.setActive(false);

  // Added last, since it needs the labels and the panel made above. The button's listener is bound
  // to this very component.
  DemoBoard& board = root.addComponent<DemoBoard>();
  board.counter = &counterLabel;
  board.sensors = &sensorsLabel;
  board.pauses = &pausesLabel;
  board.backPanel = &panel;
  b.onClick().addListener(&board, &DemoBoard::tapped);
}

// Known pictures at known places, for the screenshot test.
void buildRenderCheck(Context& ctx, Scene& s) {
  GameObject& root = canvasRoot(ctx, s);
  image(box(ctx, s, root, "RedBox", {0, 540}, {300, 200}), {1, 0, 0, 1});
  // Overlaps the red box on purpose: red spans x -150 to 150 and this one 100 to 200, so its left
  // half blends with red and its right half with whatever lies behind the canvas.
  image(box(ctx, s, root, "HalfBlue", {150, 540}, {100, 100}), {0, 0, 1, 0.5f});
  Image& fill = image(box(ctx, s, root, "GreenFill", {0, 190}, {400, 100}), {0, 1, 0, 1});
  fill.setType(ImageType::Filled);
  fill.setFillMethod(FillMethod::Horizontal);
  // Half of the 400-wide box, so 200 pixels of green show.
  fill.setFillAmount(0.5f);
  label(box(ctx, s, root, "Hello", {0, -60}, {800, 150}), "Hello", 96, Color::white());
  // Written as byte escapes, so the text does not depend on the encoding the compiler assumes for
  // this source file.
  const std::string arabic = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85";
  label(box(ctx, s, root, "ArabicShaped", {0, -310}, {900, 150}), shapeArabicLine(arabic), 80, Color::white(),
        "Noto Sans Arabic");
  // Same string, font, size and colour as the row above, so a difference between the two comes
  // from shapeArabicLine alone.
  label(box(ctx, s, root, "ArabicPlain", {0, -510}, {900, 150}), arabic, 80, Color::white(), "Noto Sans Arabic");
  image(box(ctx, s, root, "Missing", {0, -710}, {400, 100}), {1, 1, 0, 1}, "no-such-sprite");
}

// Turns its object a little every frame, so every frame draws anew.
class Spinner : public Component {
 public:
  float degreesPerSecond = 45;
  // Scaled by the frame's length, so the speed does not depend on the frame rate: 45 degrees a
  // second is 0.75 degrees in a 1/60 s frame.
  void Update() override { transform().rotateZ(degreesPerSecond * context().time().deltaTime); }
};

// 200 objects: 150 images (some turning, some without their art) and 50 labels.
void buildCrowd(Context& ctx, Scene& s) {
  GameObject& root = canvasRoot(ctx, s);
  int n = 0;
  // n is raised in the inner loop's header, so the continue for labels does not skip a number.
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 10; ++col, ++n) {
      // Columns run from -486 to 486, evenly about the centre, and rows from 900 down to -905.
      // Boxes of 96 x 84 on steps of 108 x 95 leave gaps of 12 and 11.
      Vec2 at{-486 + static_cast<float>(col) * 108, 900 - static_cast<float>(row) * 95};
      GameObject& g = box(ctx, s, root, fmt::format("Item{}", n), at, {96, 84});
      // One number in four becomes a label, which gives the 50 labels; the other 150 go on to be
      // images.
      if (n % 4 == 3) {
        label(g, fmt::format("Item {}", n), 22, Color::white());
        continue;
      }
      // Runs through seven steps from 0 to 6/7. Item 10 gets 3/7, which makes its red 0.6 and its
      // green about 0.64.
      float hue = static_cast<float>(n % 7) / 7.0f;
      Image& im = image(g, {0.3f + 0.7f * hue, 0.9f - 0.6f * hue, 0.5f, 0.85f}, n % 8 == 0 ? "crowd-art" : "");
      // Multiples of 5 turn, except those that became labels, such as 15, which leaves 30
      // spinners. Speeds are 30, 50 or 70: item 25 has remainder 1 and turns at 50.
      if (n % 5 == 0) g.addComponent<Spinner>().degreesPerSecond = 30.0f + static_cast<float>(n % 3) * 20;
      (void)im;
    }
}

}  // namespace

// Built on the first call and kept, unchanged, until the program ends, so the pointers
// findTestScene gives out stay valid.
const std::vector<TestScene>& testScenes() {
  static const std::vector<TestScene> scenes = {
      {"demo", "a button to tap, the sensors, the back key, particles", buildDemo},
      {"render-check", "known pictures, labels and Arabic text (screenshot test)", buildRenderCheck},
      {"crowd", "200 objects, some turning (frame time)", buildCrowd},
  };
  return scenes;
}

// Matches the whole name, case included, and returns null when there is none; the caller must test
// for that.
const TestScene* findTestScene(std::string_view name) {
  for (const auto& t : testScenes())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace tanglewit
