/*
 * Takes the lemonade through its steps, using the bucket's and the pot's current sprites as the
 * record of progress. OnTap fills a bucket that is in place, and OnBucket pours a full one into a
 * pot showing pot1, which turns to pot2. OnShake drops the lemons and then lets them be dragged,
 * and OnLemon takes them only while the pot shows pot2. The third lemon ends the level. The
 * sprites compared must therefore have different names.
 */
#include "levels/stories/emily/emily13.h"

#include "core/components/button_extended.h"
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

void Emily13::Start() {
  TriggerEmitter* b = SceneRefs::Need(bucket, *this, "bucket");
  if (b) {
    bucketRT = &b->gameObject();
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnBucket(other); }, this);
    b->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "bucketTrig")) isBucketOnPlace = false;
        },
        this);
  }
  if (engine::Image* d = drop.get()) dropPos = d->transform().anchoredPosition();
  if (ButtonExtended* tap = SceneRefs::Need(muslukButton, *this, "muslukButton"))
    tap->onPress().addListener([this] { OnTap(); }, this);
  for (TriggerEmitter* lemon : SceneRefs::NeedAll(lemons, *this, "lemons"))
    if (lemon)
      lemon->OnTriggerEnter2d.addListener([this, lemon](engine::Collider2D& other) { OnLemon(*lemon, other); }, this);
  // Dragging is enabled for the lemons only in OnShake, so without a detector they stay where they
  // are.
  if (auto* shake = getComponent<ShakeDetector>())
    ExtensionMethods::AddListenerOnce(shake->onShake, [this] { OnShake(); });
  else
    engine::logError("{}: no ShakeDetector on the level", name());
}

// Runs after the frame's updates, so the front part follows the bucket's newest position. Copying
// anchored positions lines the two up only if their parents and anchors match.
void Emily13::LateUpdate() {
  engine::GameObject* front = bucketFront.get();
  const engine::GameObject* b = bucketRT.get();
  if (front && b) front->transform().setAnchoredPosition(b->transform().anchoredPosition());
}

void Emily13::OnTap() {
  engine::GameObject* water = SceneRefs::Need(tapWater, *this, "tapWater");
  // The visible water doubles as the busy flag: presses are ignored until it is hidden again.
  if (!water || water->activeSelf()) return;
  water->setActive(true);
  StorySound::Play(*this, bucketFillAudio);
  ExtensionMethods::WaitAndDo(this, kFillSeconds, [this] {
    // The water goes off before the place check, or a missing bucket would leave it on and block
    // the tap.
    if (engine::GameObject* w = tapWater.get()) w->setActive(false);
    // The place is checked when the filling ends: a bucket put under the running tap is filled,
    // one taken away in time is not.
    if (!isBucketOnPlace) return;
    if (TriggerEmitter* b = bucket.get())
      if (auto* image = b->gameObject().getComponent<engine::Image>()) image->setSprite(bucketFullSprite.name);
  });
}

// A missing pot matches no sprite, so the steps that depend on it do not run.
bool Emily13::PotShows(const engine::SpriteRef& sprite) const {
  const engine::Image* p = pot.get();
  return p && p->sprite() == sprite.name;
}

void Emily13::OnBucket(engine::Collider2D& other) {
  if (StoryNames::Is(other, "bucketTrig")) {
    isBucketOnPlace = true;
    return;
  }
  TriggerEmitter* b = bucket.get();
  auto* image = b ? b->gameObject().getComponent<engine::Image>() : nullptr;
  // PotShows(pot1) is true only if the pot exists, which is why the pointer taken below is used
  // without a null check.
  if (!StoryNames::Is(other, "pot") || !image || image->sprite() != bucketFullSprite.name || !PotShows(pot1)) return;
  StorySound::Play(*this, bucketEmptyAudio);
  engine::Image* p = pot.get();
  // Finishes a pulse still under way first. Otherwise a new one begun at scale 1.1 would also
  // return to 1.1 and leave the pot enlarged.
  engine::tween::TweenSystem::of(context()).kill(engine::tween::TweenId(p), true);
  engine::tween::scale(p->transform(), 1.15f, kPulseSeconds)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .setId(engine::tween::TweenId(p));
  // From here OnLemon accepts lemons, and a second pour is turned away because the pot no longer
  // shows pot1.
  p->setSprite(pot2.name);
  image->setSprite(bucketEmptySprite.name);
}

void Emily13::OnShake() {
  StorySound::Play(*this, limonFallAudio);
  // Lemon i falls to pose i, and the shorter list sets the limit. A lemon without a pose does not
  // fall but is still enabled below.
  for (size_t i = 0; i < lemons.size() && i < lemonPoses.size(); ++i) {
    TriggerEmitter* lemon = lemons[i].get();
    engine::GameObject* to = lemonPoses[i].get();
    if (lemon && to)
      engine::tween::move(lemon->transform(), to->transform().position(), kFallSeconds)
          .setEase(engine::tween::Ease::InQuad);
  }
  // Waits as long as the fall, so a drag and the falling tween do not move the same lemon.
  ExtensionMethods::WaitAndDo(this, kFallSeconds, [this] {
    for (const auto& l : lemons)
      if (TriggerEmitter* lemon = l.get())
        if (auto* drag = lemon->gameObject().getComponent<DraggableItem>()) drag->Enable();
  });
}

// A lemon before the water is in the pot stays in play.
void Emily13::OnLemon(TriggerEmitter& lemon, engine::Collider2D& other) {
  if (!StoryNames::Is(other, "pot") || !PotShows(pot2)) return;
  StorySound::Play(*this, limonPutAudio);
  auto& move = EmilyPieces::Deliver(lemon, other.transform().position(), kPutSeconds);
  engine::tween::scale(lemon.transform(), 0.0f, kPutSeconds);
  // Lemons one and two stop here; the third goes on to set up the ending.
  if (++count != kLemons || PotShows(pot3)) return;
  // Hung on the third lemon's own move, so the pot changes and Emily smiles when it arrives and
  // not when it is let go.
  move.onComplete([this] {
    StorySound::Play(*this, limonataAppearAudio);
    if (engine::Image* p = pot.get()) p->setSprite(pot3.name);
    if (EmilyImage* e = SceneRefs::Need(emily, *this, "emily")) e->Smile();
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_emily13(engine::TypeRegistry& r) {
  r.type<Emily13>("Emily13")
      .field("limonataAppearAudio", &Emily13::limonataAppearAudio)
      .field("limonFallAudio", &Emily13::limonFallAudio)
      .field("bucketFillAudio", &Emily13::bucketFillAudio)
      .field("bucketEmptyAudio", &Emily13::bucketEmptyAudio)
      .field("limonPutAudio", &Emily13::limonPutAudio)
      .field("muslukButton", &Emily13::muslukButton)
      .field("bucketFront", &Emily13::bucketFront)
      .field("bucket", &Emily13::bucket)
      .field("bucketEmptySprite", &Emily13::bucketEmptySprite)
      .field("bucketFullSprite", &Emily13::bucketFullSprite)
      .field("lemons", &Emily13::lemons)
      .field("lemonPoses", &Emily13::lemonPoses)
      .field("drop", &Emily13::drop)
      .field("tapWater", &Emily13::tapWater)
      .field("pot", &Emily13::pot)
      .field("pot1", &Emily13::pot1)
      .field("pot2", &Emily13::pot2)
      .field("pot3", &Emily13::pot3)
      .field("emily", &Emily13::emily);
}
