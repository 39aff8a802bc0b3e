/*
 * Drives a chain of drag-and-drop events around a lion whose progress is held in lionState. The
 * gorilla's flight through the lion leads to state 1, a poke with the stick in that state leads
 * through the snake to state 2, and the fourth apple eaten then decides between Felled, which
 * wins, and ApplesBack, which allows another round. The trigger and drag listeners are set up in
 * Start, while most later steps hang on tween completions, so the state changes when an animation
 * ends and not when it begins.
 */
#include "levels/stories/tom/tom26.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom26::Start() {
  for (const auto& h : apples)
    if (TriggerEmitter* apple = SceneRefs::Need(h, *this, "apples")) {
      // ApplesBack looks the apple up by its transform to return it here.
      startPos[&apple->transform()] = apple->transform().anchoredPosition();
      // Each apple gets its own closure, so Bite knows which one was hit.
      apple->OnTriggerEnter2d.addListener([this, apple](engine::Collider2D& other) { Bite(*apple, other); }, this);
    }
  if (TriggerEmitter* s = SceneRefs::Need(stick, *this, "stick")) {
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Poke(other); }, this);
    // The stick goes home after any drag, whether or not it poked something.
    if (DraggableItem* d = TomPieces::DragOf(stick)) d->DragEndedEvent.addListener(d, &DraggableItem::ResetPosition);
  }
  if (TriggerEmitter* g = SceneRefs::Need(gorilla, *this, "gorilla")) {
    g->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { GorillaHit(other); }, this);
    g->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          // Together with GorillaHit this makes the flag mean "over the mushroom right now", which
          // GorillaReleased relies on when the drag ends.
          if (StoryNames::Is(other, "mushroomTrig")) isGorillaOnTargetPos = false;
        },
        this);
    if (DraggableItem* d = TomPieces::DragOf(gorilla)) d->DragEndedEvent.addListener([this] { GorillaReleased(); }, this);
  }
}

// A drop away from the mushroom sends the gorilla home. A drop on it starts two moves in a row:
// onto the mushroom, then off towards the lion.
void Tom26::GorillaReleased() {
  TriggerEmitter* g = gorilla.get();
  DraggableItem* d = TomPieces::DragOf(gorilla);
  if (!g || !d) return;
  engine::GameObject* top = mushroom.get();
  if (!isGorillaOnTargetPos || !d->enabled() || !top) {
    d->ResetPosition();
    return;
  }
  StorySound::Play(*this, jumpAudio, kJumpSoundAfter);
  g->transform().setAsLastSibling();
  // No more dragging from here on, since the tweens now own the position.
  d->setEnabled(false);
  engine::tween::move(g->transform(), top->transform().position(), kJumpSeconds)
      .setEase(engine::tween::Ease::InQuad)
      .onComplete([this] {
        TriggerEmitter* flyer = gorilla.get();
        engine::GameObject* target = lion.get();
        StorySound::Play(*this, jumpAudio2);
        if (!flyer || !target) return;
        // Measured on landing, so the direction runs from the mushroom to where the lion is at
        // that moment.
        const engine::Vec3 from = flyer->transform().position(), to = target->transform().position();
        // Scales the offset to length 1: (300, 400, 0) has length 500 and gives (0.6, 0.8, 0). The
        // zero test avoids a division by zero when both are at the same place.
        const engine::Vec3 way = (to - from).length() > 0 ? (to - from) * (1 / (to - from).length()) : engine::Vec3{};
        // The target is relative and lies kFlyBy units along the way, so the gorilla passes
        // through the lion instead of stopping there. Being speed based, the move takes 5000 / 500
        // = 10 seconds.
        engine::tween::move(flyer->transform(), way * kFlyBy, kFlySpeed).setRelative().setSpeedBased();
      });
}

void Tom26::GorillaHit(engine::Collider2D& other) {
  if (StoryNames::Is(other, "mushroomTrig")) {
    isGorillaOnTargetPos = true;
    return;
  }
  if (!StoryNames::Is(other, "lion")) return;
  StorySound::Play(*this, lionFallAudio);
  // One full turn, so the lion ends at the angle it had.
  LionTo(lionPos2, -360, 1);
}

// The new state is set only when the turn is complete. Until then the old one holds, so a poke
// during the first fall still sees 0 and is ignored.
void Tom26::LionTo(const engine::Handle<engine::GameObject>& to, float degrees, int state) {
  engine::GameObject* l = lion.get();
  engine::GameObject* place = to.get();
  if (!l || !place) return;
  engine::tween::anchorPos(l->transform(), place->transform().anchoredPosition(), kLionSeconds);
  engine::tween::localRotate(l->transform(), {0, 0, degrees}, kLionSeconds, engine::tween::RotateMode::LocalAxisAdd)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, state] {
        lionState = state;
        // Frightened off, it can be knocked back and frightened again.
        if (state == 2)
          if (TriggerEmitter* s = stick.get()) s->setEnabled(true);
      });
}

void Tom26::Poke(engine::Collider2D& other) {
  TriggerEmitter* s = stick.get();
  engine::GameObject* hiding = snake.get();
  if (!s || lionState != 1 || !StoryNames::Is(other, "snakeTrig")) return;
  StorySound::Play(*this, stickAudio);
  // Keeps one poke from starting the snake twice; LionTo switches the emitter back on when state 2
  // is reached.
  s->setEnabled(false);
  if (DraggableItem* d = TomPieces::DragOf(stick)) d->ResetPosition();
  if (!hiding) return;
  engine::tween::scale(hiding->transform(), 1, kSnakeSeconds).setEase(engine::tween::Ease::OutBack).onComplete([this] {
    StorySound::Play(*this, lionScareAudio);
    TomPieces::Swap(lion, lion2);
    ExtensionMethods::WaitAndDo(this, kScaredFor, [this] { Frightened(); });
  });
}

void Tom26::Frightened() {
  if (engine::Image* face = lionFace.get()) face->setSprite(lionScaredSprite.name);
  // LionTo moves the object behind lion, so that one has to replace the frightened picture first.
  TomPieces::Swap(lion2, lion);
  StorySound::Play(*this, lionFallAudio2);
  LionTo(lionPos3, -720, 2);
}

void Tom26::Bite(TriggerEmitter& apple, engine::Collider2D& other) {
  if (!StoryNames::Is(other, "boar")) return;
  StorySound::Play(*this, biteAppleAudio);
  // Stops the player from pulling the apple away while it moves to the boar and shrinks.
  if (auto* d = apple.gameObject().getComponent<DraggableItem>()) d->Disable();
  engine::tween::move(apple.transform(), other.transform().position(), kEatSeconds);
  engine::tween::scale(apple.transform(), 0, kEatSeconds).onComplete([this] { Eaten(); });
}

void Tom26::Eaten() {
  // The old value is compared: 0, 1 and 2 return, and 3, the fourth apple, goes on. After a
  // felling the count stays at 4 or more, so further apples cannot win again.
  if (appleCount++ != kApplesToFart - 1) return;
  StorySound::Play(*this, fartAudio);
  engine::Image* cloud = fart.get();
  // Read once, so the outcome cannot change while the cloud fades.
  const bool fells = lionState == 2;
  if (cloud) {
    // An earlier round left the cloud at full size and transparent, so both have to be reset
    // before it is played again.
    cloud->transform().setLocalScale({0, 0, 0});
    cloud->setColor({1, 1, 1, 1});
    engine::tween::scale(cloud->transform(), 1, kFartSeconds).setEase(engine::tween::Ease::OutQuart);
    auto& fade = engine::tween::color(*cloud, {1, 1, 1, 0}, kFartSeconds).setEase(engine::tween::Ease::InQuart);
    if (fells) fade.onComplete([this] { Felled(); });
  } else if (fells) {
    // Without a cloud there is no fade to wait for, and the win follows at once.
    Felled();
  }
  if (!fells) ApplesBack();
}

void Tom26::Felled() {
  StorySound::Play(*this, lionFallAudio3);
  TomPieces::Swap(lion, lion3);
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  if (engine::GameObject* t = tom.get())
    engine::tween::anchorPosY(t->transform(), kBounceBy, kBounceSeconds)
        .setRelative()
        .setLoops(-1, engine::tween::LoopType::Yoyo);
  GameManager::WinGame(transform(), kWinAfter);
}

void Tom26::ApplesBack() {
  for (const auto& h : apples) {
    TriggerEmitter* apple = h.get();
    if (!apple) continue;
    if (auto* d = apple->gameObject().getComponent<DraggableItem>()) d->Enable();
    // Moved while still shrunk to nothing, so the apple grows back at its start and is not seen
    // travelling.
    if (auto it = startPos.find(&apple->transform()); it != startPos.end()) apple->transform().setAnchoredPosition(it->second);
    engine::tween::scale(apple->transform(), 1, kEatSeconds).setEase(engine::tween::Ease::OutBack);
  }
  appleCount = 0;
}

// startPos, appleCount, lionState and the mushroom flag are running state and are not exposed.
void register_tom26(engine::TypeRegistry& r) {
  r.type<Tom26>("Tom26")
      .field("biteAppleAudio", &Tom26::biteAppleAudio)
      .field("fartAudio", &Tom26::fartAudio)
      .field("jumpAudio", &Tom26::jumpAudio)
      .field("jumpAudio2", &Tom26::jumpAudio2)
      .field("stickAudio", &Tom26::stickAudio)
      .field("lionFallAudio", &Tom26::lionFallAudio)
      .field("lionFallAudio2", &Tom26::lionFallAudio2)
      .field("lionFallAudio3", &Tom26::lionFallAudio3)
      .field("lionScareAudio", &Tom26::lionScareAudio)
      .field("apples", &Tom26::apples)
      .field("gorilla", &Tom26::gorilla)
      .field("stick", &Tom26::stick)
      .field("lion", &Tom26::lion)
      .field("lionPos2", &Tom26::lionPos2)
      .field("lionPos3", &Tom26::lionPos3)
      .field("snake", &Tom26::snake)
      .field("lion2", &Tom26::lion2)
      .field("lion3", &Tom26::lion3)
      .field("tomFace", &Tom26::tomFace)
      .field("tomHappySprite", &Tom26::tomHappySprite)
      .field("fart", &Tom26::fart)
      .field("mushroom", &Tom26::mushroom)
      .field("lionFace", &Tom26::lionFace)
      .field("lionScaredSprite", &Tom26::lionScaredSprite)
      .field("tom", &Tom26::tom);
}
