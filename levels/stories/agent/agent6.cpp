/*
 * Runs a countdown that two cable cuts must stop. Update lowers timer and redraws the clock, while
 * Cut judges each cable by the time left; both go to GoOff when the time is up or the cut is
 * wrong, and a second counted cut, made on red, reaches Win. The flag over is shared: once it is
 * set, neither Update nor Cut does anything more.
 */
#include "levels/stories/agent/agent6.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/physics/collider_2d.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// "00:" and the seconds left, rounded half away from zero, in two digits at least.
std::string ClockText(float secondsLeft) {
  char digits[16];
  // 9.5 gives "00:10" and 9.4 gives "00:09".
  std::snprintf(digits, sizeof digits, "00:%02ld", std::lround(secondsLeft));
  return digits;
}
}  // namespace

void Agent6::Start() {
  if (TriggerEmitter* m = SceneRefs::Need(makas, *this, "makas"))
    m->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Cut(c); }, this);
}

void Agent6::Update() {
  if (over) return;
  timer -= context().time().deltaTime;
  if (engine::Label* clock = sayac.get()) {
    std::string shown = ClockText(timer);
    // Comparing the texts makes the sound play once per change of the shown second, not once per
    // frame.
    if (shown != clock->text()) {
      clock->setText(std::move(shown));
      StorySound::Play(*this, timerAudio);
    }
  }
  if (timer <= 0) {
    // A long frame can leave timer well below zero, say -0.7, which ClockText turns into "00:-1";
    // the fixed text replaces that.
    if (engine::Label* clock = sayac.get()) clock->setText("00:00");
    GoOff();
  }
}

void Agent6::Cut(engine::Collider2D& other) {
  if (over) return;
  const bool blue = StoryNames::Is(other, "cableBlue");
  if (!blue && !StoryNames::Is(other, "cableRed")) return;
  StorySound::Play(*this, cutAudio);
  // Hidden before the timing is judged, so a cable cut at the wrong moment disappears as well.
  other.gameObject().setActive(false);
  if (blue) {
    if (timer >= kBlueFrom && timer <= kBlueTo) ++count;
    else GoOff();
    return;
  }
  if (timer < kRedFrom || timer > kRedTo) {
    GoOff();
    return;
  }
  // Red first still counts but cannot win: the blue cut after it makes two
  // without passing here again, and the clock runs out.
  if (++count == 2) {
    over = true;
    Win();
  }
}

void Agent6::GoOff() {
  for (const engine::Handle<engine::GameObject>& h : items)
    if (engine::GameObject* part = h.get()) part->setActive(false);
  over = true;
  if (engine::GameObject* blast = SceneRefs::Need(exp, *this, "exp")) blast->setActive(true);
  StorySound::Play(*this, explodeAudio);
  Res(kFailAfter);
}

void register_agent6(engine::TypeRegistry& r) {
  r.type<Agent6>("Agent6")
      .base<LevelBase>()
      .field("explodeAudio", &Agent6::explodeAudio)
      .field("cutAudio", &Agent6::cutAudio)
      .field("timerAudio", &Agent6::timerAudio)
      .field("items", &Agent6::items)
      .field("sayac", &Agent6::sayac)
      .field("makas", &Agent6::makas)
      .field("timer", &Agent6::timer)
      .field("exp", &Agent6::exp)
      .field("count", &Agent6::count);
}
