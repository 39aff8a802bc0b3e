/*
 * Turns the wheel's angle into an island's position and size each frame. Update picks the stage's
 * window and island pair, Approach converts time held into progress, and the scale it returns also
 * tells which sound fits in the second stage. One timer serves both stages, so it is cleared
 * between them.
 */
#include "levels/stories/captain_mary/captain_mary8.h"

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/components/rotateable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_sound.h"

namespace {

engine::Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }

}  // namespace

// The start positions are kept because Approach blends from a fixed point; blending from the
// current position would compound the movement frame after frame.
void CaptainMary8::Start() {
  if (engine::GameObject* i = SceneRefs::Need(island1, *this, "island1")) island1Pos = flat(i->transform().position());
  if (engine::GameObject* i = SceneRefs::Need(island2, *this, "island2")) island2Pos = flat(i->transform().position());
  SceneRefs::Need(wheel, *this, "wheel");
}

// Outside the window the timer runs back at the rate it grew, down to 0, so the island recedes
// instead of jumping. With 1.5 s held, t is 0.5: the island stands halfway to its target at half
// the target's scale.
float CaptainMary8::Approach(engine::GameObject& island, engine::Vec2 from, engine::GameObject& target, bool inside) {
  const float dt = context().time().deltaTime;
  if (inside) timer += dt;
  else if (timer > 0) timer = std::max(0.f, timer - dt);
  const float t = std::clamp(timer / kHold, 0.f, 1.f);
  const engine::Vec2 to = flat(target.transform().position());
  const float z = island.transform().position().z;
  island.transform().setPosition({engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t), z});
  return engine::lerp(0.f, target.transform().localScale().x, t);
}

void CaptainMary8::Update() {
  RotateableItem* w = wheel.get();
  if (over || !w) return;
  if (engine::GameObject* n = needle.get()) n->transform().setLocalEulerAngles({0, 0, w->angle});
  // The windows need an angle from 0 to 360, so a wheel turned to -160 is read as 200 and lies
  // inside 158 to 243.
  const float a = ExtensionMethods::ClampAngle0360(w->angle);
  const Window& win = kWindows[stage];
  const bool inside = a > win.from && a < win.to;
  engine::GameObject* island = stage == 0 ? island1.get() : island2.get();
  engine::GameObject* target = stage == 0 ? island1Target.get() : island2Target.get();
  if (!island || !target) return;
  const float s = Approach(*island, stage == 0 ? island1Pos : island2Pos, *target, inside);
  if (stage == 1) {
    // The scale still holds its value from before this frame, so the comparison must come ahead of
    // setLocalScale below. The flag keeps a sound from restarting each frame.
    const float now = island->transform().localScale().x;
    if (s > now && !isGettingCloser) {
      StorySound::Play(*this, appearAudio);
      StorySound::Stop(*this, disappearAudio);
      isGettingCloser = true;
    } else if (s < now && isGettingCloser) {
      StorySound::Play(*this, disappearAudio);
      StorySound::Stop(*this, appearAudio);
      isGettingCloser = false;
    }
  }
  island->transform().setLocalScale({s, s, 0});
  if (timer < kHold) return;
  if (stage == 0) {
    // Without the reset the second island would appear already near its target.
    stage = 1;
    timer = 0;
    return;
  }
  over = true;
  w->setEnabled(false);
  AudioManager::PlaySnap();
  Win(nullptr, 1.5f);
}

void register_captain_mary8(engine::TypeRegistry& r) {
  r.type<CaptainMary8>("CaptainMary8")
      .base<LevelBase>()
      .field("disappearAudio", &CaptainMary8::disappearAudio)
      .field("appearAudio", &CaptainMary8::appearAudio)
      .field("wheel", &CaptainMary8::wheel)
      .field("needle", &CaptainMary8::needle)
      .field("island1", &CaptainMary8::island1)
      .field("island1Target", &CaptainMary8::island1Target)
      .field("island2", &CaptainMary8::island2)
      .field("island2Target", &CaptainMary8::island2Target)
      .field("stage", &CaptainMary8::stage)
      .field("timer", &CaptainMary8::timer)
      .field("island1Pos", &CaptainMary8::island1Pos)
      .field("island2Pos", &CaptainMary8::island2Pos)
      .field("isGettingCloser", &CaptainMary8::isGettingCloser);
}
