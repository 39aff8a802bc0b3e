/*
 * Listens for Joe's contacts and sorts them by the other collider's name into a loss, a win or
 * nothing. Both endings stop the obstacles through their shared tween id.
 */
#include "levels/stories/smith_joe2/smith_joe32.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// The scene's own moving obstacles carry this tween id.
constexpr const char* kItems = "items";
}  // namespace

void SmithJoe32::Start() {
  if (TriggerEmitter* j = SceneRefs::Need(joe, *this, "joe"))
    j->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { JoeTouches(c); }, this);
}

void SmithJoe32::JoeTouches(engine::Collider2D& other) {
  TriggerEmitter* j = joe.get();
  if (!j) return;
  if (StoryNames::Has(other, "bat") || StoryNames::Has(other, "trap")) {
    StorySound::Play(*this, dieAudio);
    // The kill goes by id, so an obstacle whose tween doesn't carry it would keep moving after the
    // end.
    engine::tween::TweenSystem::of(context()).kill(kItems);
    // Without this the player could still drag Joe on to the end after losing.
    if (auto* drag = j->getComponent<DraggableItem>()) drag->Disable();
    Res(0);
  } else if (StoryNames::Is(other, "end")) {
    engine::tween::TweenSystem::of(context()).kill(kItems);
    // The swap is optional: with joeDropped unset Joe stays as he is and the level is still won.
    if (engine::GameObject* dropped = joeDropped.get()) ExtensionMethods::ReplaceWith(j->gameObject(), *dropped);
    StorySound::Play(*this, splahsAudio);
    Win();
  }
}

void register_smith_joe32(engine::TypeRegistry& r) {
  r.type<SmithJoe32>("SmithJoe32")
      .base<LevelBase>()
      .field("splahsAudio", &SmithJoe32::splahsAudio)
      .field("dieAudio", &SmithJoe32::dieAudio)
      .field("joe", &SmithJoe32::joe)
      .field("joeDropped", &SmithJoe32::joeDropped);
}
