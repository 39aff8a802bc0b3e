#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

// Draw order of UI items by height: each frame the items become the
// children at indices 0, 1, ... from the highest to the lowest (with
// reverse, from the lowest), so lower items are drawn over higher ones.
class CanvasDepthSorter : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> items;
  bool reverse = false;

  // Heights are compared in whole hundredths of a canvas unit; items in the
  // same hundredth keep their order in items. Sorting reorders items itself.
  static long long heightKey(float anchoredY);
  // The same order for a script that sorts its own items in its own step.
  static void Sort(std::vector<engine::Handle<engine::GameObject>>& items, bool reverse = false);

  void Update() override;
};
