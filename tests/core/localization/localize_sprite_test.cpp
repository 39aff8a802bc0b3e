/*
 * Checks that LocalizeSprite gives its Image the current language's picture at the start and, if
 * asked, that picture's own size. The pictures and the image all differ in size, so a wrong
 * picture or an unwanted resize shows in the numbers.
 */
#include "core/localization/localize_sprite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/sprite_library.h"
#include "tests/core/localization/localized_fixture.h"

namespace {

using core_test::LocalizedTest;

// size is the expected sizeDelta: the picture's defined size after a native resize, otherwise the
// image's 50 x 50.
struct SpriteRow {
  const char* name;
  Language lang;
  bool setNativeSize;
  const char* sprite;
  engine::Vec2 size;
};
void PrintTo(const SpriteRow& r, std::ostream* os) { *os << r.name; }

class LocalizeSpriteTable : public LocalizedTest, public ::testing::WithParamInterface<SpriteRow> {};

// Flags for EN and TR, an empty AR entry and no DE one, on an image that
// shows the scene's picture at 50 x 50.
TEST_P(LocalizeSpriteTable, ShowsTheLanguagesPictureWhenTheSceneStarts) {
  const auto& row = GetParam();
  hubAt(row.lang, 1);
  engine::SpriteLibrary::define("flag_en", {64, 32});
  engine::SpriteLibrary::define("flag_tr", {200, 100});
  // Defined at 10 x 10 but shown at 50 x 50, so a native resize of a picture that was not replaced
  // would be noticed.
  engine::SpriteLibrary::define("scene_pic", {10, 10});
  engine::GameObject& g = ctx.createHeldObject("Flag");
  auto& image = g.addComponent<engine::Image>();
  image.setSprite("scene_pic");
  image.transform().setSizeDelta({50, 50});
  auto& localize = g.addComponent<LocalizeSprite>();
  localize.sprites = {{Language::EN, {"flag_en"}}, {Language::TR, {"flag_tr"}}, {Language::AR, {}}};
  localize.setNativeSize = row.setNativeSize;
  ctx.release(g);
  frames(1);
  EXPECT_EQ(image.sprite(), row.sprite);
  EXPECT_FLOAT_EQ(image.transform().sizeDelta().x, row.size.x);
  EXPECT_FLOAT_EQ(image.transform().sizeDelta().y, row.size.y);
}

// The DE and AR rows ask for the native size and still expect 50 x 50: with no picture to show,
// the size is left alone too.
INSTANTIATE_TEST_SUITE_P(
    Table, LocalizeSpriteTable,
    ::testing::Values(SpriteRow{"TurkishAtNativeSize", Language::TR, true, "flag_tr", {200, 100}},
                      SpriteRow{"TurkishKeepsTheSize", Language::TR, false, "flag_tr", {50, 50}},
                      SpriteRow{"EnglishAtNativeSize", Language::EN, true, "flag_en", {64, 32}},
                      SpriteRow{"NoEntryKeepsTheScenePicture", Language::DE, true, "scene_pic", {50, 50}},
                      SpriteRow{"AnEmptyEntryKeepsTheScenePicture", Language::AR, true, "scene_pic", {50, 50}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
