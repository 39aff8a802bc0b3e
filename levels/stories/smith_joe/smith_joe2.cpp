/*
 * Steers a float across a canvas by presses and ends the level at its first contact with a mine or
 * the enemy. Start hooks up the events: the detector's triggers show and hide the sign, presses on
 * btn start a swim, and contacts of simit decide the outcome. The over flag ties these together,
 * since later presses and contacts are ignored once a contact has set it.
 */
#include "levels/stories/smith_joe/smith_joe2.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/camera.h"
#include "engine/ui/pointer_events.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void SmithJoe2::Start() {
  cam = engine::Camera::main();
  // Each reference is checked by itself, so a missing one leaves out its own listener and the
  // others still work.
  if (TriggerEmitter* d = SceneRefs::Need(detector, *this, "detector")) {
    d->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Sign(c, true); }, this);
    d->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { Sign(c, false); }, this);
  }
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn"))
    b->onPressExtended().addListener([this](const engine::PointerEventData& data) { Pressed(data); }, this);
  if (engine::GameObject* s = SceneRefs::Need(simit, *this, "simit"))
    if (auto* emitter = s->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Touched(c); }, this);
}

void SmithJoe2::Sign(engine::Collider2D& other, bool shown) {
  // The sign keeps following the detector after the end too.
  if (!StoryNames::Has(other, "mine")) return;
  if (engine::GameObject* s = sign.get()) s->setActive(shown);
}

void SmithJoe2::Pressed(const engine::PointerEventData& data) {
  engine::GameObject* s = simit.get();
  engine::GameObject* c = SceneRefs::Need(canvas, *this, "canvas");
  if (over || !s || !c) return;
  engine::tween::TweenSystem::of(context()).kill(s);
  // The press arrives as a screen position, while the tween needs a point on the canvas.
  engine::Vec2 to = ExtensionMethods::ScreenToCanvasPoint(c->transform(), data.position);
  // Speed based, so simitSpeed is units per second and not a duration: at 150 a swim of 300 units
  // takes 2 seconds.
  engine::tween::anchorPos(s->transform(), to, simitSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId("simit");
}

void SmithJoe2::Touched(engine::Collider2D& other) {
  engine::GameObject* s = simit.get();
  if (over || !s) return;
  if (StoryNames::Has(other, "mine")) {
    // Set before the effects start, so a second contact while they run cannot also win or lose.
    over = true;
    engine::tween::TweenSystem::of(context()).kill(s);
    if (engine::GameObject* blast = exp.get()) {
      blast->transform().setPosition(other.transform().position());
      blast->setActive(true);
    }
    StorySound::Play(*this, expAudio);
    // Two yoyo loops of half a second lift the float by 150 and bring it back within the one
    // second the turn takes. Res(1) waits for the end of that turn.
    engine::tween::anchorPosY(s->transform(), 150, 0.5f).setRelative().setLoops(2, engine::tween::LoopType::Yoyo);
    engine::tween::rotate(s->transform(), {0, 0, 90}, 1).onComplete([this] { Res(1); });
  } else if (StoryNames::Is(other, "enemy")) {
    over = true;
    engine::tween::TweenSystem::of(context()).kill(s);
    Win();
  }
}

void register_smith_joe2(engine::TypeRegistry& r) {
  r.type<SmithJoe2>("SmithJoe2")
      .base<LevelBase>()
      .field("expAudio", &SmithJoe2::expAudio)
      .field("simitSpeed", &SmithJoe2::simitSpeed)
      .field("canvas", &SmithJoe2::canvas)
      .field("cam", &SmithJoe2::cam)
      .field("btn", &SmithJoe2::btn)
      .field("detector", &SmithJoe2::detector)
      .field("sign", &SmithJoe2::sign)
      .field("simit", &SmithJoe2::simit)
      .field("exp", &SmithJoe2::exp);
}
