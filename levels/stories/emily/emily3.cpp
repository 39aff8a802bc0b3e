/*
 * Takes the player from box to shears to wool. Update checks each frame whether the held shears
 * touch the sheep, keeps wobble and sound in step through Shearing, and has Shear release a piece
 * of wool for each second of contact. A released piece is carried to Emily, where its trigger
 * calls PutOn. count is the pieces shorn and snapCount the pieces worn; the fourth one worn wins
 * the level.
 */
#include "levels/stories/emily/emily3.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily3::Start() {
  // The wobble is built once and left paused; Shearing plays and pauses this same endless tween
  // through t.
  if (engine::GameObject* s = SceneRefs::Need(sheep, *this, "sheep"))
    t = engine::tween::scale(s->transform(), 1.05f, 0.3f)
            .setEase(engine::tween::Ease::InOutSine)
            .setLoops(-1, engine::tween::LoopType::Yoyo)
            .pause();
  // The shiver runs under an id made from emily, by which PutOn finds and ends it at the win.
  if (engine::GameObject* e = SceneRefs::Need(emily, *this, "emily"))
    engine::tween::anchorPosX(e->transform(), 4, 0.1f)
        .setRelative()
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setId(engine::tween::TweenId(e));

  if (ButtonExtended* box = SceneRefs::Need(boxClosed, *this, "boxClosed"))
    box->onPress().addListener(
        [this, box] {
          StorySound::Play(*this, boxOpenAudio);
          if (engine::GameObject* open = SceneRefs::Need(boxOpen, *this, "boxOpen"))
            ExtensionMethods::ReplaceWith(box->gameObject(), *open);
        },
        this);

  if (DraggableItem* s = SceneRefs::Need(shears, *this, "shears")) {
    if (auto* trigger = s->gameObject().getComponent<TriggerEmitter>()) {
      trigger->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& other) {
            if (StoryNames::Is(other, "sheepTrig")) isShearsTouching = true;
          },
          this);
      trigger->OnTriggerExit2d.addListener(
          [this](engine::Collider2D& other) {
            if (StoryNames::Is(other, "sheepTrig")) isShearsTouching = false;
          },
          this);
    }
    // Letting go loses the part-done second, while sliding off the sheep in mid-drag only pauses
    // it: 0.6 seconds before and 0.4 after make a piece.
    s->DragEndedEvent.addListener([this] { timer = 0; }, this);
  }

  for (TriggerEmitter* wool : SceneRefs::NeedAll(wools, *this, "wools")) {
    if (!wool) continue;
    wool->OnTriggerEnter2d.addListener(
        [this, wool](engine::Collider2D& other) {
          if (StoryNames::Is(other, "Emily")) PutOn(*wool);
        },
        this);
  }
}

void Emily3::Update() {
  DraggableItem* s = shears.get();
  if (!isShearsTouching || !s || !s->dragging) {
    Shearing(false);
    return;
  }
  Shearing(true);
  timer += context().time().deltaTime;
  if (timer < kSecondsPerWool) return;
  timer = 0;
  if (count < kWools) Shear();
}

void Emily3::Shearing(bool on) {
  // Update calls this every frame, so play, pause and stop are sent only when the state has to
  // change.
  if (engine::tween::Tween* wobble = t.get()) {
    if (on && !wobble->isPlaying()) wobble->play();
    if (!on && wobble->isPlaying()) wobble->pause();
  }
  if (engine::AudioSource* source = AS.get()) {
    if (on && !source->isPlaying()) source->play();
    if (!on && source->isPlaying()) source->stop();
  }
}

void Emily3::Shear() {
  TriggerEmitter* wool = count < static_cast<int>(wools.size()) ? wools[static_cast<size_t>(count)].get() : nullptr;
  // count goes up even when the list has no piece here, so one empty entry does not hold back the
  // next.
  ++count;
  StorySound::Play(*this, woolAudio);
  if (!wool) return;
  engine::Transform& w = wool->transform();
  wool->gameObject().setActive(true);
  // The wool's place and size in the scene are the goal of the flight, so they are read before it
  // is moved to the sheep and shrunk to nothing.
  const engine::Vec3 place = w.position(), size = w.localScale();
  if (engine::GameObject* from = sheepPos.get()) w.setPosition(from->transform().position());
  w.setLocalScale({0, 0, 0});
  engine::tween::move(w, place, kFlySeconds);
  engine::tween::scale(w, size, kFlySeconds);
}

void Emily3::PutOn(TriggerEmitter& wool) {
  if (snapCount >= static_cast<int>(woolPoses.size())) return;
  // Poses go by order of arrival, not by piece: the third wool to reach Emily takes woolPoses[2].
  // An empty entry leaves the wool where it is and still counts.
  engine::GameObject* pose = woolPoses[static_cast<size_t>(snapCount)].get();
  AudioManager::PlaySnap();
  auto& move = EmilyPieces::Deliver(wool, pose ? pose->transform().position() : wool.transform().position(),
                                    kFlySeconds);
  if (++snapCount < kWools) return;
  // Only the fourth piece's move carries the ending, so Emily's face changes once that piece has
  // arrived. woolPoses needs four entries to get this far.
  move.onComplete([this] {
    EmilyPieces::Face(*this, emilyFace, emilyHappy);
    if (engine::GameObject* e = emily.get()) engine::tween::TweenSystem::of(context()).kill(engine::tween::TweenId(e));
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_emily3(engine::TypeRegistry& r) {
  r.type<Emily3>("Emily3")
      .field("sheep", &Emily3::sheep)
      .field("boxOpenAudio", &Emily3::boxOpenAudio)
      .field("woolAudio", &Emily3::woolAudio)
      .field("AS", &Emily3::AS)
      .field("boxClosed", &Emily3::boxClosed)
      .field("boxOpen", &Emily3::boxOpen)
      .field("shears", &Emily3::shears)
      .field("woolPoses", &Emily3::woolPoses)
      .field("wools", &Emily3::wools)
      .field("sheepPos", &Emily3::sheepPos)
      .field("emily", &Emily3::emily)
      .field("emilyFace", &Emily3::emilyFace)
      .field("emilyHappy", &Emily3::emilyHappy)
      .field("count", &Emily3::count)
      .field("snapCount", &Emily3::snapCount);
}
