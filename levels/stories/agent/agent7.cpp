/*
 * Lets a brush uncover objects by rubbing. Trigger contacts keep isTouching up to date and load
 * the brush when it meets the powder; Update then measures the pointer's speed through RubMeasure
 * and, while the brush is dragged fast enough, adds frame time to the touched objects. An object
 * past timerMax is swapped for its partner in kids2 and the brush is emptied. kids, kids2, timers
 * and isTouching run parallel by index.
 */
#include "levels/stories/agent/agent7.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/agent/shared/rub_measure.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Agent7::Start() {
  AS = getComponent<engine::AudioSource>();
  // Both lists take their length from kids, and Update and the trigger handlers index them by
  // position in kids, so kids must not grow after this.
  timers.assign(kids.size(), 0);
  isTouching.assign(kids.size(), false);
  if (DraggableItem* brush = SceneRefs::Need(comb, *this, "comb"))
    if (auto* emitter = brush->gameObject().getComponent<TriggerEmitter>()) {
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BrushEnter(c); }, this);
      emitter->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { BrushExit(c); }, this);
    }
}

void Agent7::BrushEnter(engine::Collider2D& other) {
  // Contact is recorded with a clean brush too, so an object already under the brush counts as
  // soon as the brush is powdered.
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == &other.gameObject()) isTouching[i] = true;
  if (!StoryNames::Is(other, "powder")) return;
  StorySound::Play(*this, fircaAudio);
  Powdered(true);
}

void Agent7::BrushExit(engine::Collider2D& other) {
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == &other.gameObject()) isTouching[i] = false;
}

void Agent7::Update() {
  if (over || !isPowdered) return;
  const engine::Vec2 pointer = RubMeasure::Pointer(canvas.get());
  // With an amount of 0.2, a steady 10 units per frame gives 2, then 3.6, so the default threshold
  // of 3 is passed on the second frame.
  RubMeasure::Blend(mousePosChange, mousePosChangeAmount, pointer, lastMousePos);
  DraggableItem* brush = comb.get();
  if (brush && brush->dragging && mousePosChange > mousePosThreshold) {
    const float dt = context().time().deltaTime;
    // Every touched object scrubs this frame, even after one used the powder up.
    for (size_t i = 0; i < kids.size(); ++i) {
      engine::GameObject* kid = kids[i].get();
      if (!isTouching[i] || !kid || !kid->activeSelf()) continue;
      // Time adds up over separate strokes; neither a pause nor a new dip resets it.
      timers[i] += dt;
      if (timers[i] > timerMax) {
        if (engine::GameObject* shown = i < kids2.size() ? kids2[i].get() : nullptr)
          ExtensionMethods::ReplaceWith(*kid, *shown);
        Powdered(false);
        // Stopped here because the next Update returns early on isPowdered and would not reach the
        // else branch.
        Scrubbing(false);
        if (StoryNames::Is(*kid, "phone")) {
          over = true;
          Win();
        }
      } else {
        Scrubbing(true);
      }
    }
  } else {
    Scrubbing(false);
  }
  lastMousePos = pointer;
}

void Agent7::LateUpdate() {
  engine::ParticleEmitter* dust = part.get();
  DraggableItem* brush = comb.get();
  if (dust && brush) dust->transform().setPosition(brush->transform().position());
}

void Agent7::Powdered(bool on) {
  isPowdered = on;
  if (DraggableItem* brush = comb.get())
    if (auto* image = brush->gameObject().getComponent<engine::Image>()) image->setSprite((on ? comb2 : comb1).name);
}

// Called frame after frame during a rub, so a sound already playing is not restarted and the
// emitter is set just when its state differs.
void Agent7::Scrubbing(bool on) {
  if (engine::AudioSource* sound = AS.get()) {
    if (!on) sound->stop();
    else if (!sound->isPlaying()) sound->play();
  }
  if (engine::ParticleEmitter* dust = part.get(); dust && dust->enabled() != on) dust->setEnabled(on);
}

void register_agent7(engine::TypeRegistry& r) {
  // timers, isTouching and AS are not registered, because Start fills them.
  r.type<Agent7>("Agent7")
      .base<LevelBase>()
      .field("fircaAudio", &Agent7::fircaAudio)
      .field("part", &Agent7::part)
      .field("canvas", &Agent7::canvas)
      .field("kids", &Agent7::kids)
      .field("kids2", &Agent7::kids2)
      .field("comb", &Agent7::comb)
      .field("comb1", &Agent7::comb1)
      .field("comb2", &Agent7::comb2)
      .field("isPowdered", &Agent7::isPowdered)
      .field("mousePosChange", &Agent7::mousePosChange)
      .field("mousePosChangeAmount", &Agent7::mousePosChangeAmount)
      .field("mousePosThreshold", &Agent7::mousePosThreshold)
      .field("lastMousePos", &Agent7::lastMousePos)
      .field("timerMax", &Agent7::timerMax)
      .field("count", &Agent7::count);
}
