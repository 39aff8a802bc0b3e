#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/log/log.h"
#include "engine/ui/emoji.h"
#include "engine/ui/sprite_library.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

struct Counts {
  int opaque = 0;    // nearly opaque
  int coloured = 0;  // opaque and clearly not grey
};

Counts countPixels(const EmojiPicture& p) {
  Counts c;
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    if (p.rgba[i + 3] < 200) continue;
    ++c.opaque;
    auto [lo, hi] = std::minmax({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
    c.coloured += hi - lo > 80 ? 1 : 0;
  }
  return c;
}

using EmojiTest = test::UiTest;

TEST_F(EmojiTest, AnEmojiSpriteHasTheFontsSquareAsItsNativeSize) {
  GameObject& g = box("Lion", {0, 0}, {10, 10});
  Image& image = *g.getComponent<Image>();
  image.setSprite("emoji:🦁");
  ASSERT_TRUE(SpriteLibrary::exists("emoji:🦁"));
  Vec2 n = image.nativeSize();
  EXPECT_EQ(n.x, n.y);
  EXPECT_GE(n.x, 64);
  image.setNativeSize();
  EXPECT_EQ(g.transform().rect().size(), n);
  EXPECT_EQ(SpriteLibrary::size("emoji:🐭"), n);
}

TEST_F(EmojiTest, PicturesAreInColourAtEachSizeAndKeptPerSize) {
  const EmojiPicture* lion = Emoji::picture("🦁", 64);
  ASSERT_NE(lion, nullptr);
  EXPECT_EQ(lion->width, 64);
  EXPECT_EQ(lion->height, 64);
  ASSERT_EQ(lion->rgba.size(), 64u * 64u * 4u);
  Counts c = countPixels(*lion);
  // A face filling most of its square, drawn in colour rather than as a
  // grey outline or the font's empty box.
  EXPECT_GT(c.opaque, 64 * 64 / 2);
  EXPECT_GT(c.coloured, c.opaque / 3);
  EXPECT_EQ(Emoji::picture("🦁", 64), lion);  // cached

  // Another emoji is another picture.
  const EmojiPicture* mouse = Emoji::picture("🐭", 64);
  ASSERT_NE(mouse, nullptr);
  EXPECT_NE(mouse->rgba, lion->rgba);

  // Smaller and larger than the font draws it: still the whole picture.
  for (int side : {12, 256}) {
    SCOPED_TRACE(side);
    const EmojiPicture* p = Emoji::picture("🦁", side);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, side);
    Counts k = countPixels(*p);
    EXPECT_NEAR(static_cast<double>(k.opaque) / (side * side), static_cast<double>(c.opaque) / (64 * 64), 0.12);
  }
  EXPECT_EQ(Emoji::picture("🦁", 0), nullptr);
}

TEST_F(EmojiTest, WhatTheFontCannotDrawIsAMissingSpriteLoggedOnce) {
  LogCapture logs;
  EXPECT_FALSE(SpriteLibrary::exists("emoji:ꙮ"));  // a letter, not an emoji
  EXPECT_EQ(SpriteLibrary::size("emoji:ꙮ"), SpriteLibrary::kFallbackSize);
  EXPECT_EQ(Emoji::picture("ꙮ", 32), nullptr);
  EXPECT_EQ(logs.count("no picture for 'ꙮ'"), 1);

  // Without the font nothing is drawn, and that is said once.
  Emoji::setFontFile(std::filesystem::temp_directory_path() / "no-such-emoji-font.ttf");
  EXPECT_EQ(Emoji::nativeSize("🦁"), std::nullopt);
  EXPECT_EQ(Emoji::picture("🐭", 32), nullptr);
  EXPECT_EQ(logs.count("cannot open the emoji font"), 1);
  Emoji::setFontFile(Emoji::kDefaultFont);
  EXPECT_NE(Emoji::picture("🦁", 32), nullptr);

  // Only names with the prefix are emoji.
  EXPECT_EQ(Emoji::of("emoji:🦁"), "🦁");
  EXPECT_EQ(Emoji::of("emoji:"), "");
  EXPECT_EQ(Emoji::of("lion"), "");
}

}  // namespace
}  // namespace engine
