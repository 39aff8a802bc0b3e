/*
 * Runs two separate chains of trigger events that meet in one check. One goes from the wedge
 * leaving its trigger, through the rolling ball, to the fall of armGirl; the other puts weights on
 * the two ends until girl2 topples. Each chain ends in BothDown, which is given the object that
 * shows the other girl as fallen, so the fall that finishes second wins. Each handler switches off
 * the emitter that called it, so that one contact counts once.
 */
#include "levels/stories/fitness/fitness13.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/fitness/shared/fitness_pieces.h"
#include "levels/stories/shared/story_sound.h"


void Fitness13::Start() {
  if (TriggerEmitter* w = SceneRefs::Need(takoz, *this, "takoz"))
    w->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { WedgeOut(c); }, this);
  if (engine::GameObject* b = SceneRefs::Need(ball, *this, "ball")) {
    if (auto* touch = b->getComponent<TriggerEmitter>())
      touch->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BallHit(c); }, this);
    else
      engine::logError("{}: the ball has no TriggerEmitter", name());
  }
  if (TriggerEmitter* l = SceneRefs::Need(weightTrigL, *this, "weightTrigL"))
    l->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Weight(c, true); }, this);
  if (TriggerEmitter* r = SceneRefs::Need(weightTrigR, *this, "weightTrigR"))
    r->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Weight(c, false); }, this);
}

void Fitness13::WedgeOut(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "takozTrig")) return;
  if (engine::AudioSource* s = yuvarAS.get()) {
    s->play();
    // The handle is resolved again when the wait ends, so a source that is gone by then is
    // skipped.
    ExtensionMethods::WaitAndDo(this, kRollFor, [this] {
      if (engine::AudioSource* a = yuvarAS.get()) a->stop();
    });
  }
  // With the emitter off, a wedge pushed back and pulled out again starts no second roll on top of
  // the first.
  if (TriggerEmitter* w = takoz.get()) w->setEnabled(false);
  engine::GameObject* b = ball.get();
  if (!b) return;
  using engine::tween::Ease;
  // One full turn a second, added to the local angle and repeated without end.
  engine::tween::localRotate(b->transform(), {0, 0, 360}, kSpinSeconds, engine::tween::RotateMode::LocalAxisAdd)
      .setEase(Ease::Linear)
      .setLoops(-1, engine::tween::LoopType::Restart);
  // setSpeedBased makes kRollSpeed units a second instead of a duration: 5000 units at 200 a
  // second take 25 seconds, while the rolling sound stops after 3.
  engine::tween::anchorPosX(b->transform(), kRollX, kRollSpeed).setRelative().setSpeedBased().setEase(Ease::Linear);
}

void Fitness13::BallHit(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "armGirl")) return;
  if (engine::GameObject* b = ball.get())
    if (auto* touch = b->getComponent<TriggerEmitter>()) touch->setEnabled(false);
  // Tweens with the id "armGirl" end before the hop and the fall begin to drive her transform.
  engine::tween::TweenSystem::of(context()).kill("armGirl");
  FitnessPieces::Swap(armGirlF1, armGirlF2);
  engine::GameObject* g = armGirl.get();
  if (!g) return;
  engine::Transform& t = g->transform();
  // The fall turns about the pivot, so it is set before the rotation starts.
  t.setPivot({0.4f, 0.8f});
  // Up 100 units and back, half a second each way, fills the one second of the fall, so she lands
  // as the rotation ends.
  engine::tween::anchorPosY(t, kHop, kHopSeconds).setRelative().setLoops(2, engine::tween::LoopType::Yoyo);
  StorySound::Play(*this, girlFallAudio);
  engine::tween::rotate(t, {0, 0, kFallAngle}, kFallSeconds).onComplete([this] {
    ExtensionMethods::WaitAndDo(this, kWinAfterFall, [this] { BothDown(girl2F2); });
  });
}

void Fitness13::Weight(engine::Collider2D& other, bool left) {
  if (!StoryNames::Has(other, "weight")) return;
  TriggerEmitter* here = (left ? weightTrigL : weightTrigR).get();
  TriggerEmitter* there = (left ? weightTrigR : weightTrigL).get();
  if (here) here->setEnabled(false);
  if (there) there->setEnabled(true);
  other.gameObject().setActive(false);
  const auto& snapped = left ? weightSnappedL : weightSnappedR;
  const auto& across = left ? weightSnappedR : weightSnappedL;
  // Entries 0 and 1 are read below, so both lists are measured first.
  if (snapped.size() < 2 || across.size() < 2) {
    engine::logError("{}: weightSnappedL and weightSnappedR need two objects each", name());
    return;
  }
  StorySound::Play(*this, dumbellSnapAudio);
  // The first weight on an end shows entry 0, the second entry 1. Starting on the left, four
  // weights show L0, R0, L1 and R1: the third finds across[1] still hidden and returns, the fourth
  // finds it shown and topples girl2.
  if (!FitnessPieces::Shown(snapped[0])) {
    if (engine::GameObject* w = snapped[0].get()) w->setActive(true);
    return;
  }
  if (engine::GameObject* w = snapped[1].get()) w->setActive(true);
  if (!FitnessPieces::Shown(across[1])) return;
  FitnessPieces::Swap(girl2F1, girl2F2);
  StorySound::Play(*this, girlFallAudio);
  if (engine::GameObject* g = girl2.get())
    engine::tween::rotate(g->transform(), {0, 0, kToppleAngle}, kToppleSeconds)
        .setEase(engine::tween::Ease::InQuad)
        .onComplete([this] { BothDown(armGirlF2); });
}

// Each girl's look changes when her fall starts, so a fall that ends while
// the other is still going down would win a second time without the guard.
void Fitness13::BothDown(const engine::Handle<engine::GameObject>& otherDown) {
  // If girl2 topples at 0 s and the ball hits at 0.5 s, her fall ends at 1.5 s, finds armGirlF2
  // shown and wins; the check after the other fall comes at 2.5 s and stops at over.
  if (over || !FitnessPieces::Shown(otherDown)) return;
  over = true;
  FitnessPieces::Swap(face1, face2);
  Win();
}

void register_fitness13(engine::TypeRegistry& r) {
  r.type<Fitness13>("Fitness13")
      .base<LevelBase>()
      .field("dumbellSnapAudio", &Fitness13::dumbellSnapAudio)
      .field("yuvarAS", &Fitness13::yuvarAS)
      .field("girlFallAudio", &Fitness13::girlFallAudio)
      .field("takoz", &Fitness13::takoz)
      .field("ball", &Fitness13::ball)
      .field("armGirl", &Fitness13::armGirl)
      .field("armGirlF1", &Fitness13::armGirlF1)
      .field("armGirlF2", &Fitness13::armGirlF2)
      .field("weightTrigL", &Fitness13::weightTrigL)
      .field("weightTrigR", &Fitness13::weightTrigR)
      .field("weightSnappedL", &Fitness13::weightSnappedL)
      .field("weightSnappedR", &Fitness13::weightSnappedR)
      .field("girl2", &Fitness13::girl2)
      .field("girl2F1", &Fitness13::girl2F1)
      .field("girl2F2", &Fitness13::girl2F2)
      .field("face1", &Fitness13::face1)
      .field("face2", &Fitness13::face2);
}
