/*
 * Objects entering the blender's trigger drive this level, and the name of each collider decides
 * what happens. An ingredient is swapped for its counterpart inside the blender and counted; the
 * fourth starts the mixing, and the end of the shake makes the blender draggable. The girl's
 * trigger is handled by the same listener, so carrying the blender to her ends the level through
 * Dropped as well.
 */
#include "levels/stories/fitness/fitness20.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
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

void Fitness20::Start() {
  if (ButtonExtended* f = SceneRefs::Need(fridge, *this, "fridge"))
    f->onPress().addListener(
        [this] {
          StorySound::Play(*this, fridgeAudio);
          if (ButtonExtended* closed = fridge.get()) closed->gameObject().setActive(false);
          for (auto& g : fridge2)
            if (g) g->setActive(true);
        },
        this);
  if (TriggerEmitter* b = SceneRefs::Need(blender, *this, "blender"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Dropped(c); }, this);
}

void Fitness20::Dropped(engine::Collider2D& other) {
  if (over) return;
  engine::GameObject& dropped = other.gameObject();
  // Names must match these four strings for a drop to be counted; any other name goes on to the
  // girl and failure tests below.
  const bool piece = StoryNames::Is(other, "berry") || StoryNames::Is(other, "milk") ||
                     StoryNames::Is(other, "banana") || StoryNames::Is(other, "blackBerry");
  if (piece) {
    StorySound::Play(*this, snapAudio);
    ++count;
    if (StoryNames::Is(other, "milk")) {
      // The milk is swapped for an object already in the blender, while the other ingredients are
      // hidden and their pieces grow from scale 0.
      if (milk) ExtensionMethods::ReplaceWith(dropped, *milk);
    } else {
      dropped.setActive(false);
      if (StoryNames::Is(other, "berry")) Piece(berry);
      if (StoryNames::Is(other, "blackBerry")) Piece(blackBerry);
      if (StoryNames::Is(other, "banana")) {
        // The banana brings in two pieces. Its own starts at once, and the apple starts half a
        // second later and is full size after 1.25 seconds.
        Piece(apple, kAppleAfter);
        Piece(banana);
      }
    }
    CheckWin();
    return;
  }
  const bool girl = StoryNames::Is(other, "girlTrig");
  // A wrong object fails the level only while fewer than four ingredients are in; after that it
  // matches neither branch and is ignored.
  if (count < kIngredients && !girl) {
    over = true;
    Res();
  } else if (girl) {
    // count is not looked at here. The order holds because the blender's DraggableItem stays off
    // until the shake in CheckWin is done.
    AudioManager::PlaySnap();
    if (TriggerEmitter* b = blender.get()) b->gameObject().setActive(false);
    StorySound::Play(*this, juiceAudio);
    if (girl1 && girl2) ExtensionMethods::ReplaceWith(*girl1, *girl2);
    Win();
  }
}

void Fitness20::Piece(const engine::Handle<engine::GameObject>& piece, float delay) {
  // OutBack carries the scale a little past 1 before it settles there, so the piece seems to pop
  // in.
  if (engine::GameObject* p = piece.get())
    engine::tween::scale(p->transform(), 1, kPieceSeconds).setEase(engine::tween::Ease::OutBack).setDelay(delay);
}

void Fitness20::CheckWin() {
  // The test is for equality, so the mixing starts on the drop that makes count 4 and not on a
  // later one.
  if (count != kIngredients) return;
  StorySound::Play(*this, mixerAudio);
  if (engine::Image* s = smoothie.get()) engine::tween::color(*s, {1, 1, 1, 1}, kMixSeconds);
  if (engine::GameObject* b = banana.get())
    if (auto* image = b->getComponent<engine::Image>()) engine::tween::color(*image, {1, 1, 1, 0}, kMixSeconds);
  engine::GameObject* rt = blenderRT.get();
  if (!rt) return;
  // Twenty loops of 0.1 seconds last 2 seconds, the same as the colour fades. Yoyo goes out on one
  // loop and back on the next, so an even number of loops leaves the blender where it began.
  engine::tween::anchorPos(rt->transform(), {3, 0}, kShakeStep)
      .setRelative()
      .setLoops(kShakes, engine::tween::LoopType::Yoyo)
      .onComplete([this] {
        TriggerEmitter* b = blender.get();
        if (auto* drag = b ? b->gameObject().getComponent<DraggableItem>() : nullptr) drag->Enable();
      });
}

void register_fitness20(engine::TypeRegistry& r) {
  r.type<Fitness20>("Fitness20")
      .base<LevelBase>()
      .field("juiceAudio", &Fitness20::juiceAudio)
      .field("mixerAudio", &Fitness20::mixerAudio)
      .field("snapAudio", &Fitness20::snapAudio)
      .field("fridgeAudio", &Fitness20::fridgeAudio)
      .field("girl1", &Fitness20::girl1)
      .field("girl2", &Fitness20::girl2)
      .field("blender", &Fitness20::blender)
      .field("blenderRT", &Fitness20::blenderRT)
      .field("fridge", &Fitness20::fridge)
      .field("fridge2", &Fitness20::fridge2)
      .field("milk", &Fitness20::milk)
      .field("berry", &Fitness20::berry)
      .field("banana", &Fitness20::banana)
      .field("apple", &Fitness20::apple)
      .field("blackBerry", &Fitness20::blackBerry)
      .field("smoothie", &Fitness20::smoothie)
      .field("count", &Fitness20::count);
}
