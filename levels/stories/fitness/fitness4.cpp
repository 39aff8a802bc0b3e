#include "levels/stories/fitness/fitness4.h"

#include <cmath>
#include <cstddef>

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_sound.h"

void Fitness4::Start() {
  // The step reads the platform after the current one up to the last step, so
  // fewer platforms or handles would index past the arrays: such a scene is
  // logged and left inert.
  const auto need = static_cast<std::size_t>(kLastStep + 1);
  const auto handles = SceneRefs::NeedAll(btns, *this, "btns");
  const auto steps = SceneRefs::NeedAll(platforms, *this, "platforms");
  std::size_t complete = 0;
  for (std::size_t i = 0; i < handles.size() && i < steps.size(); ++i)
    complete += handles[i] && steps[i] && handles[i]->getComponent<DraggableItem>();
  if (handles.size() < need || steps.size() < need || complete < need || !SceneRefs::Need(girl, *this, "girl")) {
    engine::logError("{}: needs {} platforms and {} handles with a DraggableItem each; the level stays still",
                     name(), need, need);
    return;
  }
  for (std::size_t i = 0; i < handles.size(); ++i) {
    auto* drag = handles[i]->getComponent<DraggableItem>();
    btnsB.emplace_back(drag);
    if (drag) drag->DragStartedEvent.addListener([this] { StorySound::Play(*this, stairMoveAudio); }, this);
    btnStartPoses.push_back(handles[i]->transform().anchoredPosition().y);
    platformStartPoses.push_back(i < steps.size() && steps[i] ? steps[i]->transform().sizeDelta().y : 0);
  }
  ready_ = true;
  SetHandle(currentStep, true);
}

void Fitness4::Update() {
  if (over || !ready_) return;
  for (std::size_t i = 0; i < btnsB.size() && i < platforms.size(); ++i) {
    DraggableItem* drag = btnsB[i].get();
    engine::GameObject* handle = btns[i].get();
    engine::GameObject* step = platforms[i].get();
    if (!drag || !drag->dragging || !handle || !step) continue;
    engine::Transform& t = step->transform();
    t.setSizeDelta({t.sizeDelta().x, platformStartPoses[i] + (handle->transform().anchoredPosition().y - btnStartPoses[i])});
    if (static_cast<int>(i) != currentStep || currentStep >= kLastStep) continue;
    engine::GameObject* next = platforms[i + 1].get();
    if (next && std::abs(next->transform().sizeDelta().y - t.sizeDelta().y) <= diffReq) StepOver();
  }
}

void Fitness4::StepOver() {
  SetHandle(currentStep, false);
  ++currentStep;
  StorySound::Play(*this, girlMoveAudio);
  engine::GameObject* g = girl.get();
  engine::GameObject* handle = btns[static_cast<std::size_t>(currentStep)].get();
  if (!g || !handle) return;
  engine::tween::moveX(g->transform(), handle->transform().position().x, kWalkSeconds).setTarget(this).onComplete([this] {
    if (currentStep != kLastStep) {
      SetHandle(currentStep, true);
      return;
    }
    over = true;
    if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
    Win();
  });
}

void Fitness4::LateUpdate() {
  engine::GameObject* g = girl.get();
  if (!ready_ || !g) return;
  engine::GameObject* step = platforms[static_cast<std::size_t>(currentStep)].get();
  if (!step) return;
  const engine::Transform& t = step->transform();
  g->transform().setAnchoredPosition({g->transform().anchoredPosition().x, t.anchoredPosition().y + t.sizeDelta().y});
}

void Fitness4::SetHandle(int i, bool on) {
  DraggableItem* drag = btnsB[static_cast<std::size_t>(i)].get();
  if (!drag) return;
  if (on)
    drag->Enable();
  else
    drag->Disable();
}

void register_fitness4(engine::TypeRegistry& r) {
  r.type<Fitness4>("Fitness4")
      .base<LevelBase>()
      .field("stairMoveAudio", &Fitness4::stairMoveAudio)
      .field("girlMoveAudio", &Fitness4::girlMoveAudio)
      .field("face1", &Fitness4::face1)
      .field("face2", &Fitness4::face2)
      .field("girl", &Fitness4::girl)
      .field("diffReq", &Fitness4::diffReq)
      .field("btns", &Fitness4::btns)
      .field("platforms", &Fitness4::platforms)
      .field("currentStep", &Fitness4::currentStep);
}
