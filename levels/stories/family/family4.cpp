/*
 * Runs three separate feeding tasks from trigger collisions and counts them in Win, which ends the
 * level at the third. Start stores the home positions and hooks up the listeners; later steps hang
 * on those events and on two timed waits, one for frying and one for pouring. The egg has to pass
 * through OnEgg before the pan is given its drag. Cereal and milk share Pour, which reads the bowl
 * image itself to tell what is already in it.
 */
#include "levels/stories/family/family4.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Null when the handle is empty or its object carries no DraggableItem, so callers test the result
// before using it.
DraggableItem* DragOf(const engine::Handle<TriggerEmitter>& h) {
  TriggerEmitter* t = h.get();
  return t ? t->gameObject().getComponent<DraggableItem>() : nullptr;
}
// An empty emitter handle gives an empty object handle instead of a null dereference.
engine::Handle<engine::GameObject> ObjectOf(const engine::Handle<TriggerEmitter>& h) {
  return h.get() ? engine::Handle<engine::GameObject>(h.get()->gameObject()) : engine::Handle<engine::GameObject>();
}
}  // namespace

void Family4::Start() {
  const engine::Handle<TriggerEmitter>* starts[] = {&tava, &cerealBox, &milkBox};
  // Three zeroed entries come first, so a missing object leaves its own slot at zero without
  // shifting the others: the milk box stays at pos[2] even if there is no cereal box.
  pos.assign(3, {});
  for (int i = 0; i < 3; ++i)
    if (TriggerEmitter* t = starts[i]->get()) pos[static_cast<std::size_t>(i)] = t->transform().anchoredPosition();

  if (TriggerEmitter* b = SceneRefs::Need(babyBottle, *this, "babyBottle"))
    b->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "babySad")) return;
          FamilyObjects::Show(ObjectOf(babyBottle), false);
          AudioManager::PlaySnap();
          FamilyObjects::Swap(babySad, babyHappy);
          Win();
        },
        this);
  if (TriggerEmitter* e = SceneRefs::Need(eggClosed, *this, "eggClosed"))
    e->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnEgg(other); }, this);
  if (TriggerEmitter* p = SceneRefs::Need(tava, *this, "tava"))
    p->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnPan(other); }, this);
  if (TriggerEmitter* c = SceneRefs::Need(cerealBox, *this, "cerealBox"))
    c->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          // pos[1] is read when the box reaches the bowl, not when the listener is added. The last
          // two sprites are what this box pours and what it expects to find; the milk's listener
          // passes them the other way round.
          if (StoryNames::Is(other, "cerealBowl"))
            Pour(cerealBox, pos[1], cerealAnim, cerealAudio, cerealSprite, milkSprite, true);
        },
        this);
  if (TriggerEmitter* m = SceneRefs::Need(milkBox, *this, "milkBox"))
    m->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "cerealBowl"))
            Pour(milkBox, pos[2], milkAnim, milkAudio, milkSprite, cerealSprite, false);
        },
        this);
  if (ButtonExtended* f = SceneRefs::Need(fridgeBtn, *this, "fridgeBtn"))
    ExtensionMethods::AddListenerOnce(f->onPress(), engine::ListenerKey::of(this, 1), [this] { OnFridge(); }, this);
}

void Family4::OnFridge() {
  StorySound::Play(*this, fridgeOpenAudio);
  FamilyObjects::Swap(fridgeClosed, fridgeOpen);
  FamilyObjects::Show(ObjectOf(milkBox), true);
  FamilyObjects::Show(ObjectOf(eggClosed), true);
}

void Family4::OnEgg(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "tava")) return;
  FamilyObjects::Show(ObjectOf(eggClosed), false);
  StorySound::Play(*this, eggBreakAudio);
  FamilyObjects::Show(eggShell, true);
  // The cooked egg and the pan's drag arrive together after kFrying, 2 s, so this path does not
  // hand over the pan while the egg is still raw.
  ExtensionMethods::WaitAndDo(this, kFrying, [this] {
    FamilyObjects::Show(eggShell, false);
    FamilyObjects::Show(eggCooked, true);
    if (DraggableItem* pan = DragOf(tava)) pan->Enable();
  });
}

void Family4::OnPan(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "eggTrig")) return;
  TriggerEmitter* pan = tava.get();
  if (!pan) return;
  FamilyObjects::Show(eggOnPlate, true);
  AudioManager::PlaySnap();
  // The pan's part ends here: its emitter and drag go off before it is put back at pos[0], so the
  // drag is no longer on when the position is set.
  pan->setEnabled(false);
  if (DraggableItem* drag = DragOf(tava)) drag->Disable();
  pan->transform().setAnchoredPosition(pos[0]);
  FamilyObjects::Show(eggCooked, false);
  FamilyObjects::Swap(nancySad, nancyHappy);
  StorySound::Play(*this, girlSmileAudio);
  Win();
}

// The box is hidden, retired and sent home at once, but the bowl changes when the pouring ends. An
// empty box handle makes the call do nothing.
void Family4::Pour(const engine::Handle<TriggerEmitter>& box, engine::Vec2 home,
                   const engine::Handle<engine::GameObject>& anim, const engine::AudioClipRef& audio,
                   const engine::SpriteRef& mine, const engine::SpriteRef& other, bool smile) {
  TriggerEmitter* b = box.get();
  if (!b) return;
  b->gameObject().setActive(false);
  b->setEnabled(false);
  if (DraggableItem* drag = DragOf(box)) drag->Disable();
  b->transform().setAnchoredPosition(home);
  FamilyObjects::Show(anim, true);
  StorySound::Play(*this, audio);
  const engine::Handle<engine::GameObject> boxObject(b->gameObject());
  // anim, mine and other are references in this method; the lambda takes copies because it runs 1
  // s after the call has returned.
  ExtensionMethods::WaitAndDo(this, kPouring, [this, boxObject, anim, mine, other, smile] {
    // The box comes back to its place, used up.
    FamilyObjects::Swap(anim, boxObject);
    engine::Image* bowl = SceneRefs::Need(cerealImg, *this, "cerealImg");
    if (!bowl) return;
    // The bowl is judged at the end of a pour, so two overlapping pours still add up. Cereal
    // first: the image is off, so it gets cerealSprite and is switched on. Milk next: the image is
    // on and shows cerealSprite, which is the milk's other, so it becomes cerealAndMilkSprite and
    // the boy counts as one child.
    if (!bowl->enabled()) {
      bowl->setSprite(mine.name);
      bowl->setEnabled(true);
    } else if (bowl->sprite() == other.name) {
      bowl->setSprite(cerealAndMilkSprite.name);
      FamilyObjects::Swap(jackSad, jackHappy);
      if (smile) StorySound::Play(*this, buySmileAudio);
      Win();
    }
  });
}

void Family4::Win() {
  // Calls one and two stop here, the third goes on, and a fourth would stop again, so the win is
  // started once.
  if (++count != 3) return;
  FamilyObjects::Swap(momSad, momHappy);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_family4(engine::TypeRegistry& r) {
  // count and pos are not registered: they are run-time state, filled by Win and Start.
  r.type<Family4>("Family4")
      .field("fridgeOpenAudio", &Family4::fridgeOpenAudio)
      .field("eggBreakAudio", &Family4::eggBreakAudio)
      .field("milkAudio", &Family4::milkAudio)
      .field("cerealAudio", &Family4::cerealAudio)
      .field("girlSmileAudio", &Family4::girlSmileAudio)
      .field("buySmileAudio", &Family4::buySmileAudio)
      .field("babyBottle", &Family4::babyBottle)
      .field("babySad", &Family4::babySad)
      .field("babyHappy", &Family4::babyHappy)
      .field("eggClosed", &Family4::eggClosed)
      .field("eggShell", &Family4::eggShell)
      .field("eggCooked", &Family4::eggCooked)
      .field("tava", &Family4::tava)
      .field("eggOnPlate", &Family4::eggOnPlate)
      .field("nancySad", &Family4::nancySad)
      .field("nancyHappy", &Family4::nancyHappy)
      .field("cerealBox", &Family4::cerealBox)
      .field("cerealAnim", &Family4::cerealAnim)
      .field("milkBox", &Family4::milkBox)
      .field("milkAnim", &Family4::milkAnim)
      .field("cerealImg", &Family4::cerealImg)
      .field("cerealSprite", &Family4::cerealSprite)
      .field("milkSprite", &Family4::milkSprite)
      .field("cerealAndMilkSprite", &Family4::cerealAndMilkSprite)
      .field("jackSad", &Family4::jackSad)
      .field("jackHappy", &Family4::jackHappy)
      .field("fridgeBtn", &Family4::fridgeBtn)
      .field("fridgeClosed", &Family4::fridgeClosed)
      .field("fridgeOpen", &Family4::fridgeOpen)
      .field("momSad", &Family4::momSad)
      .field("momHappy", &Family4::momHappy);
}
