/*
 * Turns one trigger contact into a timed sequence: Start listens for the slot, Snapped swaps the
 * two labels, and WalkOff moves the crowd and wins. Counted from the snap, the walk begins at 0.75
 * seconds, the front group changes its sibling order at 0.95 and the walk ends at 1.75.
 */
#include "levels/stories/joe/joe4.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Joe4::Start() {
  freeText = gameObject().getComponent<TriggerEmitter>();
  if (TriggerEmitter* word = freeText.get())
    word->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "freeSnapped")) Snapped(c);
        },
        this);
}

void Joe4::Snapped(engine::Collider2D& slot) {
  // Switched off first, so the word can't trigger the same slot twice.
  slot.setEnabled(false);
  // Only the label is hidden; this object must stay active, as the component on it still has the
  // waits to run.
  if (auto* loose = gameObject().getComponent<engine::Label>()) loose->setEnabled(false);
  if (auto* placed = slot.gameObject().getComponent<engine::Label>()) placed->setEnabled(true);
  AudioManager::PlaySnap();
  ExtensionMethods::WaitAndDo(this, kTurnAfter, [this] { WalkOff(); });
}

void Joe4::WalkOff() {
  StorySound::Play(*this, swipeAudio);
  // Mirrored first, so the crowd faces the way it walks.
  for (auto [group, to] : {std::pair{&peopleBack, &peopleBackTargetPos}, std::pair{&peopleFront, &peopleFrontTargetPos}}) {
    engine::GameObject* g = group->get();
    engine::GameObject* target = to->get();
    // A group without its target stays where it is, unmirrored, and the other one still walks.
    if (!g || !target) continue;
    g->transform().setLocalScale({-1, 1, 1});
    // World positions are used, so a group and its target may have different parents.
    engine::tween::move(g->transform(), target->transform().position(), kWalkSeconds);
  }
  // Partway through the walk the front group moves one place earlier among its siblings, for
  // example from index 3 to 2.
  ExtensionMethods::WaitAndDo(this, kStepBackAfter, [this] {
    if (engine::GameObject* front = peopleFront.get())
      front->transform().setSiblingIndex(front->transform().siblingIndex() - 1);
  });
  GameManager::WinGame(transform(), kWinAfter);
}

void register_joe4(engine::TypeRegistry& r) {
  r.type<Joe4>("Joe4")
      .field("swipeAudio", &Joe4::swipeAudio)
      .field("freeText", &Joe4::freeText)
      .field("peopleBack", &Joe4::peopleBack)
      .field("peopleBackTargetPos", &Joe4::peopleBackTargetPos)
      .field("peopleFront", &Joe4::peopleFront)
      .field("peopleFrontTargetPos", &Joe4::peopleFrontTargetPos);
}
