/*
 * Counts how often the balloon is blown up and lets the last blow wake Tom. One round runs from
 * OnBalloon through Blown to Back, joined by a timer and a tween, with the drag locked throughout.
 * Back either unlocks the balloon for the next round or bursts it and swaps the sleeping Tom for
 * the awake one, whose first trigger contact wins through OnTomAwake.
 */
#include "levels/stories/tom/tom5.h"

#include <cstddef>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom5::Start() {
  TriggerEmitter* b = SceneRefs::Need(baloon, *this, "baloon");
  TriggerEmitter* awake = SceneRefs::Need(tomAwake, *this, "tomAwake");
  if (!b || !awake) return;
  baloonStartPos = b->transform().anchoredPosition();
  b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnBalloon(other); }, this);
  // Attached once, so repeated contacts cannot win the level twice.
  ExtensionMethods::AddListenerOnce(awake->OnTriggerEnter2d, this, &Tom5::OnTomAwake);
}

void Tom5::OnBalloon(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "mouthTrig")) return;
  TriggerEmitter* b = baloon.get();
  if (!b) return;
  // Stays locked until Back, about a second later: kBlowSeconds for the blow and kFlyBackSeconds
  // for the return.
  if (DraggableItem* d = TomPieces::DragOf(baloon)) d->Disable();
  TomPieces::Swap(mouthAngry, mouthShocked);
  // Snaps the balloon to the marked spot, wherever inside the mouth's trigger it was dropped.
  if (engine::GameObject* end = baloonEndPos.get()) b->transform().setPosition(end->transform().position());
  StorySound::Play(*this, uflemeAudio);
  ExtensionMethods::WaitAndDo(this, kBlowSeconds, [this] { Blown(); });
}

void Tom5::Blown() {
  TriggerEmitter* b = baloon.get();
  if (!b) return;
  TomPieces::Swap(mouthShocked, mouthAngry);
  engine::Image* image = b->gameObject().getComponent<engine::Image>();
  // count still holds the blows finished earlier, so the first blow takes sprite 0 and the third
  // sprite 2. If the list is too short the picture stays, but the blow counts all the same.
  if (image && static_cast<std::size_t>(count) < baloonSprites.size()) {
    image->setSprite(baloonSprites[static_cast<std::size_t>(count)].name);
    // The sprites may differ in size, so the image is fitted to the new one.
    image->setNativeSize();
  }
  ++count;
  engine::tween::anchorPos(b->transform(), baloonStartPos, kFlyBackSeconds).onComplete([this] { Back(); });
}

void Tom5::Back() {
  // On the third return the drag is left off, because the balloon is about to disappear.
  if (count != kBlowsToBurst) {
    if (DraggableItem* d = TomPieces::DragOf(baloon)) d->Enable();
    return;
  }
  if (TriggerEmitter* b = baloon.get()) b->gameObject().setActive(false);
  StorySound::Play(*this, boomAudio);
  engine::GameObject* burst = boom.get();
  if (!burst) return;
  // The burst picture starts hidden; it is seen while it grows.
  burst->setActive(true);
  engine::tween::scale(burst->transform(), kBoomScale, kBoomSeconds).onComplete([this] {
    if (engine::GameObject* g = boom.get()) g->setActive(false);
    StorySound::Play(*this, miyavAudio);
    TriggerEmitter* awake = tomAwake.get();
    // Waits for the burst to finish growing, so Tom wakes after the bang and not during it.
    if (tomAsleep.get() && awake) ExtensionMethods::ReplaceWith(*tomAsleep.get(), awake->gameObject());
  });
}

void Tom5::OnTomAwake(engine::Collider2D&) {
  // Tom stays where he made contact while the win delay runs.
  if (DraggableItem* d = TomPieces::DragOf(tomAwake)) d->Disable();
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  GameManager::WinGame(transform(), kWinAfter);
}

// count and baloonStartPos are internal and left out.
void register_tom5(engine::TypeRegistry& r) {
  r.type<Tom5>("Tom5")
      .field("uflemeAudio", &Tom5::uflemeAudio)
      .field("boomAudio", &Tom5::boomAudio)
      .field("miyavAudio", &Tom5::miyavAudio)
      .field("mouthAngry", &Tom5::mouthAngry)
      .field("mouthShocked", &Tom5::mouthShocked)
      .field("baloon", &Tom5::baloon)
      .field("baloonSprites", &Tom5::baloonSprites)
      .field("tomAsleep", &Tom5::tomAsleep)
      .field("tomAwake", &Tom5::tomAwake)
      .field("boom", &Tom5::boom)
      .field("baloonEndPos", &Tom5::baloonEndPos)
      .field("tomFace", &Tom5::tomFace)
      .field("tomHappySprite", &Tom5::tomHappySprite);
}
