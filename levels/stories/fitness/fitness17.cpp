/*
 * Handles two independent events: the bag reaching the foot of its slope, and the cabbage touching
 * the ice cream. LateUpdate holds the dragged bag on the slope until Fall takes over and tweens it
 * down; Fed alone leads to the win, whether or not the bag has fallen.
 */
#include "levels/stories/fitness/fitness17.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Fitness17::Start() {
  if (TriggerEmitter* i = SceneRefs::Need(iceCream, *this, "iceCream"))
    i->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Fed(c); }, this);
}

void Fitness17::LateUpdate() {
  engine::GameObject* b = bag.get();
  if (isBagFallen || !b) return;
  engine::Transform& t = b->transform();
  const float x = t.anchoredPosition().x;
  // Just x is taken from the drag. Halfway along, at x 189, the height is -70.5, midway between
  // -94 and -47.
  t.setAnchoredPosition({x, ExtensionMethods::Map(x, kSlopeX0, kSlopeX1, kSlopeY0, kSlopeY1)});
  if (x <= kFallAtX) Fall();
}

void Fitness17::Fall() {
  engine::GameObject* b = bag.get();
  engine::GameObject* fallen = bag2.get();
  if (!b || !fallen) return;
  // The drag is disabled and isBagFallen set before the tweens start; otherwise the drag or
  // LateUpdate would keep writing the position that the fall is animating.
  if (auto* drag = b->getComponent<DraggableItem>()) drag->Disable();
  isBagFallen = true;
  StorySound::Play(*this, fallAudio);
  engine::tween::anchorPos(b->transform(), fallen->transform().anchoredPosition(), kStep);
  // Same length as the move, so the standing bag has reached the place of bag2 and lies at 90
  // degrees when the two are exchanged.
  engine::tween::rotate(b->transform(), {0, 0, 90}, kStep).onComplete([this] {
    engine::GameObject* lying = bag2.get();
    if (engine::GameObject* standing = bag.get(); standing && lying) ExtensionMethods::ReplaceWith(*standing, *lying);
    StorySound::Play(*this, dropAudio);
    // Items and targets pair up by index, and the shorter list ends the loop.
    for (std::size_t i = 0; i < items.size() && i < itemTargets.size(); ++i) {
      engine::GameObject* item = items[i].get();
      engine::GameObject* to = itemTargets[i].get();
      if (item && to) engine::tween::anchorPos(item->transform(), to->transform().anchoredPosition(), kStep);
    }
  });
}

void Fitness17::Fed(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "lahana")) return;
  TriggerEmitter* ice = iceCream.get();
  if (!ice) return;
  // One touch is enough: with the emitter off, the cabbage can't set off a second feeding while it
  // shrinks.
  ice->setEnabled(false);
  engine::GameObject& veg = other.gameObject();
  // Ends the player's hold, so that the drag and the move below don't pull the cabbage two ways.
  if (auto* drag = veg.getComponent<DraggableItem>()) drag->Disable();
  StorySound::Play(*this, brokoliAudio);
  // Scale and move share one length, so it has shrunk to nothing as it arrives.
  engine::tween::scale(veg.transform(), 0, kStep);
  engine::tween::move(veg.transform(), ice->transform().position(), kStep).onComplete([this] {
    if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
    engine::GameObject* scoop = cream.get();
    engine::GameObject* to = creamTarget.get();
    if (scoop && to) {
      engine::tween::anchorPos(scoop->transform(), to->transform().anchoredPosition(), kScoopSeconds);
      engine::tween::rotate(scoop->transform(), to->transform().eulerAngles(), kScoopSeconds);
    }
    // Called as the scoop starts to drop, not after it, and also when the scoop or its target is
    // absent.
    Win();
  });
}

void register_fitness17(engine::TypeRegistry& r) {
  r.type<Fitness17>("Fitness17")
      .base<LevelBase>()
      .field("brokoliAudio", &Fitness17::brokoliAudio)
      .field("dropAudio", &Fitness17::dropAudio)
      .field("fallAudio", &Fitness17::fallAudio)
      .field("cream", &Fitness17::cream)
      .field("creamTarget", &Fitness17::creamTarget)
      .field("isBagFallen", &Fitness17::isBagFallen)
      .field("bag", &Fitness17::bag)
      .field("bag2", &Fitness17::bag2)
      .field("items", &Fitness17::items)
      .field("itemTargets", &Fitness17::itemTargets)
      .field("iceCream", &Fitness17::iceCream)
      .field("face1", &Fitness17::face1)
      .field("face2", &Fitness17::face2);
}
