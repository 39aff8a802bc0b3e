#pragma once

// What a player sees of a label: where it lies and what it is drawn on.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace screen_text {

struct Box {
  float x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

inline Box worldBox(const engine::Transform& t) {
  engine::Vec3 c[4];
  t.worldCorners(c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const auto& p : c) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  return b;
}

inline double luminance(engine::Color c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The contrast ratio of two colours, 1 (none) to 21.
inline double contrast(engine::Color a, engine::Color b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Ink of colour `ink` blended over an opaque ground, as the screen shows it.
inline engine::Color over(engine::Color ink, engine::Color ground) {
  auto mix = [&](float i, float g) { return i * ink.a + g * (1 - ink.a); };
  return {mix(ink.r, ground.r), mix(ink.g, ground.g), mix(ink.b, ground.b), 1};
}

inline bool under(const engine::GameObject& g, const engine::GameObject& root) {
  for (const engine::GameObject* p = &g; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

inline bool contains(const Box& b, float x, float y) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; }

// What the label at `index` of the draw order is drawn on: the last plain
// coloured image before it under its centre that `shows` with it; nullopt
// over a picture.
template <class Shows>
std::optional<engine::Color> ground(const std::vector<engine::Graphic*>& drawn, size_t index, Shows shows) {
  Box own = worldBox(drawn[index]->transform());
  float cx = (own.x0 + own.x1) / 2, cy = (own.y0 + own.y1) / 2;
  for (size_t j = index; j-- > 0;) {
    auto* image = dynamic_cast<engine::Image*>(drawn[j]);
    if (!image || image->color().a < 0.5f || !shows(*image) || !contains(worldBox(image->transform()), cx, cy))
      continue;
    if (image->hasSprite()) return std::nullopt;
    return image->color();
  }
  return std::nullopt;
}
inline std::optional<engine::Color> ground(const std::vector<engine::Graphic*>& drawn, size_t index) {
  return ground(drawn, index, [](const engine::Image&) { return true; });
}

}  // namespace screen_text
