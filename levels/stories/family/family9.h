#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "levels/stories/family/shared/swap_sort.h"

class TriggerEmitter;

namespace engine {
class TypeRegistry;
}  // namespace engine

// The family's day in six pictures, put in order by pushing them past each
// other; the right order wins.
class Family9 : public engine::Component {
 public:
  engine::AudioClipRef swipeAudio;  // every push
  std::vector<engine::Handle<TriggerEmitter>> items;  // each with a DraggableItem
  bool over = false;

  // The item each slot wants, by index in items.
  static constexpr int kExpected[6] = {3, 2, 5, 4, 0, 1};
  static constexpr float kWinAfter = 0.5f;

  void Start() override;
  void CheckWin();

  FamilySwapSort sort;  // the slots (positions) and where each item is (poses)
};

// Registers Family9 and the fields a scene fills.
void register_family9(engine::TypeRegistry& r);
