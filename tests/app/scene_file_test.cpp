// Scenes from files (assets/scenes/NAME.json) in the executable: drawn in
// the window, played from a timeline, and refused clearly when broken.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app_run.h"
#include "engine/text/arabic.h"
#include "shot.h"
#include "support/source_dirs.h"

namespace tanglewit::test {
namespace {

using nlohmann::json;

// The nested braces become a JSON object because each inner pair starts with a string; components
// must already be an array, so callers wrap even a single component in json::array.
json uiObject(const std::string& name, std::vector<float> at, std::vector<float> size, json components) {
  return {{"name", name},
          {"transform", {{"anchoredPosition", at}, {"sizeDelta", size}}},
          {"components", std::move(components)}};
}

// raycastTarget is off, so a label takes no taps.
json label(const std::string& text, const std::string& font, float size) {
  return {{"type", "Label"}, {"text", text}, {"font", font}, {"fontSize", size}, {"color", "#FFFFFF"},
          {"horizontalAlignment", "Center"}, {"verticalAlignment", "Middle"}, {"raycastTarget", false}};
}

// json::array keeps the one-element lists as lists: a bare {{"type", "Canvas"}} would turn into an
// object. Children keep their order, which the dump lookup by index relies on.
json canvasScene(json children) {
  return {{"objects", json::array({{{"name", "Canvas"},
                                    {"transform", {{"rect", true}}},
                                    {"components", json::array({{{"type", "Canvas"}}})},
                                    {"children", std::move(children)}}})}};
}

class SceneFileTest : public testing::Test {
 protected:
  // Builds a separate assets folder for --assets holding just the font list and the scenes a test
  // writes.
  SceneFileTest() {
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::copy_file(tw_test::sourceAssetsDir() / "fonts.json", assets / "fonts.json");
  }
  // Writes the text as it is, so a test can also pass a faulty scene. The temporary stream closes
  // at the end of the statement, so the file is complete before the game starts.
  void scene(const std::string& name, const std::string& text) const { std::ofstream(assets / "scenes" / (name + ".json")) << text; }

  TempFolder tmp;
  // Initialised from tmp, so it must stay declared after it.
  std::filesystem::path assets = tmp / "assets";
};

TEST_F(SceneFileTest, SceneFileIsDrawnInTheWindow) {
  const std::string arabic = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85";
  // Positions count from the canvas centre, (540, 960) on screen with y up. RedBox at {0, 540}
  // sized 300 by 200 therefore covers x 390 to 690 and y 1400 to 1600, and Hello's box starts at
  // (140, 825). Moving an object means moving its sample points below.
  scene("shot", canvasScene(json::array({
                                uiObject("RedBox", {0, 540}, {300, 200}, json::array({{{"type", "Image"}, {"color", "#FF0000"}}})),
                                uiObject("Hello", {0, -60}, {800, 150}, json::array({label("Hello", "DejaVu Sans", 96)})),
                                uiObject("Shaped", {0, -310}, {900, 150},
                                         json::array({label(engine::shapeArabicLine(arabic), "Noto Sans Arabic", 80)})),
                                uiObject("Plain", {0, -510}, {900, 150}, json::array({label(arabic, "Noto Sans Arabic", 80)})),
                            }))
                    .dump());
  auto png = tmp / "out.png";
  RunResult r = runTanglewit(tmp, {"--assets", assets.string(), "--scene", "shot", "--frames", "10", "--screenshot", png.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Shot shot(png);
  ASSERT_TRUE(shot.ok());
  // The known rectangle has its colour, and only inside it.
  expectColour(shot, 400, 1410, {255, 0, 0, 255}, "red box");
  // With the sample before it, this lies 10 pixels inside opposite corners; the next one lies 10
  // pixels outside the left edge.
  expectColour(shot, 680, 1590, {255, 0, 0, 255}, "red box");
  expectColour(shot, 380, 1500, {31, 36, 46, 255}, "beside the red box");
  // The label drew glyphs.
  int hello = count(shot.inkMask(140, 825, 800, 150));
  EXPECT_GT(hello, 2000);
  // At most a third of the box, 40000 of 120000 pixels, so a solidly filled box does not pass as
  // text.
  EXPECT_LT(hello, 800 * 150 / 3);
  // Shaped Arabic differs from the unshaped letters.
  auto shaped = shot.inkMask(90, 575, 900, 150), plain = shot.inkMask(90, 375, 900, 150);
  // Without ink here the relative check below would be met by almost any difference.
  EXPECT_GT(count(shaped), 2000);
  int differ = 0;
  // Both boxes are 900 by 150, so equal indices mean the same spot in each; were shaping to change
  // nothing, the masks would match.
  for (size_t i = 0; i < shaped.size(); ++i) differ += shaped[i] != plain[i] ? 1 : 0;
  EXPECT_GT(differ, count(shaped) / 3);
}

TEST_F(SceneFileTest, SceneFilePlaysFromATimelineIntoTheDump) {
  // A button wired in data: its click turns the lamp down.
  json button = uiObject("Switch", {0, 0}, {300, 300},
                         json::array({{{"type", "Image"}, {"color", "#3070C0"}},
                                      {{"type", "Button"},
                                       {"onClick", json::array({{{"target", "Canvas/Lamp"}, {"component", "Image"},
                                                                 {"method", "SetAlpha"}, {"arg", 0.25}}})}}}));
  json lamp = uiObject("Lamp", {0, 600}, {200, 200}, json::array({{{"type", "Image"}, {"color", "#FFFF00"}, {"raycastTarget", false}}}));
  // The lamp goes second, as the dump is read at children[1].
  scene("lamp", canvasScene(json::array({button, lamp})).dump());
  auto input = tmp.write("input.json", R"([{"frame": 3, "tap": "Switch"}, {"frame": 8, "back": true}])");
  auto dump = tmp / "dump.json";
  // Ten frames are the scene's first and then timeline frames 0 to 8, just enough to include the
  // back press.
  RunResult r = runTanglewit(tmp, {"--headless", "--frames", "10", "--assets", assets.string(), "--scene", "lamp", "--input",
                                   input.string(), "--dump", dump.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json d = json::parse(readAll(dump));
  // The back press has not left the scene.
  EXPECT_EQ(d["scene"], "lamp");
  const json* lampNode = nullptr;
  for (const json& s : d["scenes"])
    if (s["name"] == "lamp") lampNode = &s["objects"][0]["children"][1];
  ASSERT_NE(lampNode, nullptr);
  EXPECT_EQ((*lampNode)["name"], "Lamp");
  const json& image = (*lampNode)["components"][0];
  EXPECT_EQ(image["type"], "Image");
  // Alpha, the fourth channel, holds the click's arg, which shows that the tap reached SetAlpha on
  // the target path.
  EXPECT_FLOAT_EQ(image["color"][3].get<float>(), 0.25f);
  EXPECT_EQ(image["enabled"], true);
}

TEST_F(SceneFileTest, BrokenSceneFileIsRefusedByName) {
  scene("broken", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})");
  // No frame limit is given: the run has to end by itself when the load fails.
  RunResult r = runTanglewit(tmp, {"--headless", "--assets", assets.string(), "--scene", "broken"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("tanglewit: cannot load scene 'broken'"), std::string::npos) << r.err;
  // The message must also name the unknown type, so the faulty entry can be found in the file.
  EXPECT_NE(r.err.find("NoSuchType"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tanglewit::test
