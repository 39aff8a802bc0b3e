/*
 * Sets up a context with a font library reading the source assets, and builds labels in it for
 * layout tests. A test makes a label, takes its layout, then checks it with expectPartition or
 * compares its spans with a list of first and count pairs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/context/context.h"
#include "engine/object/transform.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "support/source_dirs.h"

namespace engine::test {

// A context with the source tree's font table and labels of a given size.
class TextTest : public testing::Test {
 protected:
  Label& makeLabel(const std::string& text, Vec2 size, const std::string& font = "DejaVu Sans",
                   float fontSize = 30, GameObject* parent = nullptr) {
    GameObject& go = ctx.createObject("Label", parent);
    Label& label = go.addComponent<Label>();
    go.transform().setSizeDelta(size);
    label.setFont(font);
    label.setFontSize(fontSize);
    label.setText(text);
    return label;
  }

  // Every line starts where the one before ended, and they cover the text.
  static void expectPartition(const TextLayout& layout) {
    int next = 0;
    for (const auto& line : layout.lines) {
      EXPECT_EQ(line.firstCharacterIndex, next);
      next += line.characterCount;
    }
    // Catches characters left over after the last line. A layout without lines passes only if it
    // has no characters.
    EXPECT_EQ(next, static_cast<int>(layout.characters.size()));
  }

  // Declared before fonts, whose initialiser uses it; members are built in declaration order.
  Context ctx;
  FontLibrary& fonts = ctx.addSystem<FontLibrary>(tw_test::sourceAssetsDir().string());
};

struct LineSpan {
  int first;
  int count;
  bool operator==(const LineSpan&) const = default;
};

inline std::vector<LineSpan> spans(const TextLayout& layout) {
  std::vector<LineSpan> out;
  for (const auto& l : layout.lines) out.push_back({l.firstCharacterIndex, l.characterCount});
  return out;
}

// Lets a failed comparison print readable pairs such as {0,5}.
inline std::ostream& operator<<(std::ostream& os, const LineSpan& s) {
  return os << "{" << s.first << "," << s.count << "}";
}

}  // namespace engine::test
