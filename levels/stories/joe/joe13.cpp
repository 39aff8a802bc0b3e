/*
 * Both swipe areas report to the same check, and the report that finds both flags up starts the
 * run and the win. The flag over then shuts the check for good.
 */
#include "levels/stories/joe/joe13.h"

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_sound.h"

void Joe13::Start() {
  for (auto* area : {&swipe1, &swipe2})
    if (SwipeableItem* s = SceneRefs::Need(*area, *this, area == &swipe1 ? "swipe1" : "swipe2"))
      s->onSwiped.addListener([this] { CheckWin(); }, this);
}

void Joe13::CheckWin() {
  SwipeableItem* a = swipe1.get();
  // A first swipe finds the other flag down and returns; the second finds both up. This relies on
  // an area raising its flag before its event arrives here.
  SwipeableItem* b = swipe2.get();
  // Each area's flag holds until its own finger lifts: both set means both swiped in one touch.
  if (over || !a || !b || !a->isEventSent || !b->isEventSent) return;
  StorySound::Play(*this, winAudio);
  over = true;
  // Speed-based, so the last argument is units a second, not a duration: from x = 0 at 300 the run
  // would take about 16.7 s.
  if (engine::GameObject* w = woman.get())
    engine::tween::anchorPosX(w->transform(), -kRunTo, speed).setSpeedBased();
  for (auto& h : wolf)
    if (engine::GameObject* w = h.get()) engine::tween::anchorPosX(w->transform(), kRunTo, speed).setSpeedBased();
  GameManager::WinGame(transform(), kWinAfter);
}

void register_joe13(engine::TypeRegistry& r) {
  r.type<Joe13>("Joe13")
      .field("winAudio", &Joe13::winAudio)
      .field("btn1", &Joe13::btn1)
      .field("btn2", &Joe13::btn2)
      .field("swipe1", &Joe13::swipe1)
      .field("swipe2", &Joe13::swipe2)
      .field("wolf", &Joe13::wolf)
      .field("woman", &Joe13::woman)
      .field("speed", &Joe13::speed)
      .field("over", &Joe13::over)
      .field("leftSwiped", &Joe13::leftSwiped)
      .field("rightSwiped", &Joe13::rightSwiped);
}
