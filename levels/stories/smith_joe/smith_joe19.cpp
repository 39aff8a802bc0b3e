/*
 * Runs Dracula's trips as a chain of delayed calls and tween completions. Drinks counts potions
 * and starts Trip on the second; ToTheToilet, Inside and Back follow, and Back either lets him
 * drink again or fails the level. The shelf can be dragged from the moment the door shuts behind
 * him until Inside, which reads isBlocked to choose between the win and his return. That flag is
 * kept by the shelf's own trigger events.
 */
#include "levels/stories/smith_joe/smith_joe19.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/smith_joe/shared/facing.h"

namespace {

// Gives null both for an empty handle and for an object without a draggable, so callers have one
// case to test.
DraggableItem* dragOf(const engine::Handle<engine::GameObject>& o) {
  engine::GameObject* g = o.get();
  return g ? g->getComponent<DraggableItem>() : nullptr;
}

}  // namespace

void SmithJoe19::Start() {
  if (TriggerEmitter* d = SceneRefs::Need(dracula, *this, "dracula"))
    d->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Drinks(c); }, this);
  engine::GameObject* s = SceneRefs::Need(shelf, *this, "shelf");
  TriggerEmitter* e = s ? s->getComponent<TriggerEmitter>() : nullptr;
  // Without an emitter on the shelf nothing updates isBlocked, and it keeps the value it started
  // with.
  if (!e) return;
  e->OnTriggerEnter2d.addListener(
      [this](engine::Collider2D& c) {
        if (!StoryNames::Is(c, "doorTrig")) return;
        isBlocked = true;
        AudioManager::PlaySnap();
      },
      this);
  e->OnTriggerExit2d.addListener(
      [this](engine::Collider2D& c) {
        if (StoryNames::Is(c, "doorTrig")) isBlocked = false;
      },
      this);
}

void SmithJoe19::LateUpdate() {
  // The shelf keeps to the sloping floor.
  engine::GameObject* s = shelf.get();
  if (!s) return;
  engine::Transform& t = s->transform();
  const engine::Vec2 at = t.anchoredPosition();
  // x stays as the drag left it and y is worked out from x anew, so pulling the shelf up or down
  // has no lasting effect.
  t.setAnchoredPosition({at.x, ExtensionMethods::Map(at.x, -298, -23, -123, -52)});
}

// A list that is too short gives null just like an empty entry. The order of poses matters, as
// callers ask for places by index.
engine::GameObject* SmithJoe19::pose(std::size_t i) const { return i < poses.size() ? poses[i].get() : nullptr; }

void SmithJoe19::SwapDoor(bool open) {
  engine::GameObject* closed = door1.get();
  engine::GameObject* opened = door2.get();
  if (!closed || !opened) return;
  if (open)
    ExtensionMethods::ReplaceWith(*closed, *opened);
  else
    ExtensionMethods::ReplaceWith(*opened, *closed);
}

void SmithJoe19::Drinks(engine::Collider2D& potion) {
  if (!StoryNames::Has(potion, "potion")) return;
  StorySound::Play(*this, drinkAudio);
  // Switched off at once, so the same bottle cannot enter his trigger again and be counted twice.
  potion.setEnabled(false);
  engine::GameObject& bottle = potion.gameObject();
  if (auto* drag = bottle.getComponent<DraggableItem>()) {
    // The release comes before Disable, so a bottle still held by the pointer is let go first and
    // not switched off in mid-drag.
    drag->OnPointerUp(nullptr);
    drag->Disable();
  }
  if (auto* image = bottle.getComponent<engine::Image>()) image->setSprite(bottleEmpty.name);
  // Two yoyo loops shrink the bottle to 0.75 and bring it back, 0.25 s each way.
  engine::tween::scale(bottle.transform(), 0.75f, 0.25f).setLoops(2, engine::tween::LoopType::Yoyo);
  ++totalCount;
  // curCount starts again after each trip while totalCount runs on, so trips begin at totals of 2,
  // 4 and 6.
  if (++curCount == kPerTrip) Trip();
}

void SmithJoe19::Trip() {
  TriggerEmitter* d = dracula.get();
  if (!d) return;
  // Nothing more to drink until he is back.
  d->setEnabled(false);
  // Half a second after the drink he is placed before the door, and half a second later he walks
  // in, so the walk starts 1 s after the second potion.
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    if (TriggerEmitter* who = dracula.get(); who && pose(0)) who->transform().setPosition(pose(0)->transform().position());
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { ToTheToilet(); });
  });
}

void SmithJoe19::ToTheToilet() {
  TriggerEmitter* d = dracula.get();
  engine::GameObject* in = pose(1);
  if (!d || !in) return;
  StorySound::Play(*this, goToWCAudio);
  engine::tween::move(d->transform(), in->transform().position(), 1)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this)
      .onComplete([this] {
        SwapDoor(true);
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
          SwapDoor(false);
          StorySound::Play(*this, doorCloseAudio);
          if (TriggerEmitter* who = dracula.get()) who->gameObject().setActive(false);
          // Enabled once he is out of sight, which gives the player the kInside time of 2 s to
          // slide the shelf. The wait belongs to the level and not to Dracula, whose object has
          // just been made inactive.
          if (DraggableItem* drag = dragOf(shelf)) drag->Enable();
          ExtensionMethods::WaitAndDo(this, kInside, [this] { Inside(); });
        });
      });
}

void SmithJoe19::Inside() {
  // Locked before isBlocked is read, so the player cannot drag the shelf while the result is
  // played out.
  if (DraggableItem* drag = dragOf(shelf)) drag->Disable();
  // Only where the shelf stands when he tries the door counts.
  if (isBlocked) {
    over = true;
    Win();
    return;
  }
  TriggerEmitter* d = dracula.get();
  if (!d) return;
  SwapDoor(true);
  // He is shown again after the door has been opened and turned to face the way he will walk; the
  // door shuts half a second later as he sets off.
  d->gameObject().setActive(true);
  Facing::TurnRound(d->transform());
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    TriggerEmitter* who = dracula.get();
    engine::GameObject* front = pose(0);
    if (!who || !front) return;
    SwapDoor(false);
    StorySound::Play(*this, doorCloseAudio);
    engine::tween::move(who->transform(), front->transform().position(), 1)
        .setEase(engine::tween::Ease::Linear)
        .setTarget(this)
        .onComplete([this] { Back(); });
  });
}

void SmithJoe19::Back() {
  TriggerEmitter* d = dracula.get();
  engine::GameObject* home = pose(2);
  if (!d || !home) return;
  d->transform().setPosition(home->transform().position());
  // Pairs with the turn made in Inside, so each trip that ends here has turned him twice.
  Facing::TurnRound(d->transform());
  // Tested on his return and not at the sixth potion, so the third trip still offers a chance to
  // block the door.
  if (totalCount >= kAllPotions) {
    Res(0);
    return;
  }
  d->setEnabled(true);
  // Without this reset the next potion would make the count 3, and the test for equality in Drinks
  // would not start another trip.
  curCount = 0;
}

// curCount, totalCount and isBlocked are scene fields as well, so a scene can begin with values
// other than the header's defaults.
void register_smith_joe19(engine::TypeRegistry& r) {
  r.type<SmithJoe19>("SmithJoe19")
      .base<LevelBase>()
      .field("doorCloseAudio", &SmithJoe19::doorCloseAudio)
      .field("goToWCAudio", &SmithJoe19::goToWCAudio)
      .field("drinkAudio", &SmithJoe19::drinkAudio)
      .field("curCount", &SmithJoe19::curCount)
      .field("totalCount", &SmithJoe19::totalCount)
      .field("dracula", &SmithJoe19::dracula)
      .field("poses", &SmithJoe19::poses)
      .field("bottleEmpty", &SmithJoe19::bottleEmpty)
      .field("shelf", &SmithJoe19::shelf)
      .field("door1", &SmithJoe19::door1)
      .field("door2", &SmithJoe19::door2)
      .field("isBlocked", &SmithJoe19::isBlocked);
}
