/*
 * Waits for two conditions, met in either order, before the frog leaps: both gaps filled and the
 * insect showing. LeafIn and the bug button each end in CheckLeap, so whichever comes last starts
 * "frog1". When the animation calls Frog1Ended, the frog's sprite decides between the win and the
 * leap back, "frog2", after which Frog2Ended makes the frog and the button usable again. The
 * leaves stay counted, so a new try needs just the insect.
 */
#include "levels/stories/tom/tom15.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Tom15::Start() {
  for (const auto& h : leaves)
    if (TriggerEmitter* leaf = SceneRefs::Need(h, *this, "leaves"))
      leaf->OnTriggerEnter2d.addListener([this, leaf](engine::Collider2D& other) { LeafIn(*leaf, other); }, this);
  if (TriggerEmitter* c = SceneRefs::Need(cat, *this, "cat"))
    c->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          TriggerEmitter* tom = cat.get();
          engine::Image* f = frog.get();
          if (!tom || !f || !StoryNames::Is(other, "frog")) return;
          AudioManager::PlaySnap();
          // Tom's own piece goes and the frog's picture takes his place. No flag is kept:
          // Frog1Ended reads the sprite to learn that he is aboard.
          tom->gameObject().setActive(false);
          f->setSprite(frogWithCat.name);
          f->setNativeSize();
        },
        this);
  if (ButtonExtended* b = SceneRefs::Need(bugButton, *this, "bugButton"))
    b->onPress().addListener(
        [this] {
          StorySound::Play(*this, bugAppearAudio);
          if (engine::GameObject* insect = bug.get()) insect->setActive(true);
          // Off from here until Frog2Ended, so the insect can't be called twice for one leap.
          if (ButtonExtended* self = bugButton.get()) self->interactable = false;
          CheckLeap();
        },
        this);
}

void Tom15::LeafIn(TriggerEmitter& leaf, engine::Collider2D& other) {
  engine::GameObject& gap = other.gameObject();
  if (!gap.compareTag("Player")) return;
  AudioManager::PlaySnap();
  leaf.setEnabled(false);
  if (auto* d = leaf.gameObject().getComponent<DraggableItem>()) d->Disable();
  leaf.transform().setPosition(gap.transform().position());
  if (auto* image = leaf.gameObject().getComponent<engine::Image>()) image->setRaycastTarget(false);
  // The filled gap goes out of play, so that it is counted once.
  gap.setActive(false);
  ++leafCount;
  CheckLeap();
}

void Tom15::CheckLeap() {
  const engine::GameObject* insect = bug.get();
  // One leaf with the insect out still returns here; the second leaf brings leafCount to 2 and the
  // leap starts.
  if (leafCount != kGaps || !insect || !insect->activeSelf()) return;
  if (auto* a = getComponent<engine::Animator>()) a->play("frog1");
  // With the collider off, Tom can't be put on the frog in mid-leap.
  FrogCollider(false);
}

void Tom15::FrogCollider(bool on) {
  engine::Image* f = frog.get();
  if (auto* box = f ? f->gameObject().getComponent<engine::BoxCollider2D>() : nullptr) box->setEnabled(on);
}

void Tom15::Frog1Ended() {
  const engine::Image* f = frog.get();
  if (f && f->sprite() == frogWithCat.name)
    GameManager::WinGame(transform(), kWinAfter);
  else if (auto* a = getComponent<engine::Animator>())
    a->play("frog2");
  // The insect goes on both outcomes. Hiding it also makes CheckLeap refuse until the button shows
  // it again.
  if (engine::GameObject* insect = bug.get()) insect->setActive(false);
  StorySound::Play(*this, bugEatAudio);
}

void Tom15::Frog2Ended() {
  FrogCollider(true);
  if (ButtonExtended* b = bugButton.get()) b->interactable = true;
}

void Tom15::PlayJump() { StorySound::Play(*this, jumpAudio); }

void register_tom15(engine::TypeRegistry& r) {
  r.type<Tom15>("Tom15")
      .field("jumpAudio", &Tom15::jumpAudio)
      .field("bugAppearAudio", &Tom15::bugAppearAudio)
      .field("bugEatAudio", &Tom15::bugEatAudio)
      .field("leaves", &Tom15::leaves)
      .field("cat", &Tom15::cat)
      .field("bugButton", &Tom15::bugButton)
      .field("bug", &Tom15::bug)
      .field("frog", &Tom15::frog)
      .field("frogWithCat", &Tom15::frogWithCat)
      .field("leafCount", &Tom15::leafCount)
      .method("Frog1Ended", &Tom15::Frog1Ended)
      .method("Frog2Ended", &Tom15::Frog2Ended)
      .method("PlayJump", &Tom15::PlayJump);
}
