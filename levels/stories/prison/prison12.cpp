/*
 * Two strands meet here in shared flags. Swipes move the toilet and set isToiletMoved, which both
 * lets the screwdriver work at the vent and lets the patrolling guard end the level in Update. A
 * trip runs from AtVent through a wait and a turning tween to TripEnds, with tripRunning held
 * until the tool is back, so count grows by one a trip. Once over is set, by a catch or by the
 * last screw, swipes, touches and the guard's look count for nothing.
 */
#include "levels/stories/prison/prison12.h"

#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/prison/shared/guard_watch.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

// The resting places are read here, before anything has moved, because Slide(false) and TripEnds
// later send the toilet and the screwdriver back to them.
void Prison12::Start() {
  TriggerEmitter* driver = SceneRefs::Need(screwDriver, *this, "screwDriver");
  SwipeableItem* wc = SceneRefs::Need(toilet, *this, "toilet");
  if (driver) screwDriverPos = driver->transform().anchoredPosition();
  if (wc) toiletPos = wc->transform().anchoredPosition();
  engine::GameObject* g = SceneRefs::Need(guard, *this, "guard");
  engine::GameObject* far = SceneRefs::Need(guardTarget, *this, "guardTarget");
  if (g && far) {
    guardPos = engine::Vec3(g->transform().anchoredPosition());
    GuardWatch::Patrol(*g, {guardPos.x, guardPos.y}, far->transform().anchoredPosition(), guardMoveDur, guardWaitDur);
  }
  // Both options are reached by index, so with fewer than two neither swipe is wired.
  if (wc && wc->swipeOptions.size() >= 2) {
    wc->swipeOptions[0].onSwiped.addListener([this] { Slide(true); }, this);
    wc->swipeOptions[1].onSwiped.addListener([this] { Slide(false); }, this);
  }
  if (driver) driver->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { AtVent(other); }, this);
}

// A swipe towards the side where the toilet already stands does nothing. The flag changes as the
// slide begins, not when it ends, so the guard and the vent react to the new state during the half
// second of movement.
void Prison12::Slide(bool aside) {
  if (over || isToiletMoved == aside) return;
  SwipeableItem* wc = toilet.get();
  if (!wc) return;
  engine::Vec2 to = toiletPos;
  // A missing target returns before the flag changes, so the flag keeps matching where the toilet
  // stands.
  if (aside) {
    engine::GameObject* side = SceneRefs::Need(toiletTarget, *this, "toiletTarget");
    if (!side) return;
    to = side->transform().anchoredPosition();
  }
  isToiletMoved = aside;
  // A swipe back within the half second would otherwise leave two tweens pulling at the same
  // position.
  tw::TweenSystem::of(context()).kill(wc);
  tw::anchorPos(wc->transform(), to, kSlideSeconds).setId(wc);
  StorySound::Play(*this, wcSlideAudio);
}

void Prison12::Update() {
  if (over || !isToiletMoved) return;
  engine::GameObject* g = guard.get();
  if (!g || !GuardWatch::Sees(*g, guardXMin, guardXMax)) return;
  // Set before the catch is played, so the next frame's Update returns at once and he is caught
  // only once.
  over = true;
  // A trip may have the close-up open at this moment.
  if (engine::GameObject* closeUp = bg2.get()) closeUp->setActive(false);
  GuardWatch::Caught(*this, *g, disclamer.get());
}

// All objects of the trip are looked up before tripRunning is set: a return after that point would
// leave the flag on and refuse every later touch.
void Prison12::AtVent(const engine::Collider2D& other) {
  if (!StoryNames::Is(other, "airLid") || over || !isToiletMoved) return;
  // One screw a trip, and none past the last: a touch meanwhile counts for nothing.
  if (tripRunning || count >= static_cast<int>(vidas.size())) return;
  TriggerEmitter* driver = screwDriver.get();
  engine::GameObject* big = SceneRefs::Need(screwDriverBig, *this, "screwDriverBig");
  engine::GameObject* screw = SceneRefs::Need(vidas[count], *this, "vidas");
  if (!driver || !big || !screw) return;
  tripRunning = true;
  // Ends the drag by code, as if the finger had lifted; TripEnds puts the tool back at its start
  // later.
  if (auto* drag = driver->gameObject().getComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
  if (engine::GameObject* closeUp = bg2.get()) closeUp->setActive(true);
  StorySound::Play(*this, popAppearAudio);
  big->transform().setAnchoredPosition(screw->transform().anchoredPosition());
  screw->setActive(false);
  // Counted when the screw is hidden, not when the turn ends, so vidas[count] is already the next
  // screw. With four screws, the fourth trip makes count 4, which TripEnds compares with the size
  // of the list.
  ++count;
  // A full trip takes about 2 seconds: 0.5 before the turn, 1 for the turn and 0.5 before the tool
  // is back and the next touch counts.
  ExtensionMethods::WaitAndDo(this, kTurnAfter, [this] {
    StorySound::Play(*this, vidaSokAudio);
    engine::GameObject* turning = screwDriverBig.get();
    if (!turning) return;
    tw::anchorPosX(turning->transform(), kTurnToX, kTurnSeconds).onComplete([this] { TripEnds(); });
  });
}

// The clean-up is scheduled first, so it runs after the last trip and after a catch as well, while
// the win below is decided at once.
void Prison12::TripEnds() {
  ExtensionMethods::WaitAndDo(this, kBackAfter, [this] {
    if (engine::GameObject* closeUp = bg2.get()) closeUp->setActive(false);
    if (TriggerEmitter* driver = screwDriver.get()) driver->transform().setAnchoredPosition(screwDriverPos);
    tripRunning = false;
  });
  // A guard who looked in during the turn has already set over, and then even the last screw does
  // not win. With four screws, trips one to three also end here.
  if (over || count != static_cast<int>(vidas.size())) return;
  over = true;
  // Stops the tweens keyed to the guard, so he does not walk on after the win.
  if (engine::GameObject* g = guard.get()) tw::TweenSystem::of(context()).kill(g);
  if (TriggerEmitter* driver = screwDriver.get())
    if (auto* drag = driver->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  if (duvar1 && duvar2) ExtensionMethods::ReplaceWith(*duvar1, *duvar2);
  StorySound::Play(*this, fallAudio);
  Win();
}

// The resting positions are not registered because Start reads them from the objects. A count set
// by a scene is kept by Start: with 1, the first trip takes out vidas[1].
void register_prison12(engine::TypeRegistry& r) {
  r.type<Prison12>("Prison12")
      .base<LevelBase>()
      .field("fallAudio", &Prison12::fallAudio)
      .field("vidaSokAudio", &Prison12::vidaSokAudio)
      .field("popAppearAudio", &Prison12::popAppearAudio)
      .field("wcSlideAudio", &Prison12::wcSlideAudio)
      .field("guardMoveDur", &Prison12::guardMoveDur)
      .field("guardWaitDur", &Prison12::guardWaitDur)
      .field("guard", &Prison12::guard)
      .field("guardTarget", &Prison12::guardTarget)
      .field("disclamer", &Prison12::disclamer)
      .field("guardXMax", &Prison12::guardXMax)
      .field("guardXMin", &Prison12::guardXMin)
      .field("armAngle", &Prison12::armAngle)
      .field("armMoveDur", &Prison12::armMoveDur)
      .field("face1", &Prison12::face1)
      .field("face2", &Prison12::face2)
      .field("toilet", &Prison12::toilet)
      .field("toiletTarget", &Prison12::toiletTarget)
      .field("isToiletMoved", &Prison12::isToiletMoved)
      .field("screwDriver", &Prison12::screwDriver)
      .field("bg2", &Prison12::bg2)
      .field("count", &Prison12::count)
      .field("vidas", &Prison12::vidas)
      .field("screwDriverBig", &Prison12::screwDriverBig)
      .field("duvar1", &Prison12::duvar1)
      .field("duvar2", &Prison12::duvar2);
}
