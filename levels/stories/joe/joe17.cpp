/*
 * Moves a troll towards Joe while the player shoots arrows at it or shakes the phone to drop a
 * piano. Update walks the troll and calls the loss once it is past its limit. Shoot and Stopped
 * form a loop around the button, which is locked during a flight and released when the arrow meets
 * something. Shaken runs at most once and tests the troll's place a moment later; setting over
 * there also halts the walk in Update.
 */
#include "levels/stories/joe/joe17.h"

#include "core/components/button_extended.h"
#include "core/components/shake_detector.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Joe17::Start() {
  if (engine::GameObject* a = SceneRefs::Need(arrow, *this, "arrow")) {
    arrowPos = a->transform().anchoredPosition();
    if (auto* trigger = a->getComponent<TriggerEmitter>())
      trigger->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Stopped(); }, this);
  }
  if (ButtonExtended* b = SceneRefs::Need(joeBtn, *this, "joeBtn")) b->onPress().addListener([this] { Shoot(); }, this);
  // A single shake is all the player gets: if the piano misses, no further shake is heard and the
  // troll walks on to the loss.
  if (auto* shake = gameObject().getComponent<ShakeDetector>())
    ExtensionMethods::AddListenerOnce(shake->onShake, this, &Joe17::Shaken);
}

void Joe17::Update() {
  engine::GameObject* tr = troll.get();
  if (over || !tr) return;
  engine::Transform& tt = tr->transform();
  tt.setAnchoredPosition(tt.anchoredPosition() - engine::Vec2{trollSpeed * context().time().deltaTime, 0});
  if (tt.anchoredPosition().x >= kTrollPast) return;
  over = true;
  Res();
}

// Locks the button until Stopped releases it, so one arrow flies at a time.
void Joe17::Shoot() {
  ButtonExtended* b = joeBtn.get();
  engine::GameObject* a = arrow.get();
  if (!b || !a) return;
  b->interactable = false;
  if (t.isPlaying()) return;
  StorySound::Play(*this, arrowReleaseAudio);
  // Along the arrow's own x axis, however it is turned.
  const engine::Vec3 along = a->transform().localRotation().rotate(engine::Vec3{kShotReach, 0, 0});
  // Being speed based, the tween takes arrowSpeed as units a second, not as a duration: at 300,
  // the full reach of 5000 would take about 16.7 seconds. The move is relative, so it starts from
  // wherever the arrow rests.
  t = engine::tween::anchorPos(a->transform(), {along.x, along.y}, arrowSpeed).setRelative().setSpeedBased().setId(a);
}

void Joe17::Stopped() {
  // Whatever the arrow meets, it bounces off; the troll is never harmed.
  if (t.isPlaying()) t.kill();
  // The flight has been ended by now; a tween still running would go on moving the arrow after it
  // is put back at arrowPos.
  StorySound::Play(*this, arrowHitAudio);
  if (engine::GameObject* a = arrow.get()) a->transform().setAnchoredPosition(arrowPos);
  if (ButtonExtended* b = joeBtn.get()) b->interactable = true;
}

void Joe17::Shaken() {
  StorySound::Play(*this, pianoHitAudio, kPianoSoundAfter);
  if (engine::GameObject* p = SceneRefs::Need(piano, *this, "piano"))
    engine::tween::anchorPosY(p->transform(), pianoTargetY, kFallSeconds);
  // The test comes halfway through the half-second fall. At 150 units a second the troll covers
  // 37.5 units in that quarter second, so with the default range of 50 to 115 the shake has to
  // come while its x is between about 87.5 and 152.5. Both ends of the range are excluded.
  ExtensionMethods::WaitAndDo(this, kHitTestAfter, [this] {
    engine::GameObject* tr = troll.get();
    if (!tr) return;
    const float x = tr->transform().anchoredPosition().x;
    if (!(trollPosMin < x && x < trollPosMax)) return;  // the piano lies on the ground; the troll walks on
    over = true;
    StorySound::Play(*this, trollHitAudio, kTrollSoundAfter);
    tr->transform().setLocalEulerAngles({0, 0, -90});
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void Joe17::Res() { StoryEnd::Reload(resetted, gameObject()); }

// The shot tween t is left out, as it exists only while the scene runs. A scene value for arrowPos
// is replaced in Start when there is an arrow.
void register_joe17(engine::TypeRegistry& r) {
  r.type<Joe17>("Joe17")
      .field("arrowReleaseAudio", &Joe17::arrowReleaseAudio)
      .field("arrowHitAudio", &Joe17::arrowHitAudio)
      .field("trollHitAudio", &Joe17::trollHitAudio)
      .field("pianoHitAudio", &Joe17::pianoHitAudio)
      .field("joeBtn", &Joe17::joeBtn)
      .field("arrow", &Joe17::arrow)
      .field("arrowSpeed", &Joe17::arrowSpeed)
      .field("arrowPos", &Joe17::arrowPos)
      .field("trollPosMin", &Joe17::trollPosMin)
      .field("trollPosMax", &Joe17::trollPosMax)
      .field("piano", &Joe17::piano)
      .field("troll", &Joe17::troll)
      .field("trollSpeed", &Joe17::trollSpeed)
      .field("pianoTargetY", &Joe17::pianoTargetY)
      .field("over", &Joe17::over)
      .field("resetted", &Joe17::resetted);
}
