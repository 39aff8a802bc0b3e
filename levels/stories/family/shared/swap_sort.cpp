/*
 * Keeps the order in two tables, the fixed slot positions and each item's current slot, and moves
 * the items to match. Start fills both and adds the listeners. From then on a trigger hit swaps
 * two poses entries before it slides the pushed item, and the end of a drag slides the released
 * one to its recorded slot.
 */
#include "levels/stories/family/shared/swap_sort.h"

#include <memory>
#include <utility>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/physics/collider_2d.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_sound.h"

// The listeners hold this, owner and slideAudio by address, so all three must outlive them and
// stay where they are.
void FamilySwapSort::Start(const engine::Component& owner, const std::vector<engine::Handle<TriggerEmitter>>& items,
                           const engine::AudioClipRef& slideAudio, std::function<void()> slid) {
  std::vector<TriggerEmitter*> live = SceneRefs::NeedAll(items, owner, "items");
  positions.assign(live.size(), {});
  poses.clear();
  // An empty entry keeps its index, with a default position and no poses entry, so the other slots
  // keep their numbers.
  for (std::size_t i = 0; i < live.size(); ++i)
    if (live[i]) {
      positions[i] = live[i]->transform().anchoredPosition();
      poses[&live[i]->gameObject()] = static_cast<int>(i);
    }
  // Listeners and slides share one copy of slid, which lives as long as the last of them.
  auto onSlid = std::make_shared<std::function<void()>>(std::move(slid));
  for (TriggerEmitter* item : live) {
    if (!item) continue;
    engine::Handle<TriggerEmitter> self(item);
    item->OnTriggerEnter2d.addListener(
        [this, &owner, self, &slideAudio, onSlid](engine::Collider2D& other) {
          TriggerEmitter* pusher = self.get();
          if (!pusher) return;
          auto pushed = poses.find(&other.gameObject());
          auto mine = poses.find(&pusher->gameObject());
          DraggableItem* held = pusher->gameObject().getComponent<DraggableItem>();
          // Only the held item pushes; a pushed one sliding past another does not.
          if (pushed == poses.end() || mine == poses.end() || !held || !held->dragging) return;
          // Held item in slot 2 over one in slot 4: a is 4 and b is 2, so the held item now owns
          // slot 4 and the other slides to positions[2].
          const int a = pushed->second, b = mine->second;
          mine->second = a;
          pushed->second = b;
          StorySound::Play(owner, slideAudio);
          engine::tween::anchorPos(other.gameObject().transform(), positions[static_cast<std::size_t>(b)],
                                   kSlideSeconds)
              .onComplete([onSlid] { (*onSlid)(); });
        },
        &owner);
    if (DraggableItem* drag = item->gameObject().getComponent<DraggableItem>())
      drag->DragEndedEvent.addListener(
          [this, self] {
            TriggerEmitter* released = self.get();
            if (!released) return;
            auto slot = poses.find(&released->gameObject());
            if (slot == poses.end()) return;
            engine::tween::anchorPos(released->transform(), positions[static_cast<std::size_t>(slot->second)],
                                     kSlideSeconds);
          },
          &owner);
  }
}

int FamilySwapSort::SlotOf(const std::vector<engine::Handle<TriggerEmitter>>& items, int i) const {
  // A bad index, an empty handle and an item Start never recorded all give -1, which matches no
  // slot.
  if (i < 0 || i >= static_cast<int>(items.size())) return -1;
  TriggerEmitter* item = items[static_cast<std::size_t>(i)].get();
  if (!item) return -1;
  auto slot = poses.find(&item->gameObject());
  return slot == poses.end() ? -1 : slot->second;
}

void FamilySwapSort::DisableAll(const std::vector<engine::Handle<TriggerEmitter>>& items) {
  for (const auto& h : items)
    if (TriggerEmitter* item = h.get())
      if (DraggableItem* drag = item->gameObject().getComponent<DraggableItem>()) drag->Disable();
}
