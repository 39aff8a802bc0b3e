/*
 * Runs a chain of bird, rock, elephant and mouse in which each step unlocks the next. Taps on the
 * bird lead through Released to Drop, the falling rock reaches RockHit, and a hit on the head
 * enables the mouse for MouseHit. MouseHit starts the Animator whose animation calls Win. Two
 * flags, isRockOnBird and isRockFalling, tell the methods where the rock is and which contacts
 * count.
 */
#include "levels/stories/tom/tom21.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom21::Start() {
  if (ButtonExtended* b = SceneRefs::Need(bird, *this, "bird")) {
    b->onPress().addListener(
        [this] {
          // Kept so that Released can tell a tap from a drag by how far the bird has moved since
          // the press.
          if (ButtonExtended* self = bird.get()) birdPressPos = self->transform().anchoredPosition();
        },
        this);
    b->onRelease().addListener([this] { Released(); }, this);
  }
  if (TriggerEmitter* r = SceneRefs::Need(rock, *this, "rock"))
    r->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { RockHit(other); }, this);
  if (TriggerEmitter* m = SceneRefs::Need(mouse, *this, "mouse"))
    m->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { MouseHit(other); }, this);
}

// While the rock hangs, its position is overwritten here with that of the feet, so it follows the
// bird wherever it is dragged. Nothing else can move the rock until isRockOnBird is cleared.
void Tom21::LateUpdate() {
  TriggerEmitter* r = rock.get();
  engine::GameObject* feet = birdFeet.get();
  if (isRockOnBird && r && feet) r->transform().setPosition(feet->transform().position());
}

void Tom21::Released() {
  ButtonExtended* b = bird.get();
  // With the default threshold of 20, a move of 19 is a tap and a move of exactly 20 is not. Taps
  // after the rock has gone are not counted.
  if (!b || !isRockOnBird || (b->transform().anchoredPosition() - birdPressPos).length() >= threshold) return;
  ++birdCount;
  // The bounce is relative and goes out and back, 1 to 1.15 to 1. Finishing a running bounce first
  // makes the next one start from the resting scale; otherwise quick taps would leave the bird
  // larger or smaller.
  engine::tween::TweenSystem::of(context()).complete(&b->gameObject());
  engine::tween::scale(b->transform(), kBounceBy, kBounceSeconds)
      .setRelative()
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .setId(&b->gameObject());
  StorySound::Play(*this, birdBounceAudio);
  if (birdCount == kTapsToDrop) Drop();
}

// The flag must go down before the fall starts, or LateUpdate would pull the rock back to the
// feet. The count returns to zero, so a rock hung up again takes three new taps.
void Tom21::Drop() {
  isRockOnBird = false;
  birdCount = 0;
  isRockFalling = true;
  StorySound::Play(*this, stoneFallAudio);
  TriggerEmitter* r = rock.get();
  engine::GameObject* ground = rockFallPos.get();
  if (!r || !ground) return;
  const engine::Vec3 from = r->transform().position();
  // The rock falls straight down: x and z stay as they were at the drop and only the height comes
  // from rockFallPos.
  engine::tween::move(r->transform(), {from.x, ground->transform().position().y, from.z}, kFallSeconds)
      .setId(&r->gameObject())
      .onComplete([this] {
        isRockFalling = false;
        if (DraggableItem* d = TomPieces::DragOf(rock)) d->Enable();
      });
}

void Tom21::RockHit(engine::Collider2D& other) {
  TriggerEmitter* r = rock.get();
  if (!r) return;
  if (StoryNames::Is(other, "bird") && !isRockOnBird) {
    AudioManager::PlaySnap();
    isRockOnBird = true;
    if (DraggableItem* d = TomPieces::DragOf(rock)) d->Disable();
    return;
  }
  // The head counts only during a fall, so a landed rock dragged onto it wakes nothing.
  if (!StoryNames::Is(other, "filHeadTrig") || !isRockFalling) return;
  StorySound::Play(*this, stoneOnElephantAudio);
  // The fall is stopped here so that the rock shrinks where it hit instead of going on to the
  // ground.
  engine::tween::TweenSystem::of(context()).kill(&r->gameObject());
  if (engine::Image* e = fil.get()) e->setSprite(filAwakeSprite.name);
  if (engine::GameObject* marks = filSleepFX.get()) marks->setActive(false);
  engine::tween::scale(r->transform(), 0, kShrinkSeconds);
  if (DraggableItem* d = TomPieces::DragOf(mouse)) d->Enable();
}

void Tom21::MouseHit(engine::Collider2D& other) {
  TriggerEmitter* m = mouse.get();
  // Whether the elephant is awake is not tested here. That order rests on the mouse's
  // DraggableItem, which RockHit enables.
  if (!m || !StoryNames::Is(other, "fil")) return;
  StorySound::Play(*this, elephantScareAudio);
  if (engine::Image* e = fil.get()) e->setSprite(filRunningSprite.name);
  m->setEnabled(false);
  if (DraggableItem* d = TomPieces::DragOf(mouse)) d->Disable();
  if (auto* a = getComponent<engine::Animator>()) a->setEnabled(true);
}

void Tom21::Win() {
  GameManager::WinGame(transform(), kWinAfter);
  if (engine::Image* face = SceneRefs::Need(toMFace, *this, "toMFace")) face->setSprite(tomHappySprite.name);
}

void register_tom21(engine::TypeRegistry& r) {
  r.type<Tom21>("Tom21")
      .field("birdBounceAudio", &Tom21::birdBounceAudio)
      .field("stoneFallAudio", &Tom21::stoneFallAudio)
      .field("stoneOnElephantAudio", &Tom21::stoneOnElephantAudio)
      .field("elephantScareAudio", &Tom21::elephantScareAudio)
      .field("bird", &Tom21::bird)
      .field("rockFallPos", &Tom21::rockFallPos)
      .field("rock", &Tom21::rock)
      .field("birdFeet", &Tom21::birdFeet)
      .field("fil", &Tom21::fil)
      .field("filSleepFX", &Tom21::filSleepFX)
      .field("filAwakeSprite", &Tom21::filAwakeSprite)
      .field("filRunningSprite", &Tom21::filRunningSprite)
      .field("mouse", &Tom21::mouse)
      .field("toMFace", &Tom21::toMFace)
      .field("tomHappySprite", &Tom21::tomHappySprite)
      .field("threshold", &Tom21::threshold)
      .method("Win", &Tom21::Win);
}
