/*
 * Puts two dragged pieces into the girl's hands and wins when both are there. Start gives the two
 * triggers the same handler, Given, with the hand pictures passed in opposite order. No counter is
 * kept: whether the other piece has arrived is read from its hand picture being active, so both
 * hand pictures must start hidden.
 */
#include "levels/stories/fitness/fitness7.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_names.h"

void Fitness7::Start() {
  if (TriggerEmitter* p = SceneRefs::Need(phone, *this, "phone"))
    p->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Given(c, phone, phoneInHand, cardInHand); }, this);
  if (TriggerEmitter* k = SceneRefs::Need(card, *this, "card"))
    k->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Given(c, card, cardInHand, phoneInHand); }, this);
}

// Phone first: phoneInHand appears, cardInHand is still inactive, and the method returns without a
// win. Then the card: cardInHand appears, phoneInHand is already active, and the level is won. The
// other order runs the same way with the roles exchanged.
void Fitness7::Given(engine::Collider2D& other, const engine::Handle<TriggerEmitter>& piece,
                     const engine::Handle<engine::GameObject>& inHand,
                     const engine::Handle<engine::GameObject>& otherInHand) {
  // After the win over is set, so further contacts do not snap or swap again.
  if (over || !StoryNames::Is(other, "girlTrig")) return;
  AudioManager::PlaySnap();
  if (TriggerEmitter* p = piece.get(); p && inHand) ExtensionMethods::ReplaceWith(p->gameObject(), *inHand);
  engine::GameObject* held = otherInHand.get();
  if (!held || !held->activeSelf()) return;
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  over = true;
  Win();
}

void register_fitness7(engine::TypeRegistry& r) {
  r.type<Fitness7>("Fitness7")
      .base<LevelBase>()
      .field("phone", &Fitness7::phone)
      .field("card", &Fitness7::card)
      .field("cardInHand", &Fitness7::cardInHand)
      .field("phoneInHand", &Fitness7::phoneInHand)
      .field("face1", &Fitness7::face1)
      .field("face2", &Fitness7::face2);
}
