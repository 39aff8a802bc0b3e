/*
 * Moves dirt from the room into the vacuum's bin and from there into the basket, with two
 * counters: hazneCount for the present load and count for the whole level. Contacts reach OnVacuum
 * and OnBin from the two emitters, and Suck plays the shared shrinking for dirt and toy alike. The
 * flag isHazneEmpty says whether the bin follows the vacuum in LateUpdate or is left to the
 * player's drag. A full bin blocks OnVacuum until OnBin's animation resets hazneCount, so the
 * eight pieces need one emptying between them.
 */
#include "levels/stories/family/family13.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/family/shared/family_follow.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
DraggableItem* DragOf(TriggerEmitter* t) { return t ? t->gameObject().getComponent<DraggableItem>() : nullptr; }
engine::Image* ImageOf(TriggerEmitter* t) { return t ? t->gameObject().getComponent<engine::Image>() : nullptr; }
}  // namespace

void Family13::Start() {
  TriggerEmitter* v = SceneRefs::Need(vacum, *this, "vacum");
  TriggerEmitter* bin = SceneRefs::Need(hazne, *this, "hazne");
  // Measured once, while the bin still sits where the scene placed it; LateUpdate adds this to the
  // vacuum's position.
  if (v && bin) hazneOffset = bin->transform().position() - v->transform().position();
  if (DraggableItem* binDrag = DragOf(bin)) {
    // The bin cannot be dragged until the callback in OnVacuum finds it full.
    binDrag->Disable();
    binDrag->DragStartedEvent.addListener([this] { isHazneEmpty = false; }, this);
    binDrag->DragEndedEvent.addListener(
        [this] {
          // Dropped short of the basket, the bin goes back to following the vacuum. Once the
          // basket has been reached, the tween in OnBin sets the flag instead.
          if (!hazneAnimin) isHazneEmpty = true;
        },
        this);
  }
  if (DraggableItem* vacDrag = DragOf(v)) {
    vacDrag->DragStartedEvent.addListener(
        [this] {
          if (engine::AudioSource* s = wacoomAudio.get()) s->play();
        },
        this);
    vacDrag->DragEndedEvent.addListener(
        [this] {
          if (engine::AudioSource* s = wacoomAudio.get()) s->stop();
        },
        this);
  }
  if (v) v->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnVacuum(other); }, this);
  if (bin) bin->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnBin(other); }, this);
}

void Family13::Update() {
  // Suck switches the collider off, and without this return the next frame could switch it on
  // again under a shrinking piece.
  if (isHiddenDirtCollected) return;
  engine::Collider2D* hidden = hiddenDirt.get();
  engine::GameObject* s = sofa.get();
  // With the limit at -93, a sofa at x -100 exposes the dirt and one at -50 covers it again.
  if (hidden && s) hidden->setEnabled(s->transform().anchoredPosition().x < hiddenDirtAppearYSofa);
}

void Family13::LateUpdate() {
  if (!isHazneEmpty) return;
  TriggerEmitter* v = vacum.get();
  TriggerEmitter* bin = hazne.get();
  if (v && bin) bin->transform().setPosition(v->transform().position() + hazneOffset);
}

void Family13::OnVacuum(engine::Collider2D& other) {
  if (hazneCount == kBin || over) return;  // a full bin takes nothing
  if (StoryNames::Is(other, "toy")) {
    over = true;
    Suck(other, [this] { Res(); });
    return;
  }
  if (!StoryNames::Has(other, "dirt")) return;
  if (&other == hiddenDirt.get()) isHiddenDirtCollected = true;
  // Both counters rise at contact, not when the shrinking ends, so a fifth piece touched during
  // the fourth's animation is already refused.
  ++hazneCount;
  ++count;
  Suck(other, [this] {
    // The count is read when the shrinking ends, so a third piece still shrinking when the fourth
    // is caught already turns the bin full.
    if (hazneCount != kBin) return;
    if (engine::Image* image = ImageOf(hazne.get())) image->setSprite(hazneFullSprite.name);
    if (DraggableItem* binDrag = DragOf(hazne.get())) binDrag->Enable();
  });
  if (count < kDirt) return;
  over = true;
  FamilyObjects::Swap(sad, happy);
  GameManager::WinGame(transform(), kWinAfter);
}

void Family13::Suck(engine::Collider2D& other, std::function<void()> then) {
  // Off before the animation starts, so a piece on its way in cannot be caught and counted twice.
  other.setEnabled(false);
  engine::Transform& piece = other.gameObject().transform();
  // One place before the vacuum among its siblings: with the vacuum at 5 the piece goes to 4. This
  // relies on both having the same parent.
  if (TriggerEmitter* v = vacum.get()) piece.setSiblingIndex(v->transform().siblingIndex() - 1);
  if (engine::GameObject* nozzle = SceneRefs::Need(point, *this, "point")) FamilyFollow::Home(piece, *nozzle, kSuck);
  engine::tween::scale(piece, 0.f, kSuck).onComplete(std::move(then));
  StorySound::Play(*this, tozYutAudio);
}

void Family13::OnBin(engine::Collider2D& other) {
  engine::Image* image = ImageOf(hazne.get());
  // The sprite is the record of a full bin, so hazneFullSprite and hazneEmptySprite must differ.
  // Setting the empty one below makes a further contact with the basket return here.
  if (!StoryNames::Is(other, "basketTrig") || !image || image->sprite() != hazneFullSprite.name) return;
  hazneAnimin = true;
  StorySound::Play(*this, emptyAudio);
  image->setSprite(hazneEmptySprite.name);
  if (DraggableItem* binDrag = DragOf(hazne.get())) binDrag->Disable();
  // Half a second up to 1.3 and half a second back. Until that ends hazneCount stays at 4, so the
  // vacuum takes nothing while the bin is away.
  engine::tween::scale(image->transform(), 1.3f, 0.5f)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .onComplete([this] {
        // Emptied: back onto the vacuum.
        isHazneEmpty = true;
        hazneCount = 0;
      });
}

void Family13::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_family13(engine::TypeRegistry& r) {
  r.type<Family13>("Family13")
      .field("emptyAudio", &Family13::emptyAudio)
      .field("wacoomAudio", &Family13::wacoomAudio)
      .field("tozYutAudio", &Family13::tozYutAudio)
      .field("vacum", &Family13::vacum)
      .field("point", &Family13::point)
      .field("hazne", &Family13::hazne)
      .field("hazneEmptySprite", &Family13::hazneEmptySprite)
      .field("hazneFullSprite", &Family13::hazneFullSprite)
      .field("sofa", &Family13::sofa)
      .field("hiddenDirt", &Family13::hiddenDirt)
      .field("hiddenDirtAppearYSofa", &Family13::hiddenDirtAppearYSofa)
      .field("sad", &Family13::sad)
      .field("happy", &Family13::happy);
}
