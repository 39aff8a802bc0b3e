/*
 * Stretches each band from its fixed end to its handle every frame and fixes the handle once it
 * meets the right target. items and itemsBtn are parallel: index i pairs a band with its handle in
 * Start, LateUpdate and Hook. LateUpdate works only from the handle's position, so a hooked band
 * needs no case of its own.
 */
#include "levels/stories/fitness/fitness9.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_sound.h"

void Fitness9::Start() {
  const auto handles = SceneRefs::NeedAll(itemsBtn, *this, "itemsBtn");
  for (std::size_t i = 0; i < items.size() && i < handles.size(); ++i) {
    engine::GameObject* h = handles[i];
    if (!h) continue;
    if (auto* drag = h->getComponent<DraggableItem>())
      drag->DragStartedEvent.addListener([this] { StorySound::Play(*this, stretchAudio); }, this);
    if (auto* touch = h->getComponent<TriggerEmitter>())
      touch->OnTriggerEnter2d.addListener([this, i](engine::Collider2D& c) { Hook(i, c); }, this);
  }
}

void Fitness9::LateUpdate() {
  for (std::size_t i = 0; i < items.size() && i < itemsBtn.size(); ++i) {
    engine::GameObject* band = items[i].get();
    engine::GameObject* h = itemsBtn[i].get();
    if (!band || !h) continue;
    engine::Transform& t = band->transform();
    // With the handle 30 right and 40 up from the fixed end, the band is 50 long and turned about
    // 53 degrees; its thickness is kept. Both anchored positions must be measured in the same
    // frame for this to hold.
    const engine::Vec2 v = h->transform().anchoredPosition() - t.anchoredPosition();
    t.setLocalEulerAngles({0, 0, std::atan2(v.y, v.x) * engine::kRad2Deg});
    t.setSizeDelta({v.length(), t.sizeDelta().y});
  }
}

void Fitness9::Hook(std::size_t i, engine::Collider2D& other) {
  engine::GameObject* band = items[i].get();
  engine::GameObject* h = itemsBtn[i].get();
  // The target is matched by name: a band called "red" hooks only on "redTrig". Renaming a band in
  // the scene means renaming its target too.
  if (!band || !h || other.gameObject().name() != band->name() + "Trig") return;
  if (auto* drag = h->getComponent<DraggableItem>()) drag->Disable();
  h->transform().setPosition(other.gameObject().transform().position());
  AudioManager::PlaySnap();
  // Compared with the whole of items, so an entry without a band or a handle, which never gets
  // this far, would keep the win from coming.
  if (++count == static_cast<int>(items.size())) Win();
}

void register_fitness9(engine::TypeRegistry& r) {
  r.type<Fitness9>("Fitness9")
      .base<LevelBase>()
      .field("stretchAudio", &Fitness9::stretchAudio)
      .field("items", &Fitness9::items)
      .field("itemsBtn", &Fitness9::itemsBtn)
      .field("count", &Fitness9::count);
}
