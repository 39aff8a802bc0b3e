/*
 * Pushes two pieces about with a fan and wins when the glasses have been moved far enough. Start
 * records the starting positions and hooks the fan's trigger; FanEnter and FanExit keep the
 * touching flags, which Update turns into motion through Drift. The hair's distance from its start
 * then unlocks the glasses, whose own distance from their start decides the win. LateUpdate lays
 * hairBack on the hair once Update has moved it.
 */
#include "levels/stories/agent/agent8.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Agent8::Start() {
  // A full turn ends where it began, so restarting the loop shows no jump, and linear easing keeps
  // the speed even. At 0.25 s per turn the blades make four turns a second.
  if (engine::GameObject* blades = SceneRefs::Need(fanInner, *this, "fanInner"))
    engine::tween::localRotate(blades->transform(), {0, 0, 360}, kSpinSeconds, engine::tween::RotateMode::LocalAxisAdd)
        .setEase(engine::tween::Ease::Linear)
        .setLoops(-1, engine::tween::LoopType::Restart);
  if (DraggableItem* g = SceneRefs::Need(glasses, *this, "glasses")) {
    glassesRT = g->gameObject();
    glassesStartPos = g->transform().anchoredPosition();
  }
  if (engine::GameObject* h = SceneRefs::Need(hair, *this, "hair")) hairStartPos = h->transform().anchoredPosition();
  if (TriggerEmitter* f = SceneRefs::Need(fan, *this, "fan")) {
    fanRT = f->gameObject();
    f->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { FanEnter(c); }, this);
    f->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { FanExit(c); }, this);
  }
}

void Agent8::FanEnter(engine::Collider2D& other) {
  if (StoryNames::Is(other, "peruk")) {
    isPerukTouching = true;
    // Limits the sound to the first contact; later contacts still set isPerukTouching and push the
    // piece again.
    if (!isPerukRemoved) {
      isPerukRemoved = true;
      StorySound::Play(*this, perukAudio);
    }
  } else if (StoryNames::Is(other, "hair")) {
    isHairTouching = true;
    if (!isHairRemoved) {
      isHairRemoved = true;
      StorySound::Play(*this, perukAudio);
    }
  }
}

void Agent8::FanExit(engine::Collider2D& other) {
  if (StoryNames::Is(other, "peruk")) isPerukTouching = false;
  else if (StoryNames::Is(other, "hair")) isHairTouching = false;
}

void Agent8::Drift(engine::GameObject* piece, bool touched, engine::Vec2& speed) {
  engine::GameObject* f = fanRT.get();
  if (!piece || !f) return;
  engine::Vec2 pos = piece->transform().anchoredPosition();
  engine::Vec2 target{};
  // The push points from the fan to the piece, so it turns as the fan is dragged around. The two
  // anchored positions are compared directly, which needs a shared parent and anchors. Without
  // contact the target stays zero and the piece coasts to rest.
  if (touched) target = (pos - f->transform().anchoredPosition()).normalized() * power;
  // The blend is per frame, not per second: from rest, with ivme 0.2 and a push of 50, the speed
  // goes 10, 18, 24.4.
  speed = speed + (target - speed) * ivme;
  piece->transform().setAnchoredPosition(pos + speed * context().time().deltaTime);
}

void Agent8::Update() {
  Drift(peruk.get(), isPerukTouching, perukMoveVec);
  engine::GameObject* h = hair.get();
  Drift(h, isHairTouching, hairMoveVec);
  // The straight distance from the start counts, not the path travelled: an offset of (30, 40) is
  // exactly 50 and not yet enough. The flag makes the unlocking a single event.
  if (!isGlassesEnabled && h && (h->transform().anchoredPosition() - hairStartPos).length() > hairMinDistReq) {
    isGlassesEnabled = true;
    if (DraggableItem* g = glasses.get()) g->Enable();
  }
  // Tested after the drifting, so the wig and the hair still glide on once the level is over.
  if (over) return;
  engine::GameObject* g = glassesRT.get();
  if (g && (g->transform().anchoredPosition() - glassesStartPos).length() > glassesMinDistReq) {
    over = true;
    Win();
  }
}

void Agent8::LateUpdate() {
  engine::GameObject* h = hair.get();
  engine::GameObject* back = hairBack.get();
  if (h && back) back->transform().setAnchoredPosition(h->transform().anchoredPosition());
}

// fanRT, glassesRT and the start positions are registered, yet Start writes over them when their
// parts are present.
void register_agent8(engine::TypeRegistry& r) {
  r.type<Agent8>("Agent8")
      .base<LevelBase>()
      .field("isPerukRemoved", &Agent8::isPerukRemoved)
      .field("isHairRemoved", &Agent8::isHairRemoved)
      .field("perukAudio", &Agent8::perukAudio)
      .field("fanInner", &Agent8::fanInner)
      .field("fan", &Agent8::fan)
      .field("fanRT", &Agent8::fanRT)
      .field("peruk", &Agent8::peruk)
      .field("isPerukTouching", &Agent8::isPerukTouching)
      .field("isHairTouching", &Agent8::isHairTouching)
      .field("hair", &Agent8::hair)
      .field("hairBack", &Agent8::hairBack)
      .field("hairStartPos", &Agent8::hairStartPos)
      .field("glasses", &Agent8::glasses)
      .field("glassesRT", &Agent8::glassesRT)
      .field("glassesStartPos", &Agent8::glassesStartPos)
      .field("hairMinDistReq", &Agent8::hairMinDistReq)
      .field("glassesMinDistReq", &Agent8::glassesMinDistReq)
      .field("ivme", &Agent8::ivme)
      .field("power", &Agent8::power)
      .field("perukMoveVec", &Agent8::perukMoveVec)
      .field("hairMoveVec", &Agent8::hairMoveVec)
      .field("isGlassesEnabled", &Agent8::isGlassesEnabled);
}
