/*
 * Adds to one angle in every frame and gives it to the tilted items, while swipes only choose the
 * direction. The frame ends in a loss at a limit or in a win when the timer runs out, and over
 * stops the updates after either.
 */
#include "levels/stories/fitness/fitness16.h"

#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_sound.h"

void Fitness16::Start() {
  if (SwipeableItem* l = SceneRefs::Need(btnL, *this, "btnL")) l->onSwiped.addListener([this] { Drift(false); }, this);
  if (SwipeableItem* r = SceneRefs::Need(btnR, *this, "btnR")) r->onSwiped.addListener([this] { Drift(true); }, this);
}

// Only a change of direction is heard.
void Fitness16::Drift(bool towardsPositive) {
  if (isLeft != towardsPositive) StorySound::Play(*this, touchAudio);
  isLeft = towardsPositive;
}

void Fitness16::Update() {
  if (over) return;
  // From -20 with a drift towards positive angles, the way back runs at 100 degrees a second and
  // takes 0.2 s; past upright it slows to 10 and needs 4.5 s to reach 45.
  float rate;
  if (isLeft)
    rate = angle < 0 ? speed * kBackFactor : speed;
  else
    rate = angle > 0 ? -speed * kBackFactor : -speed;
  const float dt = context().time().deltaTime;
  angle += dt * rate;
  for (auto& item : items)
    if (item) item->transform().setLocalEulerAngles({0, 0, angle});
  // Tested before the timer, so a frame that reaches both a limit and the full time loses.
  if (angle >= angleMax || angle <= angleMin) {
    over = true;
    Res(kFailAfter);
    return;
  }
  timer += dt;
  if (timer >= timerMax) {
    over = true;
    Win();
  }
}

void register_fitness16(engine::TypeRegistry& r) {
  r.type<Fitness16>("Fitness16")
      .base<LevelBase>()
      .field("touchAudio", &Fitness16::touchAudio)
      .field("btnL", &Fitness16::btnL)
      .field("btnR", &Fitness16::btnR)
      .field("items", &Fitness16::items)
      .field("angle", &Fitness16::angle)
      .field("angleMax", &Fitness16::angleMax)
      .field("angleMin", &Fitness16::angleMin)
      .field("speed", &Fitness16::speed)
      .field("isLeft", &Fitness16::isLeft)
      .field("timer", &Fitness16::timer)
      .field("timerMax", &Fitness16::timerMax);
}
