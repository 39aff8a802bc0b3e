/*
 * Collects milk, an egg, flour and three apples in a bowl, in whatever order the player brings
 * them, then swaps them for the cake. Start puts trigger listeners on the bucket, egg, spoon and
 * apples, and their handlers start an animation or a wait whose end records the ingredient and
 * calls CheckWin. Apples are recorded in appleCount, the others by the active state of milkIn,
 * eggIn and flourIn, which therefore have to be hidden when the level begins.
 */
#include "levels/stories/emily/emily21.h"

#include "core/components/draggable_item.h"
#include "core/components/shake_detector.h"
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
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/emily_image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// An unset handle counts as not shown, so CheckWin cannot pass while milkIn, eggIn or flourIn is
// missing.
bool Shown(const engine::Handle<engine::GameObject>& h) {
  const engine::GameObject* g = h.get();
  return g && g->activeSelf();
}

engine::Image* PictureOf(const engine::Handle<TriggerEmitter>& h) {
  TriggerEmitter* t = h.get();
  return t ? t->gameObject().getComponent<engine::Image>() : nullptr;
}

}  // namespace

void Emily21::Start() {
  if (TriggerEmitter* b = SceneRefs::Need(bucket, *this, "bucket")) {
    bucketPos = b->transform().anchoredPosition();
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnBucket(other); }, this);
  }
  if (DraggableItem* c = SceneRefs::Need(chicken, *this, "chicken")) {
    chickenPos = c->transform().anchoredPosition();
    c->DragEndedEvent.addListener(
        [this] {
          // The egg is put back separately, at its own start place, wherever the drag ended.
          if (DraggableItem* hen = chicken.get()) hen->transform().setAnchoredPosition(chickenPos);
          if (TriggerEmitter* e = egg.get()) e->transform().setAnchoredPosition(eggPos);
        },
        this);
  }
  if (TriggerEmitter* e = SceneRefs::Need(egg, *this, "egg")) {
    eggPos = e->transform().anchoredPosition();
    e->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnEgg(other); }, this);
  }
  if (TriggerEmitter* s = SceneRefs::Need(flourSpoon, *this, "flourSpoon"))
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnSpoon(other); }, this);
  for (DraggableItem* apple : SceneRefs::NeedAll(apples, *this, "apples"))
    if (auto* trigger = apple ? apple->gameObject().getComponent<TriggerEmitter>() : nullptr)
      trigger->OnTriggerEnter2d.addListener([this, apple](engine::Collider2D& other) { OnApple(*apple, other); },
                                            this);
  if (auto* shake = getComponent<ShakeDetector>())
    ExtensionMethods::AddListenerOnce(shake->onShake, [this] { OnShake(); });
  else
    engine::logError("{}: no ShakeDetector on the level", name());
}

void Emily21::OnShake() {
  for (const auto& a : apples) {
    DraggableItem* apple = a.get();
    if (!apple) continue;
    StorySound::Play(*this, appleFallAudio);
    // With the default 558 an apple at y 700 lands at y 142. The callback keeps the handle, not
    // the pointer, and looks the apple up again after the fall.
    engine::tween::anchorPosY(apple->transform(), -appleFallDist, kFallSeconds).setRelative().onComplete([a] {
      if (DraggableItem* landed = a.get()) {
        landed->transform().setAsLastSibling();
        // Enabled only after landing, so an apple cannot be dragged while it is still falling.
        landed->Enable();
      }
    });
  }
}

void Emily21::OnApple(DraggableItem& apple, engine::Collider2D& other) {
  if (!StoryNames::Is(other, "bowlTrig")) return;
  auto* trigger = apple.gameObject().getComponent<TriggerEmitter>();
  if (!trigger) return;
  StorySound::Play(*this, putAudio);
  EmilyPieces::Deliver(*trigger, other.transform().position(), kPutSeconds);
  // The apple moves and shrinks over the same half second and is counted at the end, so the third
  // one can win only after it has vanished into the bowl.
  engine::tween::scale(apple.transform(), 0.0f, kPutSeconds).onComplete([this] {
    ++appleCount;
    CheckWin();
  });
}

bool Emily21::BucketFull() const {
  // The picture is the only record of the bucket's state, so setting its sprite also changes what
  // OnBucket allows next.
  const engine::Image* picture = PictureOf(bucket);
  return picture && picture->sprite() == bucketFullSprite.name;
}

void Emily21::OnBucket(engine::Collider2D& other) {
  TriggerEmitter* b = bucket.get();
  engine::Image* picture = PictureOf(bucket);
  if (!b || !picture) return;
  if (StoryNames::Is(other, "cowTrig") && !BucketFull()) {
    StorySound::Play(*this, bucketFillAudio);
    auto& tweens = engine::tween::TweenSystem::of(context());
    tweens.kill(engine::tween::TweenId(b), true);
    // Two yoyo loops take the scale to 1.15 and back, 0.25 seconds each way.
    engine::tween::scale(b->transform(), kFillScale, kFillSeconds)
        .setLoops(2, engine::tween::LoopType::Yoyo)
        .setId(engine::tween::TweenId(b));
    picture->setSprite(bucketFullSprite.name);
    return;
  }
  // Pouring needs the full picture and milkIn still hidden, so the bowl takes milk once.
  if (!StoryNames::Is(other, "bowlTrig") || !BucketFull() || Shown(milkIn)) return;
  engine::GameObject* pouring = SceneRefs::Need(bucketActive, *this, "bucketActive");
  if (!pouring) return;
  // Dragging stops before the bucket is moved home, and the empty picture is set before the swap,
  // so the bucket that returns after the pour is empty.
  if (auto* drag = b->gameObject().getComponent<DraggableItem>()) drag->Disable();
  picture->setSprite(bucketEmptySprite.name);
  b->transform().setAnchoredPosition(bucketPos);
  ExtensionMethods::ReplaceWith(b->gameObject(), *pouring);
  StorySound::Play(*this, putAudio);
  // bucketActive needs a child, since both the milk and the bucket's return wait for the end of
  // that child's tween.
  engine::Transform* stream = pouring->transform().childCount() > 0 ? pouring->transform().child(0) : nullptr;
  if (!stream) return;
  // The stream grows for 0.75 seconds and shrinks for 0.75, so the milk shows 1.5 seconds after
  // the pour starts.
  engine::tween::scale(*stream, 1.0f, kPourSeconds)
      .setEase(engine::tween::Ease::OutQuint)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .onComplete([this] {
        TriggerEmitter* back = bucket.get();
        engine::GameObject* poured = bucketActive.get();
        if (!back || !poured) return;
        if (auto* drag = back->gameObject().getComponent<DraggableItem>()) drag->Enable();
        ExtensionMethods::ReplaceWith(*poured, back->gameObject());
        if (engine::GameObject* milk = SceneRefs::Need(milkIn, *this, "milkIn")) milk->setActive(true);
        CheckWin();
      });
}

void Emily21::OnEgg(engine::Collider2D& other) {
  TriggerEmitter* e = egg.get();
  engine::GameObject* broken = SceneRefs::Need(eggBroken, *this, "eggBroken");
  if (!StoryNames::Is(other, "bowlTrig") || !e || !broken) return;
  StorySound::Play(*this, eggAudio);
  ExtensionMethods::ReplaceWith(e->gameObject(), *broken);
  // The broken egg stays in view for 0.75 seconds; then eggIn takes its place, which is what
  // CheckWin looks for.
  ExtensionMethods::WaitAndDo(this, kBreakSeconds, [this] {
    engine::GameObject* cracked = eggBroken.get();
    engine::GameObject* in = SceneRefs::Need(eggIn, *this, "eggIn");
    if (cracked && in) ExtensionMethods::ReplaceWith(*cracked, *in);
    CheckWin();
  });
}

void Emily21::OnSpoon(engine::Collider2D& other) {
  TriggerEmitter* s = flourSpoon.get();
  if (!StoryNames::Is(other, "bowlTrig") || !s) return;
  StorySound::Play(*this, putAudio);
  EmilyPieces::Deliver(*s, other.transform().position(), kPutSeconds);
  engine::tween::scale(s->transform(), 0.0f, kPutSeconds).onComplete([this] {
    if (engine::GameObject* flour = SceneRefs::Need(flourIn, *this, "flourIn")) flour->setActive(true);
    CheckWin();
  });
}

// Once the cake shows the bowl's contents are hidden, so this passes once.
void Emily21::CheckWin() {
  // With three apples in and the egg and milk shown, hidden flour still stops here. Whichever
  // ingredient finishes its animation last gets through.
  if (appleCount != kApples || !Shown(eggIn) || !Shown(milkIn) || !Shown(flourIn)) return;
  if (EmilyImage* e = SceneRefs::Need(emily, *this, "emily")) e->Smile();
  // The list must include at least one of milkIn, eggIn and flourIn, because hiding it is what
  // makes the test above fail on later calls.
  for (const auto& item : bowl)
    if (engine::GameObject* g = item.get()) g->setActive(false);
  StorySound::Play(*this, pastaAudio);
  if (engine::GameObject* c = SceneRefs::Need(cake, *this, "cake")) c->setActive(true);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_emily21(engine::TypeRegistry& r) {
  r.type<Emily21>("Emily21")
      .field("bucketFillAudio", &Emily21::bucketFillAudio)
      .field("appleFallAudio", &Emily21::appleFallAudio)
      .field("putAudio", &Emily21::putAudio)
      .field("eggAudio", &Emily21::eggAudio)
      .field("pastaAudio", &Emily21::pastaAudio)
      .field("emily", &Emily21::emily)
      .field("apples", &Emily21::apples)
      .field("appleFallDist", &Emily21::appleFallDist)
      .field("bucket", &Emily21::bucket)
      .field("bucketActive", &Emily21::bucketActive)
      .field("bucketEmptySprite", &Emily21::bucketEmptySprite)
      .field("bucketFullSprite", &Emily21::bucketFullSprite)
      .field("milkIn", &Emily21::milkIn)
      .field("chicken", &Emily21::chicken)
      .field("egg", &Emily21::egg)
      .field("eggIn", &Emily21::eggIn)
      .field("eggBroken", &Emily21::eggBroken)
      .field("flourSpoon", &Emily21::flourSpoon)
      .field("flourIn", &Emily21::flourIn)
      .field("bowl", &Emily21::bowl)
      .field("cake", &Emily21::cake);
}
