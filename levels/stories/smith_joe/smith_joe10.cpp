/*
 * Runs a race between two independent tweens: a helicopter crossing in five seconds and an arrow
 * loosed by a button press. Start launches the helicopter and wires the buttons and the catch
 * trigger; a catch ends the arrow's course, sets over and sends the arrow after the helicopter.
 * The helicopter's arrival then reads over to choose between win and fail, so the catch has to
 * come first. An arrow that runs its whole course uncaught fails the attempt as well.
 */
#include "levels/stories/smith_joe/smith_joe10.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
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
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/smith_joe/shared/smith_joe_homing.h"

void SmithJoe10::Start() {
  engine::GameObject* c = SceneRefs::Need(copter, *this, "copter");
  engine::GameObject* to = SceneRefs::Need(copterTarget, *this, "copterTarget");
  if (c && to) {
    copterPos = c->transform().anchoredPosition();
    engine::tween::anchorPos(c->transform(), to->transform().anchoredPosition(), kFlight)
        .setEase(engine::tween::Ease::Linear)
        .setId("copter")
        .setTarget(this)
        .onComplete([this] { Arrived(); });
  }
  if (engine::GameObject* a = SceneRefs::Need(arrow, *this, "arrow")) arrowPos = a->transform().anchoredPosition();
  if (ButtonExtended* j = SceneRefs::Need(joe, *this, "joe")) j->onPress().addListener([this] { Shoot(); }, this);
  if (ButtonExtended* s = SceneRefs::Need(smith, *this, "smith")) {
    s->onPress().addListener([this] { Jump(); }, this);
    if (auto* emitter = s->gameObject().getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Caught(other); }, this);
  }
}

void SmithJoe10::Shoot() {
  ButtonExtended* j = joe.get();
  engine::GameObject* a = arrow.get();
  engine::GameObject* course = SceneRefs::Need(arrowTarget, *this, "arrowTarget");
  if (!j || !a || !course) return;
  // One arrow only.
  j->interactable = false;
  StorySound::Play(*this, arrowAudio);
  // The target's anchored position is added to the arrow's own, as an offset, and arrowSpeed
  // counts units per second, not a duration: at 300 a course 600 units long takes 2 seconds. The
  // id lets Caught stop the flight.
  engine::tween::anchorPos(a->transform(), course->transform().anchoredPosition(), arrowSpeed)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(arrow)
      .onComplete([this] { Res(0); });
}

void SmithJoe10::Jump() {
  ButtonExtended* s = smith.get();
  if (!s) return;
  s->interactable = false;
  StorySound::Play(*this, jumpAudio);
  // One second up and one back down, so the button stays dead for 2 seconds and jumps can't
  // overlap.
  engine::tween::anchorPosY(s->transform(), kJumpTo, 1)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .setId(smith)
      .onComplete([this] {
        if (ButtonExtended* b = smith.get()) b->interactable = true;
      });
}

void SmithJoe10::Caught(engine::Collider2D& other) {
  ButtonExtended* s = smith.get();
  engine::GameObject* a = arrow.get();
  engine::GameObject* c = copter.get();
  if (!s || !a || !c || !StoryNames::Is(other, "Arrow")) return;
  auto& tweens = engine::tween::TweenSystem::of(context());
  // Ends the jump without its completion, which would otherwise make the button usable again.
  tweens.kill(smith);
  s->gameObject().setActive(false);
  for (const auto& o : smithOnArrow)
    if (engine::GameObject* g = o.get()) g->setActive(true);
  StorySound::Play(*this, goWithArrowAudio);
  // Its course is over, and with it the fail at the course's end.
  tweens.kill(arrow);
  over = true;
  engine::Handle<engine::GameObject> flyer = a, heli = c;
  // The flight takes time, so the callback holds handles and looks both objects up again in case
  // either is gone by then.
  SmithJoeHoming::Fly(*a, *c, kHoming, [this, flyer, heli] {
    engine::GameObject* f = flyer.get();
    engine::GameObject* h = heli.get();
    if (!f || !h) return;
    engine::tween::TweenSystem::of(context()).kill(f);
    // On board: it flies on with the helicopter.
    f->transform().setParent(&h->transform(), true);
  });
  // Shares the arrow's id, so it has to start after the kill above, or that kill would end it too.
  engine::tween::scale(a->transform(), kShrinkTo, kHoming).setEase(engine::tween::Ease::Linear).setId(arrow);
}

void SmithJoe10::Arrived() {
  if (engine::AudioSource* heli = heliAS.get()) heli->stop();
  if (over)
    Win(nullptr, 0);
  else
    Res(0);
}

// Scene data reach the members through these strings, so renaming a member leaves scenes intact
// but changing its string doesn't. The timing constants aren't registered and can only be changed
// in code.
void register_smith_joe10(engine::TypeRegistry& r) {
  r.type<SmithJoe10>("SmithJoe10")
      .base<LevelBase>()
      .field("goWithArrowAudio", &SmithJoe10::goWithArrowAudio)
      .field("arrowAudio", &SmithJoe10::arrowAudio)
      .field("heliAS", &SmithJoe10::heliAS)
      .field("jumpAudio", &SmithJoe10::jumpAudio)
      .field("arrow", &SmithJoe10::arrow)
      .field("arrowTarget", &SmithJoe10::arrowTarget)
      .field("arrowPos", &SmithJoe10::arrowPos)
      .field("arrowSpeed", &SmithJoe10::arrowSpeed)
      .field("copter", &SmithJoe10::copter)
      .field("copterTarget", &SmithJoe10::copterTarget)
      .field("copterPos", &SmithJoe10::copterPos)
      .field("joe", &SmithJoe10::joe)
      .field("smith", &SmithJoe10::smith)
      .field("smithOnArrow", &SmithJoe10::smithOnArrow);
}
