#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "levels/stories/family/shared/swap_sort.h"

class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Five family members lined up by pushing them past each other; a tick
// lights beside each slot that holds its right member.
class Family1 : public engine::Component {
 public:
  engine::AudioClipRef correctAudio;
  std::vector<engine::Handle<engine::GameObject>> ticks;  // one per slot
  engine::AudioClipRef slideAudio;
  std::vector<engine::Handle<TriggerEmitter>> items;  // each with a DraggableItem
  bool over = false;

  // The item each slot wants, by index in items.
  static constexpr int kExpected[5] = {3, 4, 1, 2, 0};
  static constexpr float kWinAfter = 0.5f;

  void Start() override;
  void CheckWin();

  FamilySwapSort sort;  // the slots (positions) and where each item is (poses)
};

// Registers Family1 and the fields a scene fills.
void register_family1(engine::TypeRegistry& r);
