#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class TriggerEmitter;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Items sorted by pushing: the held item, moved over another, takes that
// one's slot and sends it sliding into the slot it has just left. The
// slots are the items' start positions; a released item slides back to the
// slot it now belongs to.
struct FamilySwapSort {
  static constexpr float kSlideSeconds = 0.5f;

  std::vector<engine::Vec2> positions;                       // slot k's anchored position
  std::unordered_map<const engine::GameObject*, int> poses;  // each item's current slot

  // Records the slots and wires every item, owned by owner: slid runs each
  // time a pushed item's slide ends, and only then.
  void Start(const engine::Component& owner, const std::vector<engine::Handle<TriggerEmitter>>& items,
             const engine::AudioClipRef& slideAudio, std::function<void()> slid);

  // The slot item i belongs to now (-1 for no item).
  int SlotOf(const std::vector<engine::Handle<TriggerEmitter>>& items, int i) const;
  // Every item's drag switched off; the forced release slides a held one home.
  static void DisableAll(const std::vector<engine::Handle<TriggerEmitter>>& items);
};
