/*
 * Lamp, combing and bottle can be done in any order, and each leaves its result as which of two
 * objects is shown. Update measures how briskly the pointer moves and passes the time to Comb
 * while the comb is dragged over a child. Shoot reads those shown states instead of separate
 * flags, switches controls off, waits kDevelop, and then either wins through the photo animation
 * or reloads through Res.
 */
#include "levels/stories/family/family19.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// A null component gives an empty handle, so callers can pass the result of get() straight on
// without testing it.
engine::Handle<engine::GameObject> ObjectOf(const engine::Component* c) {
  return c ? engine::Handle<engine::GameObject>(c->gameObject()) : engine::Handle<engine::GameObject>();
}
}  // namespace

void Family19::Start() {
  as_ = gameObject().getComponent<engine::AudioSource>();
  if (DraggableItem* c = SceneRefs::Need(comb, *this, "comb"))
    if (auto* touch = c->gameObject().getComponent<TriggerEmitter>()) {
      touch->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& other) {
            // Two separate tests, because the comb can overlap both children and each flag has to
            // follow its own child.
            if (StoryNames::Is(other, "kid1")) isKid1Touching = true;
            if (StoryNames::Is(other, "kid2")) isKid2Touching = true;
          },
          this);
      touch->OnTriggerExit2d.addListener(
          [this](engine::Collider2D& other) {
            if (StoryNames::Is(other, "kid1")) isKid1Touching = false;
            if (StoryNames::Is(other, "kid2")) isKid2Touching = false;
          },
          this);
    }
  if (ButtonExtended* off = SceneRefs::Need(lampClosed, *this, "lampClosed"))
    off->onPress().addListener([this] { Lamp(true); }, this);
  if (ButtonExtended* on = SceneRefs::Need(lampOpen, *this, "lampOpen"))
    on->onPress().addListener([this] { Lamp(false); }, this);
  if (TriggerEmitter* b = SceneRefs::Need(biberon, *this, "biberon"))
    b->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "dadsad")) return;
          FamilyObjects::Swap(dadSad, dadHappy);
          if (TriggerEmitter* bottle = biberon.get()) bottle->gameObject().setActive(false);
          AudioManager::PlaySnap();
        },
        this);
  if (ButtonExtended* c = SceneRefs::Need(cam, *this, "cam")) c->onPress().addListener([this] { Shoot(); }, this);
}

// Each button stands for the lamp's present state: pressing lampClosed passes true and brings in
// lampOpen. Shoot later takes lampOpen being shown to mean that the light is on.
void Family19::Lamp(bool on) {
  StorySound::Play(*this, lampAudio);
  if (on)
    FamilyObjects::Swap(ObjectOf(lampClosed.get()), ObjectOf(lampOpen.get()));
  else
    FamilyObjects::Swap(ObjectOf(lampOpen.get()), ObjectOf(lampClosed.get()));
  FamilyObjects::Show(darkenss, !on);
}

void Family19::Update() {
  engine::GameObject* c = canvas.get();
  const engine::Vec2 screen = engine::Input::of(context()).mousePosition();
  // Without a canvas the raw screen position is used, and mousePosThreshold then counts in screen
  // units.
  const engine::Vec2 p = c ? ExtensionMethods::ScreenToCanvasPoint(c->transform(), screen) : screen;
  // Moves the average a fraction of the way to this frame's distance, so one jerk or one still
  // frame counts for little. With the defaults 0.2 and 3, two frames of 10 units give 2 and then
  // 3.6, which passes the threshold; a still frame after that gives 2.88, which doesn't.
  mousePosChange += ((p - lastMousePos).length() - mousePosChange) * mousePosChangeAmount;
  DraggableItem* brush = comb.get();
  engine::AudioSource* sound = as_.get();
  if (brush && brush->dragging && mousePosChange > mousePosThreshold) {
    // While it touches both, only the first child is combed.
    if (isKid1Touching)
      Comb(button1Timer, kid1, kid1_2);
    else if (isKid2Touching)
      Comb(button2Timer, kid2, kid2_2);
  } else if (sound && sound->isPlaying()) {
    sound->stop();
  }
  // Stored on every frame, dragging or not, so the distance above is always one frame's move and
  // not a jump from where the last drag ended.
  lastMousePos = p;
}

void Family19::Comb(float& timer, engine::Handle<engine::GameObject>& kid, engine::Handle<engine::GameObject>& combed) {
  // The timer belongs to the child and isn't cleared when combing pauses: with timerMax at 2,
  // strokes of 1.2 and 0.9 seconds add up to 2.1 and finish the child.
  timer += context().time().deltaTime;
  engine::AudioSource* sound = as_.get();
  if (timer > timerMax) {
    FamilyObjects::Swap(kid, combed);
    // Once the timer is past timerMax this branch is taken on each further call, so a finished
    // child no longer starts the combing sound.
    if (sound) sound->stop();
  } else if (sound && !sound->isPlaying()) {
    sound->play();
  }
}

void Family19::Shoot() {
  ButtonExtended* c = cam.get();
  if (!c) return;
  StorySound::Play(*this, photoAudio);
  c->interactable = false;
  // Judged at the moment of the press and captured by value below, so nothing that changes during
  // the wait alters the result.
  const bool good = FamilyObjects::Shown(ObjectOf(lampOpen.get())) && FamilyObjects::Shown(dadHappy) &&
                    FamilyObjects::Shown(kid1_2) && FamilyObjects::Shown(kid2_2);
  if (engine::Image* f = flash.get()) {
    // The scene's own colour is read before white replaces it, because the tween has to end there.
    const engine::Color own = f->color();
    f->setColor({1, 1, 1, 1});
    engine::tween::color(*f, own, 0.75f);
  }
  if (ButtonExtended* off = lampClosed.get()) off->interactable = false;
  if (TriggerEmitter* bottle = biberon.get()) bottle->setEnabled(false);
  if (DraggableItem* brush = comb.get()) brush->Disable();
  ExtensionMethods::WaitAndDo(this, kDevelop, [this, good] {
    if (!good) {
      Res();
      return;
    }
    if (engine::Image* dark = darkness2.get()) {
      dark->gameObject().setActive(true);
      // Same order as for the flash: read the colour, cover with black, then fade back to the
      // colour read.
      const engine::Color own = dark->color();
      dark->setColor({0, 0, 0, 1});
      engine::tween::color(*dark, own, 0.5f);
    }
    engine::GameObject* picture = photo.get();
    // With no picture there is no tween whose end could report the win, so it is reported here.
    if (!picture) {
      GameManager::WinGame(transform(), kWinAfter);
      return;
    }
    // The scale set in the scene is the target of the growth, so it must be read before the
    // picture is shrunk to nothing. The win is reported only when the picture has reached full
    // size.
    const engine::Vec3 own = picture->transform().localScale();
    picture->transform().setLocalScale({0, 0, 0});
    engine::tween::scale(picture->transform(), own, 1).onComplete([this] { GameManager::WinGame(transform(), kWinAfter); });
  });
}

void Family19::Res() { StoryEnd::Reload(resetted, gameObject()); }

// The combing timers, the pointer average and the last pointer position are left out: they are
// running state that starts from the defaults in the class.
void register_family19(engine::TypeRegistry& r) {
  r.type<Family19>("Family19")
      .field("photoAudio", &Family19::photoAudio)
      .field("lampAudio", &Family19::lampAudio)
      .field("darkness2", &Family19::darkness2)
      .field("photo", &Family19::photo)
      .field("darkenss", &Family19::darkenss)
      .field("lampClosed", &Family19::lampClosed)
      .field("lampOpen", &Family19::lampOpen)
      .field("biberon", &Family19::biberon)
      .field("dadSad", &Family19::dadSad)
      .field("dadHappy", &Family19::dadHappy)
      .field("flash", &Family19::flash)
      .field("cam", &Family19::cam)
      .field("canvas", &Family19::canvas)
      .field("kid1", &Family19::kid1)
      .field("kid2", &Family19::kid2)
      .field("kid1_2", &Family19::kid1_2)
      .field("kid2_2", &Family19::kid2_2)
      .field("comb", &Family19::comb)
      .field("mousePosChangeAmount", &Family19::mousePosChangeAmount)
      .field("mousePosThreshold", &Family19::mousePosThreshold)
      .field("timerMax", &Family19::timerMax)
      .field("isKid1Touching", &Family19::isKid1Touching)
      .field("isKid2Touching", &Family19::isKid2Touching);
}
