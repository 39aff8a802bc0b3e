/*
 * Here the handles work in pairs: dragging one raises its own platform and lowers its partner's by
 * the same amount, or the reverse. The girl's platform is therefore moved through the handle that
 * opposites gives for currentStep, and that is the one switched on for her. Once her platform is
 * near enough in height to the next, she walks over and the pairing is looked up again for the new
 * step.
 */
#include "levels/stories/fitness/fitness4_old.h"

#include <cmath>
#include <cstddef>

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/fitness/shared/fitness_steps.h"

void Fitness4_old::Start() {
  ready_ = FitnessSteps::Build(*this, btns, platforms, girl, kLastStep, btnsB, btnStartPoses, platformStartPoses);
  if (ready_) SetPartnerHandle(true);
}

void Fitness4_old::Update() {
  if (over || !ready_) return;
  const int n = static_cast<int>(std::min(btnsB.size(), platforms.size()));
  for (int k = 0; k < n; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    DraggableItem* drag = btnsB[ki].get();
    auto pair = opposites.find(k);
    // A handle without a partner, or with one outside the lists, is left out altogether, so even
    // its own platform stays still.
    if (!drag || !drag->dragging || pair == opposites.end() || pair->second < 0 || pair->second >= n) continue;
    const int p = pair->second;
    const auto pi = static_cast<std::size_t>(p);
    engine::GameObject* handle = btns[ki].get();
    engine::GameObject* own = platforms[ki].get();
    engine::GameObject* other = platforms[pi].get();
    engine::GameObject* partner = btns[pi].get();
    if (!handle || !own || !other || !partner) continue;
    // For start heights of 200 and 180, a pull of 30 upwards gives 230 and 150; the sum stays 380.
    // Both are worked out from the start values, so nothing drifts from frame to frame.
    const float d = handle->transform().anchoredPosition().y - btnStartPoses[ki];
    FitnessSteps::SetHeight(*own, platformStartPoses[ki] + d);
    FitnessSteps::SetHeight(*other, platformStartPoses[pi] - d);
    // The partner's handle is moved to match its platform. Otherwise a later drag of that handle
    // would begin from a stale offset and make both platforms jump.
    partner->transform().setAnchoredPosition({partner->transform().anchoredPosition().x, btnStartPoses[pi] - d});
    // The step is tested on the partner's platform, since she stands on that one and not on the
    // platform of the dragged handle.
    if (p != currentStep || currentStep >= kLastStep) continue;
    engine::GameObject* next = platforms[static_cast<std::size_t>(currentStep + 1)].get();
    if (next && std::abs(FitnessSteps::Height(*next) - FitnessSteps::Height(*other)) <= diffReq) StepOver();
  }
}

void Fitness4_old::StepOver() {
  // SetPartnerHandle looks up currentStep itself, so switching off has to come before the
  // increment and switching on after it.
  SetPartnerHandle(false);
  ++currentStep;
  engine::GameObject* g = girl.get();
  engine::GameObject* handle = btns[static_cast<std::size_t>(currentStep)].get();
  if (!g || !handle) return;
  engine::tween::moveX(g->transform(), handle->transform().position().x, kWalkSeconds).setTarget(this).onComplete([this] {
    // This also runs on arrival at the last platform, but over is set straight after, and Update
    // then ignores the handles.
    SetPartnerHandle(true);
    if (currentStep != kLastStep) return;
    over = true;
    if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
    Win();
  });
}

void Fitness4_old::LateUpdate() {
  engine::GameObject* g = girl.get();
  if (!ready_ || !g) return;
  // currentStep has already moved on when a walk begins, so during the walk her height is taken
  // from the platform she is heading for.
  if (engine::GameObject* step = platforms[static_cast<std::size_t>(currentStep)].get()) FitnessSteps::StandOn(*g, *step);
}

// The handle that moves the girl's platform is its partner's.
void Fitness4_old::SetPartnerHandle(bool on) {
  auto pair = opposites.find(currentStep);
  // A step with no usable partner switches nothing, which also keeps the index below within btnsB.
  if (pair == opposites.end() || pair->second < 0 || static_cast<std::size_t>(pair->second) >= btnsB.size()) return;
  FitnessSteps::SetHandle(btnsB[static_cast<std::size_t>(pair->second)], on);
}

void register_fitness4_old(engine::TypeRegistry& r) {
  r.type<Fitness4_old>("Fitness4_old")
      .base<LevelBase>()
      .field("face1", &Fitness4_old::face1)
      .field("face2", &Fitness4_old::face2)
      .field("girl", &Fitness4_old::girl)
      .field("diffReq", &Fitness4_old::diffReq)
      .field("btns", &Fitness4_old::btns)
      .field("platforms", &Fitness4_old::platforms)
      .field("currentStep", &Fitness4_old::currentStep);
}
