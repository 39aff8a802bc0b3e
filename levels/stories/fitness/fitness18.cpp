/*
 * Plays a night scene as a chain of tweens and waits, started by presses of the light switch. Each
 * of the earlier presses sends the walking girl to turn the light off again, and the last one has
 * the girl on the bed take the bulb out, which makes the drawer usable. Opening the drawer shows
 * what is in drawer2, and the dragged lamp brought to its trigger lights up and sends the walker
 * off to win. The switch is disabled while a chain runs, so two never overlap.
 */
#include "levels/stories/fitness/fitness18.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

void Show(const engine::Handle<engine::Image>& image, const engine::SpriteRef& sprite) {
  if (engine::Image* i = image.get()) i->setSprite(sprite.name);
}

// Sets mirror and angle together, so the tween that follows starts from a known pose.
void Pose(engine::GameObject& arm, float scaleX, float z) {
  arm.transform().setLocalScale({scaleX, 1, 1});
  arm.transform().setEulerAngles({0, 0, z});
}

void Click() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(SoundType::buttonClick);
}

}  // namespace

void Fitness18::Start() {
  if (ButtonExtended* d = SceneRefs::Need(drawer1, *this, "drawer1"))
    d->onPress().addListener(
        [this] {
          StorySound::Play(*this, openDrawerAudio);
          if (ButtonExtended* closed = drawer1.get()) closed->gameObject().setActive(false);
          for (auto& g : drawer2)
            if (g) g->setActive(true);
        },
        this);
  if (engine::GameObject* g = SceneRefs::Need(girlWalking, *this, "girlWalking"))
    girlWalkingPos = g->transform().anchoredPosition();
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Pressed(); }, this);
  if (TriggerEmitter* l = SceneRefs::Need(lampDrag, *this, "lampDrag"))
    l->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { LampIn(c); }, this);
}

void Fitness18::Pressed() {
  Click();
  if (count > kLastPress) return;
  // Stays off until the last step of TurnOff. TakeBulb doesn't turn it on again, so the switch is
  // done with after the last press.
  if (ButtonExtended* b = btn.get()) b->interactable = false;
  ++count;
  Show(btnImage, btnOn);
  Show(lamp, lampOn);
  ExtensionMethods::WaitAndDo(this, kStep, [this] {
    Show(bed, bedEmpty);
    // count can't change during the wait, because the switch is off, so the branch still belongs
    // to this press.
    if (count <= kPressesToGetUp)
      TurnOff();
    else if (count == kLastPress)
      TakeBulb();
  });
}

// Up to the switch, the light off, and back to bed.
void Fitness18::TurnOff() {
  // After the wait in Pressed, the whole trip takes four times kStep and twice kPause: walk,
  // reach, pause, switch off, pause, lower the arm, walk back. The callbacks fetch their objects
  // again instead of keeping these pointers, since they run much later.
  engine::GameObject* g = girlWalking.get();
  engine::GameObject* arm = girlWalkingArm.get();
  engine::GameObject* at = girlWalkingTarget.get();
  if (!g || !arm || !at) return;
  g->transform().setAnchoredPosition(girlWalkingPos);
  Pose(*arm, 1, 0);
  g->setActive(true);
  StorySound::Play(*this, moveAudio);
  engine::tween::anchorPos(g->transform(), at->transform().anchoredPosition(), kStep).onComplete([this] {
    engine::GameObject* reach = girlWalkingArm.get();
    if (!reach) return;
    // Mirrored to reach for the switch: the arm goes from 70 up to 145 and later back to 70, then
    // the first pose returns for the walk to bed.
    Pose(*reach, -1, 70);
    engine::tween::rotate(reach->transform(), {0, 0, 145}, kStep).onComplete([this] {
      ExtensionMethods::WaitAndDo(this, kPause, [this] {
        Click();
        Show(btnImage, btnOff);
        Show(lamp, lampOff);
        ExtensionMethods::WaitAndDo(this, kPause, [this] {
          engine::GameObject* back = girlWalkingArm.get();
          if (!back) return;
          engine::tween::rotate(back->transform(), {0, 0, 70}, kStep).onComplete([this] {
            engine::GameObject* down = girlWalkingArm.get();
            engine::GameObject* walker = girlWalking.get();
            if (!down || !walker) return;
            Pose(*down, 1, 0);
            engine::tween::anchorPos(walker->transform(), girlWalkingPos, kStep).onComplete([this] {
              if (engine::GameObject* w = girlWalking.get()) w->setActive(false);
              // Comes after the walker is hidden, so the next press finds her at girlWalkingPos
              // and ready to start over.
              if (ButtonExtended* b = btn.get()) b->interactable = true;
              Show(bed, bedFull);
              AudioManager::PlaySnap();
            });
          });
        });
      });
    });
  });
}

// From her bed she reaches up and takes the bulb out; the drawer opens now.
void Fitness18::TakeBulb() {
  engine::GameObject* sitting = girlOnBed.get();
  engine::GameObject* arm = girlOnBedArm.get();
  if (!sitting || !arm) return;
  sitting->setActive(true);
  engine::tween::rotate(arm->transform(), {0, 0, 155}, kStep).onComplete([this] {
    // The socket turns empty as the arm arrives, and the bulb appears in her hand one pause later.
    Show(lamp, lampNull);
    StorySound::Play(*this, removeBulbAudio);
    ExtensionMethods::WaitAndDo(this, kPause, [this] {
      if (lampInHand) lampInHand->setActive(true);
      ExtensionMethods::WaitAndDo(this, kPause, [this] {
        engine::GameObject* back = girlOnBedArm.get();
        if (!back) return;
        engine::tween::rotate(back->transform(), {0, 0, 30}, kStep).onComplete([this] {
          ExtensionMethods::WaitAndDo(this, kPause, [this] {
            if (girlOnBed) girlOnBed->setActive(false);
            Show(bed, bedFull);
            AudioManager::PlaySnap();
            // Start has already attached the drawer's listener; turning the button on here is what
            // lets the press through, after the bulb is out and she is back in bed.
            if (ButtonExtended* d = drawer1.get()) d->interactable = true;
          });
        });
      });
    });
  });
}

void Fitness18::LampIn(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "lampTrig")) return;
  AudioManager::PlaySnap();
  // Hiding the dragged lamp takes its emitter away too, so it snaps in once; from here the lit
  // sprite stands for it.
  if (TriggerEmitter* l = lampDrag.get()) l->gameObject().setActive(false);
  Show(lamp, lampOn);
  ExtensionMethods::WaitAndDo(this, kStep, [this] {
    Show(bed, bedEmpty);
    engine::GameObject* g = girlWalking.get();
    engine::GameObject* to = girlTarget2.get();
    if (!g || !to) return;
    // No reset of her position is needed: the last tween of TurnOff left her at girlWalkingPos.
    g->setActive(true);
    StorySound::Play(*this, moveAudio);
    engine::tween::anchorPos(g->transform(), to->transform().anchoredPosition(), kStep).onComplete([this] { Win(); });
  });
}

// count is registered with the rest, so a scene can start part of the way through the presses.
void register_fitness18(engine::TypeRegistry& r) {
  r.type<Fitness18>("Fitness18")
      .base<LevelBase>()
      .field("openDrawerAudio", &Fitness18::openDrawerAudio)
      .field("removeBulbAudio", &Fitness18::removeBulbAudio)
      .field("moveAudio", &Fitness18::moveAudio)
      .field("drawer1", &Fitness18::drawer1)
      .field("drawer2", &Fitness18::drawer2)
      .field("lampDrag", &Fitness18::lampDrag)
      .field("btn", &Fitness18::btn)
      .field("btnImage", &Fitness18::btnImage)
      .field("btnOn", &Fitness18::btnOn)
      .field("btnOff", &Fitness18::btnOff)
      .field("count", &Fitness18::count)
      .field("lamp", &Fitness18::lamp)
      .field("lampOn", &Fitness18::lampOn)
      .field("lampOff", &Fitness18::lampOff)
      .field("lampNull", &Fitness18::lampNull)
      .field("bed", &Fitness18::bed)
      .field("bedFull", &Fitness18::bedFull)
      .field("bedEmpty", &Fitness18::bedEmpty)
      .field("girlWalking", &Fitness18::girlWalking)
      .field("girlWalkingArm", &Fitness18::girlWalkingArm)
      .field("girlWalkingPos", &Fitness18::girlWalkingPos)
      .field("girlWalkingTarget", &Fitness18::girlWalkingTarget)
      .field("girlOnBed", &Fitness18::girlOnBed)
      .field("girlOnBedArm", &Fitness18::girlOnBedArm)
      .field("lampInHand", &Fitness18::lampInHand)
      .field("girlTarget2", &Fitness18::girlTarget2);
}
