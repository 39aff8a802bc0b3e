/*
 * Prepares and moves the row of platforms for levels whose girl climbs from one to the next. Build
 * must succeed before a level indexes the three lists it fills, as they are matched to the handles
 * by position. The other functions keep no state: they read or write a platform's size, the girl's
 * position or a handle's dragging directly.
 */
#include "levels/stories/fitness/shared/fitness_steps.h"

#include <cstddef>

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

bool FitnessSteps::Build(const engine::Component& level, const std::vector<engine::Handle<engine::GameObject>>& btns,
                         const std::vector<engine::Handle<engine::GameObject>>& platforms,
                         const engine::Handle<engine::GameObject>& girl, int lastStep,
                         std::vector<engine::Handle<DraggableItem>>& btnsB, std::vector<float>& btnStartPoses,
                         std::vector<float>& platformStartPoses) {
  // Steps are numbered from 0, so a last step of 5 needs six platforms and six handles.
  const auto need = static_cast<std::size_t>(lastStep + 1);
  const auto handles = SceneRefs::NeedAll(btns, level, "btns");
  const auto steps = SceneRefs::NeedAll(platforms, level, "platforms");
  std::size_t complete = 0;
  // Counts the pairs in which handle, platform and DraggableItem are all there; the test order
  // keeps getComponent from being called on a missing handle.
  for (std::size_t i = 0; i < handles.size() && i < steps.size(); ++i)
    complete += handles[i] && steps[i] && handles[i]->getComponent<DraggableItem>();
  if (handles.size() < need || steps.size() < need || complete < need || !SceneRefs::Need(girl, level, "girl")) {
    engine::logError("{}: needs {} platforms and {} handles with a DraggableItem each; the level stays still",
                     level.name(), need, need);
    return false;
  }
  // The lists are appended to, not cleared, so they must come in empty for index i to mean handle
  // i.
  for (std::size_t i = 0; i < handles.size(); ++i) {
    btnsB.emplace_back(handles[i]->getComponent<DraggableItem>());
    btnStartPoses.push_back(handles[i]->transform().anchoredPosition().y);
    // A handle beyond the last platform gets a height of 0, which keeps the lists the same length.
    platformStartPoses.push_back(i < steps.size() && steps[i] ? Height(*steps[i]) : 0);
  }
  return true;
}

float FitnessSteps::Height(const engine::GameObject& platform) { return platform.transform().sizeDelta().y; }

void FitnessSteps::SetHeight(engine::GameObject& platform, float height) {
  engine::Transform& t = platform.transform();
  t.setSizeDelta({t.sizeDelta().x, height});
}

void FitnessSteps::StandOn(engine::GameObject& girl, const engine::GameObject& platform) {
  const engine::Transform& t = platform.transform();
  // Only her height changes. A platform anchored at y 100 and 250 high puts her at 350, which is
  // its top as long as the platform is anchored by its lower edge.
  girl.transform().setAnchoredPosition({girl.transform().anchoredPosition().x, t.anchoredPosition().y + Height(platform)});
}

void FitnessSteps::SetHandle(const engine::Handle<DraggableItem>& handle, bool on) {
  DraggableItem* drag = handle.get();
  if (!drag) return;
  if (on)
    drag->Enable();
  else
    drag->Disable();
}
