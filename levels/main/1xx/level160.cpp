/*
 * Keeps two draggable circles on their moving mounts until each is snapped onto its target, then
 * plays the happy ending. Start fills the follow flags and hooks up drag and trigger events,
 * LateUpdate moves a circle only while its flag is true, and Touched snaps circles and ends the
 * level on the second. Drag events and Touched both write the follow flags, so a snapped circle
 * must also stop being draggable.
 */
#include "levels/main/1xx/level160.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_sound.h"

void Level160::Start() {
  if (auto* cry = getComponent<engine::AudioSource>()) cry->play();
  itemPoses.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    DraggableItem* item = items[i].get();
    if (!item) {
      engine::logError("{}: item {} of items is missing", name(), i);
      // Keeps itemPoses index for index with items when one is missing.
      itemPoses.push_back({});
      continue;
    }
    itemPoses.push_back(LevelDrops::GlideBack(*this, *item, kGlideSeconds));
  }
  circle1FollowCar = circle2FollowCar = true;
  circle1Snapped = circle2Snapped = false;
  // These tables let one loop wire both circles; index 0 stands for circle1 and 1 for circle2, as
  // in Touched.
  const engine::Handle<TriggerEmitter>* circles[] = {&circle1, &circle2};
  bool* follows[] = {&circle1FollowCar, &circle2FollowCar};
  const char* fields[] = {"circle1", "circle2"};
  for (int i = 0; i < 2; ++i) {
    TriggerEmitter* c =
        LevelDrops::OnEnter(*circles[i], *this, fields[i], [this, i](engine::Collider2D& other) { Touched(i, other); });
    if (!c) continue;
    if (DraggableItem* d = LevelDrops::ItemOf(*c, *this)) {
      // Points at the member flag, not into the local table, so the listeners can still use it
      // after Start has returned.
      bool* follow = follows[i];
      // While held, the circle must not be pulled back to its mount by LateUpdate; letting go
      // hands it back.
      d->DragStartedEvent.addListener([follow] { *follow = false; }, this);
      d->DragEndedEvent.addListener([follow] { *follow = true; }, this);
    }
  }
}

void Level160::LateUpdate() {
  auto ride = [](const engine::Handle<TriggerEmitter>& circle, const engine::Handle<engine::GameObject>& mount) {
    TriggerEmitter* c = circle.get();
    engine::GameObject* m = mount.get();
    // Only the mount's world x and y are passed on. A missing circle or mount is skipped.
    if (c && m) LevelDrops::PutAt(c->transform(), m->transform().position().xy());
  };
  if (circle1FollowCar) ride(circle1, circle1Pos);
  if (circle2FollowCar) ride(circle2, circle2Pos);
}

void Level160::Touched(int circle, engine::Collider2D& other) {
  bool& snapped = circle == 0 ? circle1Snapped : circle2Snapped;
  TriggerEmitter* c = (circle == 0 ? circle1 : circle2).get();
  // A circle that has snapped ignores further touches, so each one gets past this line at most
  // once.
  if (snapped || !c || !LevelDrops::Tagged(other, "Player")) return;
  AudioManager::PlaySnap();
  // The place's box is switched off so that the other circle cannot snap onto the same one.
  if (auto* box = other.gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
  LevelDrops::PutAt(c->transform(), other.transform().position().xy());
  // Switched off mid-drag: the drag ends without a release, so it stays off the car.
  if (auto* d = c->getComponent<DraggableItem>()) d->setEnabled(false);
  snapped = true;
  (circle == 0 ? circle1FollowCar : circle2FollowCar) = false;
  // The first snap stops here. The second goes on, and since neither circle can snap again, the
  // ending runs once.
  if (!circle1Snapped || !circle2Snapped) return;
  // Half a turn about the z axis.
  if (engine::GameObject* father = baba.get()) father->transform().setEulerAngles({0, 0, 180});
  if (engine::Image* baby = bebe.get()) baby->setSprite(bebeHappy.name);
  if (auto* cry = getComponent<engine::AudioSource>()) cry->stop();
  PlayLevelClip(*this, smileSound);
  if (engine::GameObject* tears = gozYasi.get()) tears->setActive(false);
  LevelDrops::WinAfter(*this, kWinDelay);
}

void register_level160(engine::TypeRegistry& r) {
  r.type<Level160>("Level160")
      .field("crySound", &Level160::crySound)
      .field("smileSound", &Level160::smileSound)
      .field("items", &Level160::items)
      .field("circle1Pos", &Level160::circle1Pos)
      .field("circle2Pos", &Level160::circle2Pos)
      .field("circle1", &Level160::circle1)
      .field("circle2", &Level160::circle2)
      .field("bebe", &Level160::bebe)
      .field("gozYasi", &Level160::gozYasi)
      .field("bebeHappy", &Level160::bebeHappy)
      .field("baba", &Level160::baba);
}
