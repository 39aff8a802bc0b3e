/*
 * Holds a label's text settings and turns them into a layout only when somebody asks for one. The
 * setters just mark the layout stale, and only if the value really changed. Link queries go
 * through layout(), so they work on up-to-date geometry, and world and screen points are first
 * brought down to the label's local space.
 */
#include "engine/text/label.h"

#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/text/font_library.h"

#include <string_view>

namespace engine {

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  markDirty();
}

void Label::setFont(std::string asset) {
  if (asset == font_) return;
  font_ = std::move(asset);
  markDirty();
}

void Label::setFontSize(float size) {
  // A refused size leaves the old one, and the layout, untouched.
  if (!isFinite(size) || size <= 0) {
    logWarning("refused font size {} on '{}'", size, name());
    return;
  }
  if (size == fontSize_) return;
  fontSize_ = size;
  markDirty();
}

void Label::setBold(bool on) {
  if (on == bold_) return;
  bold_ = on;
  markDirty();
}

void Label::setWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  markDirty();
}

void Label::setRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  markDirty();
}

void Label::setHorizontalAlignment(HorizontalTextAlign a) {
  if (a == horizontal_) return;
  horizontal_ = a;
  markDirty();
}

void Label::setVerticalAlignment(VerticalTextAlign a) {
  if (a == vertical_) return;
  vertical_ = a;
  markDirty();
}

LayoutSettings Label::settings() const {
  LayoutSettings s;
  s.rect = transform().rect();
  s.font = font_;
  s.wordWrap = wordWrap_;
  s.horizontal = horizontal_;
  s.vertical = vertical_;
  s.color = color();
  s.fontSize = fontSize_;
  return s;
}

TextStyle Label::baseStyle() const {
  TextStyle base;
  base.size = fontSize_;
  base.bold = bold_;
  return base;
}

RichText Label::parsedText() const {
  return richText_ ? parseRichText(text_, baseStyle()) : plainRichText(text_, baseStyle());
}

// The rectangle and colour are remembered from the same settings the text was laid out with, so
// layout() compares against what was really used.
const TextLayout& Label::forceLayout() {
  LayoutSettings s = settings();
  layout_ = layoutText(parsedText(), s, FontLibrary::of(context()));
  laidOutRect_ = s.rect;
  laidOutColor_ = s.color;
  dirty_ = false;
  return layout_;
}

// Rectangle and colour are not set through this class's setters and so do not mark it dirty; they
// are compared on each call. A new rectangle needs a full layout, a new colour only a recolouring.
// The reference is to a member that the next layout overwrites.
const TextLayout& Label::layout() {
  if (dirty_ || transform().rect() != laidOutRect_) return forceLayout();
  if (color() != laidOutColor_) {
    recolor(layout_, color());
    laidOutColor_ = color();
  }
  return layout_;
}

int Label::findLink(Vec2 localPoint) { return layout().linkAt(localPoint); }

int Label::findLinkAtWorld(Vec3 worldPoint) {
  Vec3 local = transform().inverseTransformPoint(worldPoint);
  return findLink(local.xy());
}

int Label::findLinkAtScreen(Vec2 screenPoint, const ScreenToWorld& camera) {
  Vec3 world = camera ? camera(screenPoint) : Vec3(screenPoint.x, screenPoint.y, 0);
  return findLinkAtWorld(world);
}

std::string Label::linkIdAt(Vec2 localPoint) {
  int k = findLink(localPoint);
  return k < 0 ? std::string() : layout().links[k].id;
}

// Walks the list comma by comma without splitting it up. For "a, b,c", 1 gives "b" with its blank
// trimmed and 3 gives an empty string. An empty entry between two commas still takes up a number.
std::string Label::spriteName(int n) const {
  if (n < 0) return {};
  std::string_view rest = spriteAsset_;
  for (int i = 0;; ++i) {
    size_t comma = rest.find(',');
    std::string_view entry = rest.substr(0, comma);
    if (i == n) {
      while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
      while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
      return std::string(entry);
    }
    if (comma == std::string_view::npos) return {};
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace engine
