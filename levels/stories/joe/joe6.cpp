/*
 * Runs a timing game in stages: a cursor swings from side to side, and a shot counts if it is
 * fired while the cursor is inside the green bar. Update moves the cursor and switches Joe and the
 * waiting arrow between their good and bad versions; Shoot picks its arrow by what is shown at
 * that moment and ends in Hit or Landed. curStage is the shared index for the zombies, targets,
 * bars, widths and cursor speeds. While isReloading is set the arrow objects belong to the flight,
 * so Update leaves their visibility alone.
 */
#include "levels/stories/joe/joe6.h"

#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/stories/shared/story_sound.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.get()) g->setActive(on);
}

bool Shown(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* g = h.get();
  return g && g->activeSelf();
}

}  // namespace

void Joe6::Start() {
  // Index 0 holds the good arrow's resting place and index 1 the bad one's; Hit and Landed put
  // them back there.
  for (int i = 0; i < 2; ++i)
    if (engine::GameObject* a = (i == 0 ? arrowCorrect : arrowWrong).get())
      arrowPos[static_cast<size_t>(i)] = a->transform().anchoredPosition();
  // Each zombie squashes to 95 percent of its height and back without end. The random delay keeps
  // them from breathing in step.
  for (auto& z : zombies)
    if (engine::GameObject* g = z.get())
      engine::tween::scale(g->transform(), engine::Vec3{1, 0.95f, 1}, 1)
          .setEase(engine::tween::Ease::InOutSine)
          .setLoops(-1, engine::tween::LoopType::Yoyo)
          .setDelay(context().random().range(0.f, kBreathMaxDelay));
  if (engine::Button* b = SceneRefs::Need(btn, *this, "btn")) b->onClick().addListener([this] { Shoot(); }, this);
}

void Joe6::Update() {
  engine::GameObject* c = cursor.get();
  const auto stage = static_cast<size_t>(curStage);
  // Past the last stage there is no speed or width to read, so the index is checked before use.
  if (over || !c || stage >= cursorSpeed.size() || stage >= greenBarMax.size()) return;
  engine::Vec2 p = c->transform().anchoredPosition();
  // The direction is set outright and not flipped. The cursor may overshoot the limit by part of a
  // frame's step, and if it is still outside on the next frame, it keeps heading inwards.
  if (p.x > cursorMax)
    cursorDir = -1;
  else if (p.x < -cursorMax)
    cursorDir = 1;
  p.x += cursorDir * cursorSpeed[stage] * context().time().deltaTime;
  c->transform().setAnchoredPosition(p);
  // Both edges count: with a greenBarMax of 40, x = -40 and x = 40 are hits and 41 is not.
  isInRange = -greenBarMax[stage] <= p.x && p.x <= greenBarMax[stage];
  // Checking what is already shown limits the switching to the frames in which the cursor crosses
  // an edge.
  if (isInRange && !Shown(joeCorr)) {
    Show(joeCorr, true);
    Show(joeWrong, false);
    if (!isReloading) {
      Show(arrowCorrect, true);
      Show(arrowWrong, false);
    }
  } else if (!isInRange && !Shown(joeWrong)) {
    Show(joeCorr, false);
    Show(joeWrong, true);
    if (!isReloading) {
      Show(arrowCorrect, false);
      Show(arrowWrong, true);
    }
  }
}

void Joe6::Shoot() {
  engine::Button* b = btn.get();
  const auto stage = static_cast<size_t>(curStage);
  // The button doubles as the reload lock: it stays off from the shot until Hit or Landed turns it
  // on again.
  if (!b || !b->interactable() || curStage >= kStages) return;
  b->setInteractable(false);
  isReloading = true;
  StorySound::Play(*this, arrowReleaseAudio);
  // The shot goes by the pose on screen and is settled here, so the cursor moving on during the
  // flight does not change the result.
  const bool aimed = Shown(joeCorr);
  engine::GameObject* a = (aimed ? arrowCorrect : arrowWrong).get();
  engine::GameObject* to = aimed ? (stage < arrowTarget.size() ? arrowTarget[stage].get() : nullptr) : arrowWrongTarget.get();
  if (!a || !to) {
    SceneRefs::Need(aimed ? arrowCorrect : arrowWrong, *this, aimed ? "arrowCorrect" : "arrowWrong");
    return;
  }
  if (aimed && curStage == kStages - 1) over = true;  // the last good shot stops the cursor at once
  engine::tween::anchorPos(a->transform(), to->transform().anchoredPosition(), arrowSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, aimed] { aimed ? Hit() : Landed(); });
}

// Clears the current zombie and moves on a stage. After the first hit curStage goes from 0 to 1:
// zombies[0] and greenBars[0] are hidden, greenBars[1] is shown, and Update reads the speed and
// width at index 1.
void Joe6::Hit() {
  if (static_cast<size_t>(curStage) < zombies.size()) Show(zombies[static_cast<size_t>(curStage)], false);
  StorySound::Play(*this, arrowHitAudio);
  ++curStage;
  if (engine::GameObject* a = arrowCorrect.get()) a->transform().setAnchoredPosition(arrowPos[0]);
  // After the last stage the button is left off, so no further shot can be fired.
  if (curStage == kStages) {
    over = true;
    isReloading = false;
    GameManager::WinGame(transform(), kWinAfter);
  } else {
    isReloading = false;
    if (engine::Button* b = btn.get()) b->setInteractable(true);
    const auto stage = static_cast<size_t>(curStage);
    if (stage < greenBars.size()) {
      // The index can't fall below 0, because curStage has just been raised and is at least 1.
      Show(greenBars[stage - 1], false);
      Show(greenBars[stage], true);
    }
  }
  ShowArrow();
}

// A miss costs only the time of the flight: the stage stays the same and the player may shoot
// again.
void Joe6::Landed() {
  if (engine::Button* b = btn.get()) b->setInteractable(true);
  if (engine::GameObject* a = arrowWrong.get()) a->transform().setAnchoredPosition(arrowPos[1]);
  isReloading = false;
  ShowArrow();
}

// Needed after each flight, as the cursor may have crossed an edge while Update was leaving the
// arrows alone. If a good shot was fired and the cursor is now outside the bar, the bad arrow is
// the one shown.
void Joe6::ShowArrow() {
  Show(arrowCorrect, isInRange);
  Show(arrowWrong, !isInRange);
}

void register_joe6(engine::TypeRegistry& r) {
  // The arrows' resting places are not registered; Start takes them from the scene objects.
  r.type<Joe6>("Joe6")
      .field("arrowReleaseAudio", &Joe6::arrowReleaseAudio)
      .field("arrowHitAudio", &Joe6::arrowHitAudio)
      .field("arrowSpeed", &Joe6::arrowSpeed)
      .field("zombies", &Joe6::zombies)
      .field("cursorMax", &Joe6::cursorMax)
      .field("cursorSpeed", &Joe6::cursorSpeed)
      .field("greenBarMax", &Joe6::greenBarMax)
      .field("greenBars", &Joe6::greenBars)
      .field("cursor", &Joe6::cursor)
      .field("btn", &Joe6::btn)
      .field("joeCorr", &Joe6::joeCorr)
      .field("joeWrong", &Joe6::joeWrong)
      .field("arrowCorrect", &Joe6::arrowCorrect)
      .field("arrowTarget", &Joe6::arrowTarget)
      .field("arrowWrong", &Joe6::arrowWrong)
      .field("arrowWrongTarget", &Joe6::arrowWrongTarget)
      .field("cursorDir", &Joe6::cursorDir)
      .field("curStage", &Joe6::curStage)
      .field("isReloading", &Joe6::isReloading)
      .field("isInRange", &Joe6::isInRange)
      .field("over", &Joe6::over);
}
