/*
 * Checks that a line image is stretched and turned to reach from a start point to an end point
 * given in world coordinates. Init hands over the canvas, whose scale turns world length into the
 * image's width. After that a step reads the targets or the stored positions and updates the
 * transform, so each test changes its inputs first, steps, and then measures.
 */
#include "core/components/line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"
#include "engine/log/log.h"
#include "engine/ui/camera.h"

namespace {

using engine::Vec2;

struct LineCase {
  const char* name;
  // Optional, so that a case without a target differs from one whose target stands at (0, 0).
  std::optional<Vec2> startTarget, endTarget;  // world points of target objects
  Vec2 startPos, endPos;
  float width;  // canvas units
  float angle;  // degrees of the x axis
  Vec2 position;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// A canvas scaled to 0.01, so one world unit is 100 canvas units.
class LineFixture : public ::testing::Test {
 protected:
  engine::Context ctx;
  engine::GameObject& canvas = ctx.createObject("Canvas");
  engine::GameObject& lineObject = ctx.createObject("Line", &canvas);
  Line& line = lineObject.addComponent<Line>();

  LineFixture() {
    canvas.transform().setIsRect(true);
    canvas.transform().setLocalScale({0.01f, 0.01f, 0.01f});
    // The pivot is in the middle of the left edge, so the transform's position is the start of the
    // line and it turns about that point. The size of 50 x 20 gives a width to be replaced and a
    // height that must stay.
    lineObject.transform().setPivot({0, 0.5f});
    lineObject.transform().setSizeDelta({50, 20});
  }
  engine::GameObject& point(const char* name, Vec2 p) {
    engine::GameObject& g = ctx.createObject(name);
    // Depth 7 is there to be ignored: the line is expected to stay at z 0 when it takes x and y
    // from a target.
    g.transform().setPosition({p.x, p.y, 7});
    return g;
  }
  void frame() { ctx.step(1.0f / 60); }
  float angle() const { return lineObject.transform().eulerAngles().z; }
};

class LineStretch : public LineFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineStretch, FromStartToEndInCanvasUnits) {
  const LineCase& c = GetParam();
  EXPECT_EQ(&line.Init(canvas), &line);
  if (c.startTarget) line.startTarget = point("From", *c.startTarget);
  if (c.endTarget) line.endTarget = point("To", *c.endTarget);
  line.startPos = c.startPos;
  line.endPos = c.endPos;
  frame();
  engine::Transform& t = lineObject.transform();
  EXPECT_NEAR(t.rect().width, c.width, 1e-3);
  EXPECT_FLOAT_EQ(t.rect().height, 20);
  // The remainder brings the difference into -180 to 180, so that 270 and -90, or 360 and 0, count
  // as the same angle.
  EXPECT_NEAR(std::remainder(angle() - c.angle, 360.0f), 0, 1e-3) << angle();
  EXPECT_NEAR(t.position().x, c.position.x, 1e-4);
  EXPECT_NEAR(t.position().y, c.position.y, 1e-4);
  EXPECT_FLOAT_EQ(t.position().z, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineStretch,
    ::testing::Values(LineCase{"ThreeUnitsRightIs300Wide", {}, {}, {0, 0}, {3, 0}, 300, 0, {0, 0}},
                      LineCase{"DownwardsPointsAt270", {}, {}, {1, 1}, {1, -2}, 300, 270, {1, 1}},
                      LineCase{"DiagonalLength", {}, {}, {0, 0}, {3, 4}, 500, 53.130102f, {0, 0}},
                      LineCase{"TargetsOverrideThePositions", Vec2{2, 0}, Vec2{2, 3}, {9, 9}, {9, 9}, 300, 90, {2, 0}},
                      LineCase{"OnlyAnEndTarget", {}, Vec2{-3, 0}, {0, 0}, {5, 5}, 300, 180, {0, 0}},
                      LineCase{"ZeroLengthKeepsItsTurn", {}, {}, {1, 1}, {1, 1}, 0, 0, {1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LineFixture, FollowsItsTargetsEachFrameAndOtherwiseKeepsTheLastPositions) {
  line.Init(canvas);
  engine::GameObject& from = point("From", {0, 0});
  engine::GameObject& to = point("To", {3, 0});
  line.startTarget = from;
  line.endTarget = to;
  frame();
  to.transform().setPosition({0, 2, 0});
  frame();
  EXPECT_NEAR(lineObject.transform().rect().width, 200, 1e-3);
  EXPECT_NEAR(angle(), 90, 1e-3);
  // The target's position is written into endPos. This is why the line keeps its last shape once
  // the targets are cleared.
  EXPECT_FLOAT_EQ(line.endPos.y, 2);

  line.startTarget = nullptr;
  line.endTarget = nullptr;
  // Moving the former start target must change nothing now, so the width stays 200.
  from.transform().setPosition({5, 5, 0});
  frame();
  EXPECT_NEAR(lineObject.transform().rect().width, 200, 1e-3);
  // The start is still the stored (0, 0), so this gives one unit straight down: 100 wide at 270
  // degrees.
  line.endPos = {0, -1};
  frame();
  EXPECT_NEAR(lineObject.transform().rect().width, 100, 1e-3);
  EXPECT_NEAR(angle(), 270, 1e-3);
}

TEST_F(LineFixture, EndUnderTheMouseThroughTheMainCamera) {
  engine::TestInputDriver input{ctx};
  engine::GameObject& cam = ctx.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<engine::Camera>();
  line.Init(canvas);
  input.touchDown(0, Vec2{1080, 960});  // right edge, half-way up
  input.step();
  line.SetEndPosToMouse();
  // The camera shows 5 world units above and below its centre. The right edge is therefore at 5
  // times the aspect ratio, and half-way up is y 0.
  EXPECT_NEAR(line.endPos.x, engine::Camera::main()->aspect() * 5, 1e-3);
  EXPECT_NEAR(line.endPos.y, 0, 1e-3);
  input.touchUp(0);
  input.step();
}

TEST_F(LineFixture, WithoutInitItSaysSoOnceAndLeavesTheLength) {
  engine::LogCapture log;
  line.endPos = {3, 0};
  frame();
  frame();
  // Two frames must give one message. The width stays 50, where an initialised line would have
  // become 300.
  EXPECT_EQ(log.count("Init was not called"), 1);
  EXPECT_FLOAT_EQ(lineObject.transform().rect().width, 50);
}

}  // namespace
