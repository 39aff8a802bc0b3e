/*
 * Dragging a handle changes the height of its platform, and when the girl's platform comes close
 * enough to the next one she walks across. currentStep ties the parts together: it picks the
 * handle that is switched on, the pair of heights to compare and the platform LateUpdate stands
 * her on. All of this depends on ready_, since the later methods index the lists without checking
 * sizes.
 */
#include "levels/stories/fitness/fitness4.h"

#include <cmath>
#include <cstddef>

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/fitness/shared/fitness_steps.h"
#include "levels/stories/shared/story_sound.h"

void Fitness4::Start() {
  ready_ = FitnessSteps::Build(*this, btns, platforms, girl, kLastStep, btnsB, btnStartPoses, platformStartPoses);
  if (!ready_) return;
  for (auto& b : btnsB)
    if (DraggableItem* drag = b.get())
      drag->DragStartedEvent.addListener([this] { StorySound::Play(*this, stairMoveAudio); }, this);
  SetHandle(currentStep, true);
}

void Fitness4::Update() {
  if (over || !ready_) return;
  for (std::size_t i = 0; i < btnsB.size() && i < platforms.size(); ++i) {
    DraggableItem* drag = btnsB[i].get();
    engine::GameObject* handle = btns[i].get();
    engine::GameObject* step = platforms[i].get();
    if (!drag || !drag->dragging || !handle || !step) continue;
    // The platform moves by as much as the handle has left its start: a height of 200 with the
    // handle pulled from 50 to 80 becomes 230. With diffReq 30, a next platform of 255 is then
    // within reach.
    FitnessSteps::SetHeight(*step, platformStartPoses[i] + (handle->transform().anchoredPosition().y - btnStartPoses[i]));
    if (static_cast<int>(i) != currentStep || currentStep >= kLastStep) continue;
    engine::GameObject* next = platforms[i + 1].get();
    if (next && std::abs(FitnessSteps::Height(*next) - FitnessSteps::Height(*step)) <= diffReq) StepOver();
  }
}

void Fitness4::StepOver() {
  // The old handle must go off before currentStep moves on, or the wrong one would be switched.
  SetHandle(currentStep, false);
  ++currentStep;
  StorySound::Play(*this, girlMoveAudio);
  engine::GameObject* g = girl.get();
  engine::GameObject* handle = btns[static_cast<std::size_t>(currentStep)].get();
  if (!g || !handle) return;
  // Only x is tweened; LateUpdate sees to her height, already from the new platform. The new
  // handle comes on when she arrives, not while she walks.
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
  // Standing her here, after the heights set in Update, keeps her on a platform that is being
  // dragged.
  if (engine::GameObject* step = platforms[static_cast<std::size_t>(currentStep)].get()) FitnessSteps::StandOn(*g, *step);
}

void Fitness4::SetHandle(int i, bool on) { FitnessSteps::SetHandle(btnsB[static_cast<std::size_t>(i)], on); }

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
