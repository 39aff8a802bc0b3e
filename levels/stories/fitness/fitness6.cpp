/*
 * Waits for a collider named "lighter" to enter the trigger on the level's own object, then shows
 * that object's first child and wins. The drawer and the television only change pictures and play
 * sounds; neither is tested by the win. The over flag is the one piece of progress kept here, and
 * Lit both reads and sets it.
 */
#include "levels/stories/fitness/fitness6.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Fitness6::Start() {
  if (ButtonExtended* d = SceneRefs::Need(drawer1, *this, "drawer1"))
    d->onPress().addListener(
        [this] {
          ButtonExtended* closed = drawer1.get();
          if (closed && drawer2) ExtensionMethods::ReplaceWith(closed->gameObject(), *drawer2);
          StorySound::Play(*this, openDrawerAudio);
        },
        this);
  // The listener is added for one press only, while the drawer's stays for later presses.
  if (ButtonExtended* t = SceneRefs::Need(tv, *this, "tv"))
    ExtensionMethods::AddListenerOnce(t->onPress(), [this] {
      ButtonExtended* set = tv.get();
      if (auto* image = set ? set->gameObject().getComponent<engine::Image>() : nullptr) image->setColor({1, 1, 1, 1});
      StorySound::Play(*this, openTVAudio);
    });
  // The trigger is looked up on this component's own object, not through a scene field, so the
  // script has to sit on the object that is to be lit.
  if (auto* trigger = gameObject().getComponent<TriggerEmitter>())
    trigger->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Lit(c); }, this);
  else
    engine::logError("{}: no TriggerEmitter on its own object; nothing can light it", name());
}

void Fitness6::Lit(engine::Collider2D& other) {
  if (over || !StoryNames::Is(other, "lighter")) return;
  // Set before Win, so a second touch of the lighter returns at the test above and cannot win
  // twice.
  over = true;
  // The count is tested first because child(0) needs a child to exist; without one the level is
  // still won.
  if (gameObject().childCount() > 0) gameObject().child(0)->setActive(true);
  Win();
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
}

void register_fitness6(engine::TypeRegistry& r) {
  r.type<Fitness6>("Fitness6")
      .base<LevelBase>()
      .field("openDrawerAudio", &Fitness6::openDrawerAudio)
      .field("openTVAudio", &Fitness6::openTVAudio)
      .field("drawer1", &Fitness6::drawer1)
      .field("drawer2", &Fitness6::drawer2)
      .field("face1", &Fitness6::face1)
      .field("face2", &Fitness6::face2)
      .field("tv", &Fitness6::tv);
}
