/*
 * Unlocks the tractor once the ropes are cut, then counts the patches it cleans until the level is
 * won. Start wires both stages at once: rope presses go to Cut, and contacts of the emitter in
 * emily go to OnEnter. Cut enables the draggable tractor when ropeCount reaches kRopes, and
 * OnEnter ends the level when farmCount reaches kPatches.
 */
#include "levels/stories/emily/emily15.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily15::Start() {
  std::vector<ButtonExtended*> r = SceneRefs::NeedAll(ropes, *this, "ropes");
  // The index travels with the press because Cut uses it for both ropes and ropeSprites, so the
  // two lists must be in the same order. The one-time listener keeps a second press on a cut rope
  // from raising ropeCount.
  for (size_t i = 0; i < r.size(); ++i)
    if (r[i]) ExtensionMethods::AddListenerOnce(r[i]->onPress(), [this, i] { Cut(i); });
  TriggerEmitter* e = SceneRefs::Need(emily, *this, "emily");
  if (!e) return;
  e->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnEnter(other); }, this);
  e->OnTriggerExit2d.addListener(
      [this](engine::Collider2D& other) {
        if (StoryNames::Is(other, "farm")) StorySound::Own(*this, false);  // the engine sound
      },
      this);
}

void Emily15::Cut(size_t i) {
  StorySound::Play(*this, kutukAudio);
  if (ButtonExtended* rope = ropes[i].get())
    if (auto* image = rope->gameObject().getComponent<engine::Image>(); image && i < ropeSprites.size())
      image->setSprite(ropeSprites[i].name);
  if (++ropeCount == kRopes)
    if (DraggableItem* tractor = SceneRefs::Need(farm, *this, "farm")) tractor->Enable();
}

void Emily15::OnEnter(engine::Collider2D& other) {
  if (other.gameObject().compareTag("Enemy")) {
    StorySound::Play(*this, traktorAudio);
    // With its collider off, a cleaned patch that is driven over again can't add to farmCount. The
    // ninth patch takes the count from 8 to 9 and wins.
    other.setEnabled(false);
    if (auto* image = other.gameObject().getComponent<engine::Image>()) image->setSprite(farmCleanSprite.name);
    if (++farmCount == kPatches) GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  if (StoryNames::Is(other, "farm")) StorySound::Own(*this, true);  // the engine sound
}

void register_emily15(engine::TypeRegistry& r) {
  r.type<Emily15>("Emily15")
      .field("kutukAudio", &Emily15::kutukAudio)
      .field("traktorAudio", &Emily15::traktorAudio)
      .field("emily", &Emily15::emily)
      .field("farmCleanSprite", &Emily15::farmCleanSprite)
      .field("ropes", &Emily15::ropes)
      .field("ropeSprites", &Emily15::ropeSprites)
      .field("farm", &Emily15::farm);
}
