/*
 * Runs an idle scene until the fruit touches the trigger, then plays out the feeding. Start sets
 * three things going: the repeated sound, the flashing items and the sway. Fed sets over, sends
 * the fruit to the mouth and shrinks it; the end of the shrinking calls Eaten, which swaps the
 * faces, stops the sway, hides the bubble and wins.
 */
#include "levels/stories/betty/betty10.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;

void Betty10::Start() {
  context().scheduler().start(this, PlayAudio());
  engine::tween::Sequence& thoughts = engine::tween::sequence();
  // Each item goes to white and back in 2 x 0.5 s, and append queues the items one after another,
  // so three of them make a round of 3 s.
  for (const auto& h : items)
    if (engine::Image* item = h.get())
      thoughts.append(engine::tween::color(*item, {1, 1, 1, 1}, 0.5f).setLoops(2, LoopType::Yoyo));
  thoughts.setLoops(-1, LoopType::Restart).setTarget(this);
  if (engine::GameObject* b = SceneRefs::Need(betty, *this, "betty"))
    engine::tween::rotate(b->transform(), {0, 0, 3}, 1, engine::tween::RotateMode::WorldAxisAdd)
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo)
        .setId(b);
  if (TriggerEmitter* f = SceneRefs::Need(fruit, *this, "fruit"))
    f->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Fed(c); }, this);
}

engine::Routine Betty10::PlayAudio() {
  // over is read again after each 10 s wait, so the routine can outlast the feeding by up to 10 s,
  // but it does not play the sound again.
  while (!over) {
    StorySound::Play(*this, karinAudio);
    co_await engine::WaitSeconds{10};
  }
}

void Betty10::Fed(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "bettyTrig")) return;
  TriggerEmitter* f = fruit.get();
  if (!f) return;
  over = true;
  f->setEnabled(false);
  StorySound::Play(*this, eatAudio);
  if (auto* drag = f->getComponent<DraggableItem>()) drag->Disable();
  engine::Transform& t = f->transform();
  // The move is optional: Eaten hangs on the shrinking below, so a missing mouth does not hold up
  // the win. Both take 0.75 s, so the fruit vanishes as it arrives.
  if (engine::GameObject* m = SceneRefs::Need(mouth, *this, "mouth"))
    engine::tween::move(t, m->transform().position(), 0.75f);
  engine::tween::scale(t, 0, 0.75f).onComplete([this] { Eaten(); });
}

void Betty10::Eaten() {
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  StorySound::Play(*this, smileAudio);
  // The object's address is the id Start gave the endless sway, which would not end by itself.
  if (engine::GameObject* b = betty.get()) engine::tween::TweenSystem::of(context()).kill(b);
  if (bubble) bubble->setActive(false);
  Win();
}

void register_betty10(engine::TypeRegistry& r) {
  r.type<Betty10>("Betty10")
      .base<LevelBase>()
      .field("smileAudio", &Betty10::smileAudio)
      .field("eatAudio", &Betty10::eatAudio)
      .field("karinAudio", &Betty10::karinAudio)
      .field("items", &Betty10::items)
      .field("fruit", &Betty10::fruit)
      .field("betty", &Betty10::betty)
      .field("face1", &Betty10::face1)
      .field("face2", &Betty10::face2)
      .field("mouth", &Betty10::mouth)
      .field("bubble", &Betty10::bubble);
}
