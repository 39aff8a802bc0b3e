/*
 * A press on the box makes Give take a random thing out of items and slide it to the spot the
 * scene gave it. Dropped on a door, it reaches OnItem, which finds its owner in kOwners and sends
 * that person to the same door. The outcome is settled only when the walk ends: a right door leads
 * to Win, a wrong one to Res. Win keeps no counter and goes by which owners are still shown.
 */
#include "levels/stories/family/family20.h"

#include <string_view>

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Whose each thing is, and which door is theirs.
struct Owner {
  // Compared with the object's whole name, so renaming a thing in the scene breaks the match; a
  // thing without a row shrinks away and nobody walks.
  std::string_view item;
  // A pointer to member lets one constant table serve any instance: this->*owner reads that
  // level's own handle.
  engine::Handle<engine::GameObject> Family20::*owner;
  std::string_view door;
};
// Each owner has exactly one row, so one right drop is enough to see them off. Two owners share
// "doorBed".
constexpr Owner kOwners[] = {{"briefcase", &Family20::dad, "doorBed"},
                             {"headphones", &Family20::mom, "doorBed"},
                             {"baby", &Family20::girl, "doorGirl"},
                             {"toy", &Family20::boy, "doorCar"}};
}  // namespace

void Family20::Start() {
  for (TriggerEmitter* item : SceneRefs::NeedAll(items, *this, "items")) {
    if (!item) continue;
    engine::Handle<TriggerEmitter> self(item);
    item->OnTriggerEnter2d.addListener(
        [this, self](engine::Collider2D& other) {
          if (TriggerEmitter* i = self.get()) OnItem(*i, other);
        },
        this);
  }
  if (ButtonExtended* b = SceneRefs::Need(box, *this, "box")) b->onPress().addListener([this] { Give(); }, this);
}

void Family20::Give() {
  ButtonExtended* b = box.get();
  if (items.empty() || !b) return;
  StorySound::Play(*this, boxClickAudio);
  // The previous bounce, found by the id set on the next line, is ended before a new one starts. A
  // Yoyo returns to the scale it began from, so one begun halfway at 1.1 would leave the box at
  // 1.1.
  engine::tween::TweenSystem::of(context()).kill(&b->transform(), true);
  engine::tween::scale(b->transform(), 1.15f, 0.2f).setLoops(2, engine::tween::LoopType::Yoyo).setId(&b->transform());
  // Relies on the upper bound being excluded: with 4 items, pick must be 0 to 3.
  const int pick = context().random().range(0, static_cast<int>(items.size()));
  // Copied out before the erase, which shifts the later elements down. Being erased, the thing
  // can't be given out twice.
  engine::Handle<TriggerEmitter> taken = items[static_cast<std::size_t>(pick)];
  items.erase(items.begin() + pick);
  TriggerEmitter* item = taken.get();
  if (!item) return;
  item->gameObject().setActive(true);
  // The resting place has to be read before the thing is moved to the box, as the slide ends
  // there.
  const engine::Vec3 own = item->transform().position();
  item->transform().setPosition(b->transform().position());
  engine::tween::move(item->transform(), own, 0.5f).onComplete([this, taken] {
    if (TriggerEmitter* out = taken.get()) out->transform().setParent(&transform());
  });
}

void Family20::OnItem(TriggerEmitter& item, engine::Collider2D& other) {
  if (resetted || !StoryNames::Has(other, "door")) return;
  StorySound::Play(*this, putItemToRoomAudio);
  // Trigger and dragging are both switched off at the first door, so one thing sends its owner
  // only once.
  item.setEnabled(false);
  if (auto* drag = item.gameObject().getComponent<DraggableItem>()) drag->Disable();
  const engine::Vec3 at = other.gameObject().transform().position();
  engine::tween::scale(item.transform(), 0.f, 0.5f);
  engine::tween::move(item.transform(), at, 0.5f);
  const std::string door = other.gameObject().name();
  for (const Owner& o : kOwners) {
    if (item.gameObject().name() != o.item) continue;
    engine::GameObject* who = (this->*o.owner).get();
    if (!who) return;
    StorySound::Play(*this, humanSlideAudio);
    // Settled at the drop and carried to the end of the walk: "toy" on "doorCar" gives true,
    // "baby" on "doorCar" gives false.
    const bool own = door == o.door;
    engine::Handle<engine::GameObject> walker(who);
    engine::tween::move(who->transform(), at, 1).onComplete([this, walker, own] {
      StorySound::Play(*this, humanDisappearAudio);
      // Must come before Win, which would otherwise find this owner still shown and never accept
      // the last arrival.
      FamilyObjects::Show(walker, false);
      if (own)
        Win();
      else
        Res();
    });
    return;
  }
}

void Family20::Win() {
  // Someone hidden behind a wrong door looks the same to the loop below as someone home, so this
  // flag has to be tested first.
  if (resetted) return;
  for (const Owner& o : kOwners)
    if (FamilyObjects::Shown(this->*o.owner)) return;
  GameManager::WinGame(transform(), kWinAfter);
}

void Family20::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_family20(engine::TypeRegistry& r) {
  r.type<Family20>("Family20")
      .field("humanDisappearAudio", &Family20::humanDisappearAudio)
      .field("humanSlideAudio", &Family20::humanSlideAudio)
      .field("putItemToRoomAudio", &Family20::putItemToRoomAudio)
      .field("boxClickAudio", &Family20::boxClickAudio)
      .field("items", &Family20::items)
      .field("dad", &Family20::dad)
      .field("mom", &Family20::mom)
      .field("girl", &Family20::girl)
      .field("boy", &Family20::boy)
      .field("box", &Family20::box);
}
