#pragma once

#include <functional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// A rich-text label on a UI object: its text is laid out in the object's
// rectangle (Transform::rect()) with the named font. The layout is made on
// demand and kept until the text, a setting or the rectangle changes.
class Label : public Graphic {
 public:
  // Maps a screen point to the world, e.g. through a canvas camera.
  using ScreenToWorld = std::function<Vec3(Vec2)>;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& font() const { return font_; }
  void setFont(std::string asset);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  bool bold() const { return bold_; }
  void setBold(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  bool richText() const { return richText_; }
  void setRichText(bool on);
  HorizontalTextAlign horizontalAlignment() const { return horizontal_; }
  void setHorizontalAlignment(HorizontalTextAlign a);
  VerticalTextAlign verticalAlignment() const { return vertical_; }
  void setVerticalAlignment(VerticalTextAlign a);
  // The pictures <sprite=N> shows: sprite names separated by commas
  // ("emoji:🪙,coin_pack"), N counting from 0.
  const std::string& spriteAsset() const { return spriteAsset_; }
  void setSpriteAsset(std::string asset) { spriteAsset_ = std::move(asset); }
  // Picture N of the set; empty when the set has no such entry.
  std::string spriteName(int n) const;

  // The label's own style (its size and bold) that tags change, and its
  // text parsed as the layout reads it (tags taken out when rich text is on).
  TextStyle baseStyle() const;
  RichText parsedText() const;

  // The current layout, made now if anything changed.
  const TextLayout& layout();
  // Lays the text out now even if nothing seems to have changed.
  const TextLayout& forceLayout();
  const std::vector<LineInfo>& lineInfo() { return layout().lines; }
  int lineCount() { return static_cast<int>(layout().lines.size()); }
  // Size the text takes: the widest line by the height of the shown lines.
  Vec2 preferredSize() { return layout().size; }

  // The link under a point, or -1; the id is layout().links[i].id.
  int findLink(Vec2 localPoint);
  int findLinkAtWorld(Vec3 worldPoint);
  // Without a camera the screen point is the world point (an overlay canvas).
  int findLinkAtScreen(Vec2 screenPoint, const ScreenToWorld& camera = {});
  // The id of the link under a local point, empty when none.
  std::string linkIdAt(Vec2 localPoint);

 private:
  void markDirty() { dirty_ = true; }
  LayoutSettings settings() const;

  std::string text_;
  std::string font_ = "DejaVu Sans";
  float fontSize_ = 36;
  bool bold_ = false;
  bool wordWrap_ = true;
  bool richText_ = true;
  HorizontalTextAlign horizontal_ = HorizontalTextAlign::Left;
  VerticalTextAlign vertical_ = VerticalTextAlign::Top;
  std::string spriteAsset_;

  bool dirty_ = true;
  Rect laidOutRect_;
  Color laidOutColor_;
  TextLayout layout_;
};

}  // namespace engine
