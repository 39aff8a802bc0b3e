/*
 * Sets up a race between a walk and two drags. Start sends badGuy1 off, and his arrival is the
 * deadline at which BadGuyArrives judges the level. Meanwhile the hat's trigger leads to HatGiven,
 * which releases the bandana, and the bandana's trigger leads to BandanaOn, which enables the
 * hatOnHead image. That image's enabled state is the one thing passed from the drags to the
 * verdict.
 */
#include "levels/stories/prison/prison2.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

engine::ContextStatic<int> Prison2::openCount{0};

void Prison2::Start() {
  // The count is read before it is raised, so the laugh plays at values 0, 3 and 6, which are the
  // first, fourth and seventh starts.
  if (openCount.get() % 3 == 0) StorySound::Play(*this, laughAudio);
  ++openCount.get();

  engine::GameObject* walker = SceneRefs::Need(badGuy1, *this, "badGuy1");
  engine::GameObject* stop = SceneRefs::Need(badGuy1Target, *this, "badGuy1Target");
  if (walker && stop)
    engine::tween::anchorPos(walker->transform(), stop->transform().anchoredPosition(), speed)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .onComplete([this] { BadGuyArrives(); });

  if (TriggerEmitter* h = SceneRefs::Need(hat, *this, "hat"))
    h->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "hatTrig")) HatGiven();
        },
        this);
  if (TriggerEmitter* b = SceneRefs::Need(bandana, *this, "bandana"))
    b->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "bandanaOnHead")) BandanaOn();
        },
        this);
}

void Prison2::HatGiven() {
  StorySound::Play(*this, hatAudio);
  // Hiding the hat also takes its trigger out of play, so the exchange happens once.
  if (TriggerEmitter* h = hat.get()) h->gameObject().setActive(false);
  if (engine::Image* g = SceneRefs::Need(gangMember, *this, "gangMember")) g->setSprite(gangMember2.name);
  TriggerEmitter* b = bandana.get();
  if (!b) return;
  b->gameObject().setActive(true);
  engine::Transform& t = b->transform();
  // The random point lies within a circle of radius 1, so the bandana lands at most 50 units from
  // where it was: (0.6, -0.8) moves it by (30, -40).
  engine::tween::anchorPos(t, context().random().insideUnitCircle() * kPopOffset, kPopSeconds)
      .setRelative()
      .onComplete([this] {
        // Dragging is enabled after the pop has ended, so the tween and the player's drag don't
        // both set the position.
        if (TriggerEmitter* popped = bandana.get())
          if (auto* drag = popped->gameObject().getComponent<DraggableItem>()) drag->Enable();
      });
}

void Prison2::BandanaOn() {
  AudioManager::PlaySnap();
  if (TriggerEmitter* b = bandana.get()) b->gameObject().setActive(false);
  // This is what decides the win; the face swap and the stopped tweens below are for show.
  if (engine::Image* worn = SceneRefs::Need(hatOnHead, *this, "hatOnHead")) worn->setEnabled(true);
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  engine::tween::TweenSystem::of(context()).kill("andy");
}

void Prison2::BadGuyArrives() {
  engine::Image* worn = hatOnHead.get();
  // A missing image counts as not worn, so the level then fails.
  if (!worn || !worn->enabled()) {
    Res(0);
    return;
  }
  engine::GameObject* first = badGuy1.get();
  engine::GameObject* second = SceneRefs::Need(badGuy2, *this, "badGuy2");
  engine::GameObject* away = SceneRefs::Need(badGuy2Target, *this, "badGuy2Target");
  if (first && second) {
    ExtensionMethods::ReplaceWith(*first, *second);
    // The second figure leaves at twice the walking speed, 200 units per second by default. Win
    // doesn't wait for him, and it is called even if the figures or the target are missing.
    if (away)
      engine::tween::anchorPos(second->transform(), away->transform().anchoredPosition(), speed * 2)
          .setSpeedBased()
          .setEase(engine::tween::Ease::Linear);
  }
  Win();
}

void register_prison2(engine::TypeRegistry& r) {
  r.type<Prison2>("Prison2")
      .base<LevelBase>()
      .field("laughAudio", &Prison2::laughAudio)
      .field("hatAudio", &Prison2::hatAudio)
      .field("speed", &Prison2::speed)
      .field("badGuy1", &Prison2::badGuy1)
      .field("badGuy1Target", &Prison2::badGuy1Target)
      .field("badGuy2", &Prison2::badGuy2)
      .field("badGuy2Target", &Prison2::badGuy2Target)
      .field("face1", &Prison2::face1)
      .field("face2", &Prison2::face2)
      .field("hat", &Prison2::hat)
      .field("gangMember", &Prison2::gangMember)
      .field("gangMember2", &Prison2::gangMember2)
      .field("bandana", &Prison2::bandana)
      .field("hatOnHead", &Prison2::hatOnHead);
}
