/*
 * Has the player comb the hair until the combed picture appears, then carry the comb to the light
 * trigger, which swaps the dark room for the lit one. The comb's trigger events set
 * isShovelTouching, and Update reads it with the drag state to feed EmilyRub::Frame. The active
 * state of hair tells the two steps apart: hidden, the combing goes on; shown, the light trigger
 * counts.
 */
#include "levels/stories/emily/emily20.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/emily/emily_image.h"
#include "levels/stories/emily/shared/emily_rub.h"
#include "levels/stories/shared/story_names.h"

void Emily20::Start() {
  AS = getComponent<engine::AudioSource>();
  SceneRefs::Need(hair, *this, "hair");
  DraggableItem* c = SceneRefs::Need(comb, *this, "comb");
  auto* trigger = c ? c->gameObject().getComponent<TriggerEmitter>() : nullptr;
  if (!trigger) return;
  trigger->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnComb(other); }, this);
  // Off the hair the count pauses; it keeps what it had.
  trigger->OnTriggerExit2d.addListener(
      [this](engine::Collider2D& other) {
        if (StoryNames::Is(other, "hairTrig")) isShovelTouching = false;
      },
      this);
}

void Emily20::OnComb(engine::Collider2D& other) {
  if (StoryNames::Is(other, "hairTrig")) {
    isShovelTouching = true;
    return;
  }
  engine::GameObject* combed = hair.get();
  // Touching the light before the hair is done does nothing and leaves the comb usable.
  if (!StoryNames::Is(other, "lightTrig") || !combed || !combed->activeSelf()) return;
  // The emitter goes off before the room changes, so a second touch of the light does not run the
  // win again.
  if (DraggableItem* c = comb.get())
    if (auto* trigger = c->gameObject().getComponent<TriggerEmitter>()) trigger->setEnabled(false);
  engine::GameObject* dark = SceneRefs::Need(darkness1, *this, "darkness1");
  engine::GameObject* lit = SceneRefs::Need(darkness2, *this, "darkness2");
  if (dark && lit) ExtensionMethods::ReplaceWith(*dark, *lit);
  if (EmilyImage* e = SceneRefs::Need(emily, *this, "emily")) e->Smile();
  GameManager::WinGame(transform(), kWinAfter);
}

void Emily20::Update() {
  engine::GameObject* combed = hair.get();
  if (over || !combed || combed->activeSelf()) return;
  const DraggableItem* c = comb.get();
  // Combing counts only while the comb is both held and on the hair. Showing the hair also ends
  // this work, as the test above returns on later frames.
  if (EmilyRub::Frame(*this, c && c->dragging && isShovelTouching, context().time().deltaTime))
    combed->setActive(true);
}

// isShovelTouching is registered too, so a scene can override its default of true.
void register_emily20(engine::TypeRegistry& r) {
  r.type<Emily20>("Emily20")
      .field("darkness1", &Emily20::darkness1)
      .field("darkness2", &Emily20::darkness2)
      .field("hair", &Emily20::hair)
      .field("canvas", &Emily20::canvas)
      .field("emily", &Emily20::emily)
      .field("comb", &Emily20::comb)
      .field("mousePosChangeAmount", &Emily20::mousePosChangeAmount)
      .field("mousePosThreshold", &Emily20::mousePosThreshold)
      .field("timerMax", &Emily20::timerMax)
      .field("isShovelTouching", &Emily20::isShovelTouching);
}
