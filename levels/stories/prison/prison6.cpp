/*
 * Adds up the time a button is held and wins once the total reaches maxVal, unless the patrolling
 * guard looks in first. Pressed and Released handle the visible side, swapping the posters and
 * driving the arm's tweens, while Update does the counting and the guard check. The arm's tweens
 * carry the arm object as id, so either handler can cancel what the other started.
 */
#include "levels/stories/prison/prison6.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/prison/shared/guard_watch.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison6::Start() {
  engine::GameObject* g = SceneRefs::Need(guard, *this, "guard");
  engine::GameObject* far = SceneRefs::Need(guardTarget, *this, "guardTarget");
  if (g && far) {
    // The patrol's near end is wherever the scene placed the guard, so it is read before the
    // patrol moves him.
    guardPos = engine::Vec3(g->transform().anchoredPosition());
    GuardWatch::Patrol(*g, {guardPos.x, guardPos.y}, far->transform().anchoredPosition(), guardMoveDur, guardWaitDur);
  }
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) {
    b->onPress().addListener([this] { Pressed(); }, this);
    b->onRelease().addListener([this] { Released(); }, this);
  }
}

void Prison6::Pressed() {
  StorySound::Play(*this, paperAudio);
  if (poster1 && poster2) ExtensionMethods::ReplaceWith(*poster1, *poster2);
  engine::GameObject* a = arm.get();
  if (!a) return;
  // A quick new press may find the arm still turning back from Released; that tween is dropped so
  // two rotations do not pull at the arm together.
  tw::TweenSystem::of(context()).kill(a);
  tw::localRotate(a->transform(), {0, 0, armAngle}, armMoveDur).setId(a).onComplete([this] {
    engine::GameObject* swinging = arm.get();
    if (!swinging) return;
    // Added to the raised angle, the swing rocks the arm by 10 degrees and back without end, until
    // a kill by id.
    tw::localRotate(swinging->transform(), {0, 0, kSwing}, kSwingSeconds, tw::RotateMode::LocalAxisAdd)
        .setLoops(-1, tw::LoopType::Yoyo)
        .setEase(tw::Ease::InOutSine)
        .setId(swinging)
        .onStepComplete([this] {
          // The counter goes up per half swing and the sound plays on odd values, so at 0.25 s a
          // half swing there is one hit every 0.5 s.
          if (i % 2 == 1) StorySound::Play(*this, hitAudio);
          ++i;
        });
  });
}

// The endless swing would never finish by itself, so it is killed before the arm turns back to
// angle 0.
void Prison6::Released() {
  if (poster1 && poster2) ExtensionMethods::ReplaceWith(*poster2, *poster1);
  engine::GameObject* a = arm.get();
  if (!a) return;
  tw::TweenSystem::of(context()).kill(a);
  tw::localRotate(a->transform(), {0, 0, 0}, armMoveDur).setId(a);
}

void Prison6::Update() {
  if (over) return;
  ButtonExtended* b = btn.get();
  if (b && b->isPressing()) {
    engine::GameObject* g = guard.get();
    // Checked before time is added, so a frame in which he sees the digging gives no progress.
    // Outside a press he is not consulted at all.
    if (g && GuardWatch::Sees(*g, guardXMin, guardXMax)) {
      GuardWatch::Caught(*this, *g, disclamer.get());
      return;
    }
    // The total is kept between presses, so letting go to hide costs nothing already dug.
    curVal += context().time().deltaTime;
    if (engine::GameObject* h = hole.get()) {
      // The hole grows linearly from 0.2 to full size: 3 of 6 seconds give 0.2 + 0.5 * 0.8 = 0.6.
      float s = ExtensionMethods::MapClamped(curVal, 0, maxVal, kHoleFrom, 1);
      h->transform().setLocalScale({s, s, s});
    }
  }
  if (curVal >= maxVal) {
    // Makes Update return at its first line from the next frame on, so the win is issued once
    // here.
    over = true;
    if (engine::GameObject* g = guard.get()) tw::TweenSystem::of(context()).kill(g);
    if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
    Win();
  }
}

void register_prison6(engine::TypeRegistry& r) {
  r.type<Prison6>("Prison6")
      .base<LevelBase>()
      .field("hitAudio", &Prison6::hitAudio)
      .field("paperAudio", &Prison6::paperAudio)
      .field("guardMoveDur", &Prison6::guardMoveDur)
      .field("guardWaitDur", &Prison6::guardWaitDur)
      .field("armAngle", &Prison6::armAngle)
      .field("armMoveDur", &Prison6::armMoveDur)
      .field("guard", &Prison6::guard)
      .field("guardTarget", &Prison6::guardTarget)
      .field("disclamer", &Prison6::disclamer)
      .field("guardXMax", &Prison6::guardXMax)
      .field("guardXMin", &Prison6::guardXMin)
      .field("arm", &Prison6::arm)
      .field("hole", &Prison6::hole)
      .field("btn", &Prison6::btn)
      .field("poster1", &Prison6::poster1)
      .field("poster2", &Prison6::poster2)
      .field("face1", &Prison6::face1)
      .field("face2", &Prison6::face2)
      .field("maxVal", &Prison6::maxVal)
      .field("curVal", &Prison6::curVal);
}
