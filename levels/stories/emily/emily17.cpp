/*
 * Sets the filling of the basket against the blocking of the rabbit's hole. Start connects the
 * carrots' drags and contacts and the hole's contact with the rocks. OnHole sets isHoleBlocked;
 * OnCarrot reads it after each carrot placed and either wins through StoryEnd::WinAfter, sends the
 * rabbit out, or waits for more. RabbitOut is a one-way turn: its tween ends in Res, and
 * isRabbitOut keeps a later win from starting.
 */
#include "levels/stories/emily/emily17.h"

#include "core/audio_manager/audio_manager.h"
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
#include "levels/stories/emily/emily_image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily17::Start() {
  for (TriggerEmitter* carrot : SceneRefs::NeedAll(carrots, *this, "carrots")) {
    if (!carrot) continue;
    // A carrot is pulled from the soil a single time, so later drags neither reorder it nor play
    // the sound. The handle is looked up again when the drag starts, and a carrot gone by then is
    // skipped.
    if (auto* drag = carrot->gameObject().getComponent<DraggableItem>())
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this, c = engine::Handle<TriggerEmitter>(carrot)] {
        TriggerEmitter* picked = c.get();
        engine::Transform* parent = picked ? picked->transform().parent() : nullptr;
        // Without a parent there are no siblings to be ordered among. With six children the index
        // below is 4, which leaves the last child at 5.
        if (!parent) return;
        // Above everything under the parent but its last child, the basket's front.
        picked->transform().setSiblingIndex(parent->childCount() - 2);
        StorySound::Play(*this, havusSokmeAudio);
      });
    carrot->OnTriggerEnter2d.addListener([this, carrot](engine::Collider2D& other) { OnCarrot(*carrot, other); },
                                         this);
  }
  if (TriggerEmitter* h = SceneRefs::Need(hole, *this, "hole"))
    h->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnHole(other); }, this);
}

void Emily17::OnHole(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "rocks")) return;
  TriggerEmitter* h = hole.get();
  if (!h) return;
  h->setEnabled(false);
  // Set before the target is looked up, so the hole counts as blocked even if holeTargetPos is
  // missing and it stays where it was dropped.
  isHoleBlocked = true;
  // Switched off, not released: the finger no longer moves it.
  if (auto* drag = h->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
  if (engine::GameObject* to = SceneRefs::Need(holeTargetPos, *this, "holeTargetPos"))
    h->transform().setPosition(to->transform().position());
}

void Emily17::OnCarrot(TriggerEmitter& carrot, engine::Collider2D& other) {
  if (!StoryNames::Is(other, "basketFront")) return;
  carrot.gameObject().setActive(false);
  // The slot is chosen by the count before it rises, not by which carrot was dropped: the first
  // one in shows carrotsPlaced[0], the second carrotsPlaced[1].
  if (static_cast<size_t>(carrotCount) < carrotsPlaced.size())
    if (engine::GameObject* shown = carrotsPlaced[static_cast<size_t>(carrotCount)].get()) shown->setActive(true);
  AudioManager::PlaySnap();
  // Raised ahead of the checks below. With the hole open the first carrot already sends the rabbit
  // out; with it blocked, nothing more happens until the count is 3.
  ++carrotCount;
  // Once the rabbit is out the attempt is lost, even if the hole is blocked behind it.
  if (carrotCount == kCarrots && isHoleBlocked && !isRabbitOut) {
    if (TriggerEmitter* h = hole.get())
      if (auto* drag = h->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
    if (EmilyImage* e = SceneRefs::Need(emily, *this, "emily")) e->Smile();
    if (engine::GameObject* x = SceneRefs::Need(XPos, *this, "XPos"))
      StoryEnd::WinAfter(*this, kWinAfter, gameObject(), x->transform().position());
  } else if (!isHoleBlocked && !isRabbitOut) {
    RabbitOut();
  }
}

void Emily17::RabbitOut() {
  // Set ahead of the lookups, so a carrot dropped during the run can't start a second one.
  isRabbitOut = true;
  engine::Image* r = SceneRefs::Need(rabbit, *this, "rabbit");
  TriggerEmitter* h = hole.get();
  engine::GameObject* to = SceneRefs::Need(rabbitTargetPos, *this, "rabbitTargetPos");
  if (!r || !h || !to) return;
  r->transform().setPosition(h->transform().position());
  r->gameObject().setActive(true);
  engine::tween::move(r->transform(), to->transform().position(), kRunSeconds).onComplete([this] {
    StorySound::Play(*this, havucEatAudio);
    if (engine::Image* eating = rabbit.get()) {
      eating->setSprite(rabbitEating.name);
      // The eating picture may have other proportions; without this it would be drawn in the size
      // set for the previous one.
      eating->setNativeSize();
    }
    // The count is read when the rabbit arrives, not when it sets off. If a second carrot goes in
    // during the one-second run, last is 1, so that one is eaten and carrotsPlaced[0] stays.
    const int last = carrotCount - 1;
    if (last >= 0 && static_cast<size_t>(last) < carrotsPlaced.size())
      if (engine::GameObject* eaten = carrotsPlaced[static_cast<size_t>(last)].get()) eaten->setActive(false);
    if (EmilyImage* e = SceneRefs::Need(emily, *this, "emily")) e->Cry();
    Res();
  });
}

void Emily17::Res() {
  if (engine::GameObject* x = SceneRefs::Need(XPos, *this, "XPos")) StoryEnd::Reload(resetted, *x);
}

void register_emily17(engine::TypeRegistry& r) {
  r.type<Emily17>("Emily17")
      .field("havusSokmeAudio", &Emily17::havusSokmeAudio)
      .field("havucEatAudio", &Emily17::havucEatAudio)
      .field("XPos", &Emily17::XPos)
      .field("emily", &Emily17::emily)
      .field("carrots", &Emily17::carrots)
      .field("carrotsPlaced", &Emily17::carrotsPlaced)
      .field("hole", &Emily17::hole)
      .field("holeTargetPos", &Emily17::holeTargetPos)
      .field("rabbit", &Emily17::rabbit)
      .field("rabbitEating", &Emily17::rabbitEating)
      .field("rabbitTargetPos", &Emily17::rabbitTargetPos);
}
