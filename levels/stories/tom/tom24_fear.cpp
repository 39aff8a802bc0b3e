/*
 * Contacts carry the level from leaves to smoke to lion. The leaves' own trigger leads to
 * IntoTheFire, which shows the smoke and lets it be dragged once it has faded in. The smoke's
 * trigger leads to OnTheLion, which starts the ending animation, and the end of that animation
 * wins. Alongside runs the hiss routine, which takes Tom's happy face as its sign to stop.
 */
#include "levels/stories/tom/tom24_fear.h"

#include "core/components/animation_event_emitter.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/time/scheduler.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Tom24_fear::Start() {
  context().scheduler().start(this, PlaySnakeAudio());
  if (auto* own = getComponent<TriggerEmitter>())
    own->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { IntoTheFire(other); }, this);
  engine::GameObject* s = SceneRefs::Need(smoke, *this, "smoke");
  if (auto* t = s ? s->getComponent<TriggerEmitter>() : nullptr)
    t->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnTheLion(other); }, this);
}

engine::Routine Tom24_fear::PlaySnakeAudio() {
  for (;;) {
    const engine::Image* face = tomFace.get();
    // The sprite doubles as the end flag, so OnTheLion needs no call to stop the routine. It is
    // read before each hiss: the first sounds at once, and after Tom turns happy the routine ends
    // silently at its next wake, up to 10 seconds later.
    if (face && face->sprite() == tomHappySprite.name) co_return;
    StorySound::Play(*this, snakeAudio);
    co_await engine::WaitSeconds{kHissEvery};
  }
}

void Tom24_fear::IntoTheFire(engine::Collider2D& other) {
  engine::GameObject* s = smoke.get();
  if (!s || !StoryNames::Is(other, "firePit")) return;
  gameObject().setActive(false);
  s->setActive(true);
  StorySound::Play(*this, smokeAudio);
  // The smoke's place in the scene is the end of the move and the fire pit its start, so the cloud
  // drifts from the pit to where the scene put it.
  engine::tween::move(s->transform(), s->transform().position(), kSmokeSeconds).from(other.transform().position());
  auto* image = s->getComponent<engine::Image>();
  if (!image) return;
  engine::Handle<engine::GameObject> cloud(s);
  // The same pattern for the colour: from transparent white to the image's own colour. Dragging is
  // enabled at the end, so a half-faded cloud cannot be taken to the lion.
  engine::tween::color(*image, image->color(), kSmokeSeconds).from(engine::Color{1, 1, 1, 0}).onComplete([cloud] {
    engine::GameObject* c = cloud.get();
    if (auto* d = c ? c->getComponent<DraggableItem>() : nullptr) d->Enable();
  });
}

void Tom24_fear::OnTheLion(engine::Collider2D& other) {
  engine::GameObject* s = smoke.get();
  AnimationEventEmitter* end = level.get();
  if (!s || !StoryNames::Is(other, "lion")) return;
  StorySound::Play(*this, lionAudio);
  if (engine::GameObject* on = smokeOnLion.get()) ExtensionMethods::ReplaceWith(*s, *on);
  // This also ends the hissing, since PlaySnakeAudio compares the face with this sprite.
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  if (!end) return;
  if (auto* a = end->gameObject().getComponent<engine::Animator>()) a->setEnabled(true);
  engine::Handle<AnimationEventEmitter> root(end);
  end->OnAnimationEnd.addListener(
      [root] {
        // The win is given through the level object's transform, as IntoTheFire has switched this
        // object off. The delay is 0 because the animation has already been the wait.
        if (AnimationEventEmitter* e = root.get()) GameManager::WinGame(e->transform(), 0);
      },
      this);
}

void register_tom24_fear(engine::TypeRegistry& r) {
  r.type<Tom24_fear>("Tom24_fear")
      .field("snakeAudio", &Tom24_fear::snakeAudio)
      .field("smokeAudio", &Tom24_fear::smokeAudio)
      .field("lionAudio", &Tom24_fear::lionAudio)
      .field("level", &Tom24_fear::level)
      .field("smoke", &Tom24_fear::smoke)
      .field("smokeOnLion", &Tom24_fear::smokeOnLion)
      .field("tomFace", &Tom24_fear::tomFace)
      .field("tomHappySprite", &Tom24_fear::tomHappySprite);
}
