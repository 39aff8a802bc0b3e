/*
 * Turns the positions of two dragged hands into the lengths of two arms, and judges those lengths
 * when the animation ends. Start records the rest measurements and hooks up the sounds, the hands'
 * return and the final verdict. Update then swaps each folded arm for its open one, derives both
 * lengths afresh and stores the result in isDone. The end of the animation reads isDone and either
 * wins or reloads.
 */
#include "levels/stories/family/family14.h"

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/components/animation_event_emitter.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/family/shared/family_objects.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Family14::Start() {
  // Only the right hand is measured; Update takes the left to start at the mirrored x, so the
  // scene must place the hands symmetrically about zero.
  if (engine::GameObject* r = SceneRefs::Need(armRBtn, *this, "armRBtn")) btnStartX = r->transform().anchoredPosition().x;
  // The left arm's height serves as the shortest length for both arms.
  if (engine::GameObject* l2 = SceneRefs::Need(armL2, *this, "armL2")) armMinWidth = l2->transform().sizeDelta().y;
  if (auto* clock = gameObject().getComponent<AnimationEventEmitter>())
    clock->OnAnimationEnd.addListener(
        [this] {
          if (isDone)
            GameManager::WinGame(transform(), kWinAfter);
          else
            Res();
        },
        this);
  for (auto* arm : {&armL, &armR})
    if (RotateableItem* a = arm->get())
      if (auto* button = a->gameObject().getComponent<ButtonExtended>())
        button->onPress().addListener([this] { StorySound::Play(*this, moveAudio); }, this);
  const std::pair<engine::Handle<engine::GameObject>*, engine::Handle<engine::GameObject>*> hands[] = {
      {&armLBtn, &armLBtnResetPos}, {&armRBtn, &armRBtnResetPos}};
  for (const auto& [hand, reset] : hands) {
    engine::GameObject* h = hand->get();
    auto* drag = h ? h->getComponent<DraggableItem>() : nullptr;
    if (!drag) continue;
    drag->DragStartedEvent.addListener([this] { StorySound::Play(*this, slideAudio); }, this);
    // Handles are captured by value and looked up again at release, so the callback does not
    // depend on the loop's variables.
    engine::Handle<engine::GameObject> self(h), home(*reset);
    drag->DragEndedEvent.addListener(
        [self, home] {
          // A released hand jumps back, and the next Update shortens its arm with it. Both hands
          // therefore have to be held out when the animation ends.
          engine::GameObject* g = self.get();
          engine::GameObject* to = home.get();
          if (g && to) g->transform().setPosition(to->transform().position());
        },
        this);
  }
}

void Family14::Update() {
  // Each arm opens once, when turned out far enough.
  const struct {
    engine::Handle<RotateableItem>* folded;
    engine::Handle<engine::GameObject>* open;
    engine::Handle<engine::GameObject>* hand;
    bool out;
  } arms[] = {{&armL, &armL2, &armLBtn, false}, {&armR, &armR2, &armRBtn, true}};
  for (const auto& a : arms) {
    RotateableItem* folded = a.folded->get();
    if (!folded || !folded->gameObject().activeSelf()) continue;
    // The arms turn in opposite directions: the right one opens at 80 or more, the left one at -80
    // or less. The swap hides the folded arm, so the check above skips it from then on.
    if (a.out ? folded->angle < kOpen : folded->angle > -kOpen) continue;
    FamilyObjects::Swap(engine::Handle<engine::GameObject>(folded->gameObject()), *a.open);
    FamilyObjects::Show(*a.hand, true);
    AudioManager::PlaySnap();
  }
  auto length = [&](const engine::Handle<engine::GameObject>& hand, float sign) {
    engine::GameObject* h = hand.get();
    const float x = h ? h->transform().anchoredPosition().x : btnStartX * sign;
    // With a start x of 100 and a shortest length of 80, a right hand at 250 gives 250 - 100 + 80
    // = 230, and a left hand at -250 gives the same. A hand that is gone gives the shortest
    // length. std::clamp needs armMinWidth to be no greater than armMaxWidth.
    return std::clamp(sign * x - btnStartX + armMinWidth, armMinWidth, armMaxWidth);
  };
  const float left = length(armLBtn, -1), right = length(armRBtn, 1);
  for (const auto& [arm, len] : {std::pair{&armL2, left}, std::pair{&armR2, right}})
    if (engine::GameObject* open = arm->get()) {
      engine::Vec2 size = open->transform().sizeDelta();
      size.y = len;
      open->transform().setSizeDelta(size);
    }
  // Worked out anew each frame, so a length reached and then lost does not count. armMaxWidth must
  // be at least 350, or the clamp keeps the right arm from ever passing.
  isDone = left >= kLeftNeeded && right >= kRightNeeded;
}

void Family14::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_family14(engine::TypeRegistry& r) {
  r.type<Family14>("Family14")
      .field("slideAudio", &Family14::slideAudio)
      .field("moveAudio", &Family14::moveAudio)
      .field("armL", &Family14::armL)
      .field("armR", &Family14::armR)
      .field("armL2", &Family14::armL2)
      .field("armLBtn", &Family14::armLBtn)
      .field("armRBtn", &Family14::armRBtn)
      .field("armRBtnResetPos", &Family14::armRBtnResetPos)
      .field("armLBtnResetPos", &Family14::armLBtnResetPos)
      .field("armR2", &Family14::armR2)
      .field("armMaxWidth", &Family14::armMaxWidth);
}
