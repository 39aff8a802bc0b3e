#include "core/components/canvas_depth_sorter.h"

#include <algorithm>
#include <cmath>

long long CanvasDepthSorter::heightKey(float y) {
  if (!std::isfinite(y)) return 0;
  return static_cast<long long>(std::floor(static_cast<double>(y) * 100.0));
}

void CanvasDepthSorter::Update() { Sort(items, reverse); }

void CanvasDepthSorter::Sort(std::vector<engine::Handle<engine::GameObject>>& items, bool reverse) {
  // Items that are gone go last and are skipped.
  std::stable_partition(items.begin(), items.end(), [](const auto& h) { return static_cast<bool>(h); });
  auto alive = std::find_if(items.begin(), items.end(), [](const auto& h) { return !h; });
  // A key per item (not a difference cut to an integer) keeps the ordering
  // transitive; the stable sort keeps ties in list order from frame to frame.
  auto key = [](const engine::Handle<engine::GameObject>& h) {
    return heightKey(h->transform().anchoredPosition().y);
  };
  std::stable_sort(items.begin(), alive, [&key, reverse](const auto& a, const auto& b) {
    return reverse ? key(a) < key(b) : key(a) > key(b);
  });
  int i = 0;
  for (auto it = items.begin(); it != alive; ++it, ++i) {
    engine::Transform& t = (*it)->transform();
    if (t.siblingIndex() != i) t.setSiblingIndex(i);
  }
}
