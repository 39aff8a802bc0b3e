/*
 * Wakes Emily when the window is open, the rooster shows its crowing sprite and the crow has had
 * its time. The sun's trigger events call SunUp and SunDown, which swap the rooster's sprite;
 * SunUp also starts the crow timer and the floating note. Update polls the window's height each
 * frame and makes the final check, so sun and window can be moved in either order.
 */
#include "levels/stories/emily/emily14.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily14::Start() {
  TriggerEmitter* s = SceneRefs::Need(sun, *this, "sun");
  if (!s) return;
  s->OnTriggerEnter2d.addListener(
      [this](engine::Collider2D& other) {
        if (StoryNames::Is(other, "sunTrig")) SunUp();
      },
      this);
  s->OnTriggerExit2d.addListener(
      [this](engine::Collider2D& other) {
        if (StoryNames::Is(other, "sunTrig")) SunDown();
      },
      this);
}

void Emily14::SunUp() {
  if (engine::Image* rooster = horoz.get()) rooster->setSprite(hozor2.name);
  // Stopped first so that the crow starts afresh instead of overlapping one still sounding.
  StorySound::Stop(*this, horozAudio);
  StorySound::Play(*this, horozAudio);
  // Tracks time, not the audio itself: it stays true for kCrowSeconds. It is set in the same call
  // as the sprite, so Update never sees a crowing rooster before the wait has begun.
  isHorozPlaying = true;
  ExtensionMethods::WaitAndDo(this, kCrowSeconds, [this] { isHorozPlaying = false; });
  if (TriggerEmitter* s = sun.get())
    if (auto* drag = s->gameObject().getComponent<DraggableItem>()) drag->Disable();
  NoteOn();
}

// The first sprite makes Crowing false, which is enough to hold back the win whatever
// isHorozPlaying says.
void Emily14::SunDown() {
  if (engine::Image* rooster = horoz.get()) rooster->setSprite(hozor1.name);
  StorySound::Stop(*this, horozAudio);
}

// The note floats up from the rooster and fades out on its way.
void Emily14::NoteOn() {
  engine::GameObject* note = nota.get();
  engine::GameObject* first = notaTarget1.get();
  if (!note || !first) return;
  note->setActive(true);
  // Being speed based, the tween takes notaSpeed as units a second and not as a duration.
  engine::tween::anchorPos(note->transform(), first->transform().anchoredPosition(), notaSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] {
        engine::GameObject* n = nota.get();
        engine::GameObject* a = notaTarget1.get();
        engine::GameObject* b = notaTarget2.get();
        // The handles are read again because the objects may have gone while the note was moving.
        if (!n) return;
        // After the win, or without both points, the note is hidden here instead of flying the
        // second leg.
        if (over || !a || !b) {
          n->setActive(false);
          return;
        }
        const engine::Vec2 to = b->transform().anchoredPosition();
        engine::tween::anchorPos(n->transform(), to, notaSpeed).setSpeedBased().setEase(engine::tween::Ease::Linear);
        // The colour tween takes seconds, so the leg's length is divided by the speed: 200 units
        // at a speed of 100 fade over 2 seconds, and the note is fully clear just as it arrives.
        if (auto* image = n->getComponent<engine::Image>())
          engine::tween::color(*image, engine::Color{1, 1, 1, 0},
                               (to - a->transform().anchoredPosition()).length() / notaSpeed)
              .setEase(engine::tween::Ease::Linear);
      });
}

// The sprite itself is the state; with no rooster this is false and the level cannot be won.
bool Emily14::Crowing() const {
  const engine::Image* rooster = horoz.get();
  return rooster && rooster->sprite() == hozor2.name;
}

void Emily14::Update() {
  if (over) return;
  engine::GameObject* sash = window.get();
  if (!sash) return;
  const float y = sash->transform().anchoredPosition().y;
  // Two limits keep the sounds from chattering. If open were 100 and closed 20, a sash at 60 would
  // keep its last state, and each sound plays only when the state changes.
  if (y > windowOpenY) {
    if (!isWindowOpen) {
      StorySound::Play(*this, windowOpenAudio);
      isWindowOpen = true;
    }
    // Woken once the crow has sounded out.
    if (Crowing() && !isHorozPlaying) {
      // Ends the polling, so the win is called once, and tells a note in flight to stop after its
      // first leg.
      over = true;
      StorySound::Play(*this, emilyAudio);
      if (engine::GameObject* awake = emily.get()) awake->setActive(true);
      GameManager::WinGame(transform(), kWinAfter);
    }
  } else if (isWindowOpen && y < windowClosedY) {
    StorySound::Play(*this, windowCloseAudio);
    isWindowOpen = false;
  }
}

void register_emily14(engine::TypeRegistry& r) {
  r.type<Emily14>("Emily14")
      .field("nota", &Emily14::nota)
      .field("notaTarget1", &Emily14::notaTarget1)
      .field("notaTarget2", &Emily14::notaTarget2)
      .field("notaSpeed", &Emily14::notaSpeed)
      .field("emilyAudio", &Emily14::emilyAudio)
      .field("horozAudio", &Emily14::horozAudio)
      .field("windowOpenAudio", &Emily14::windowOpenAudio)
      .field("windowCloseAudio", &Emily14::windowCloseAudio)
      .field("window", &Emily14::window)
      .field("windowOpenY", &Emily14::windowOpenY)
      .field("windowClosedY", &Emily14::windowClosedY)
      .field("sun", &Emily14::sun)
      .field("horoz", &Emily14::horoz)
      .field("hozor1", &Emily14::hozor1)
      .field("hozor2", &Emily14::hozor2)
      .field("emily", &Emily14::emily);
}
