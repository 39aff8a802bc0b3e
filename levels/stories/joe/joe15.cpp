/*
 * Two threads that meet in isMummyUnwrapped. The paper's end, once dragged into the hook, spins
 * the mummy and swaps it for its unwrapped form, which raises the flag. The arrow can be shot at
 * any time, and on arrival it reads the flag to choose between the win and a return for another
 * try. Update redraws the strip every frame to follow its end.
 */
#include "levels/stories/joe/joe15.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void Joe15::Start() {
  if (engine::GameObject* a = SceneRefs::Need(arrow, *this, "arrow")) arrowPos = a->transform().anchoredPosition();
  if (TriggerEmitter* hook = SceneRefs::Need(trigEmitter, *this, "trigEmitter"))
    hook->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Hooked(); }, this);
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { Shoot(); }, this);
}

void Joe15::Update() {
  engine::GameObject* strip = paper.get();
  engine::GameObject* end = paperTarget.get();
  if (!strip || !end) return;
  // The strip spans from its anchor to the dragged end.
  const engine::Vec2 d = end->transform().anchoredPosition() - strip->transform().anchoredPosition();
  engine::Transform& t = strip->transform();
  // For an offset of (30, 40) the strip becomes 50 long and turns by about 53.13 degrees; its
  // height is kept. Both anchored positions must be measured in the same frame for the offset to
  // hold.
  t.setSizeDelta({d.length(), t.sizeDelta().y});
  // atan2 takes both signs into account and copes with d.x = 0, so the end may be dragged to any
  // side.
  t.setLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg});
}

// Any collider entering the trigger counts, as no name is checked.
void Joe15::Hooked() {
  // Off first, so another contact during the wait or the spin can't start a second spin.
  if (TriggerEmitter* hook = trigEmitter.get()) hook->setEnabled(false);
  AudioManager::PlaySnap();
  if (engine::GameObject* end = paperTarget.get())
    if (auto* drag = end->getComponent<DraggableItem>()) drag->Disable();  // the end stays hooked
  ExtensionMethods::WaitAndDo(this, kSpinAfter, [this] {
    StorySound::Play(*this, mummyAudio);
    engine::GameObject* m = mummy.get();
    if (!m) return;
    // Scaling x to -1 and back at an even pace looks like turning around. One loop is a half turn
    // of curveDur, so an even kHalfTurns ends at the starting scale and an odd one mirrored.
    engine::tween::scaleX(m->transform(), -1, curveDur)
        .setEase(engine::tween::Ease::Linear)
        .setLoops(kHalfTurns, engine::tween::LoopType::Yoyo)
        .onComplete([this] {
          if (engine::GameObject* wrapped = mummy.get(); wrapped && mummy2)
            ExtensionMethods::ReplaceWith(*wrapped, *mummy2);
          // Raised after the spin, even when there is no second mummy to show.
          isMummyUnwrapped = true;
        });
  });
}

void Joe15::Shoot() {
  ButtonExtended* b = btn.get();
  engine::GameObject* a = arrow.get();
  engine::GameObject* to = SceneRefs::Need(arrowTarget, *this, "arrowTarget");
  if (!b || !a || !to) return;
  // Stays off until a failed shot has returned; after a winning one it is not switched on again.
  b->interactable = false;
  StorySound::Play(*this, arrowAudio);
  engine::tween::anchorPos(a->transform(), to->transform().anchoredPosition(), kShotSeconds)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] {
        StorySound::Play(*this, arrowHitAudio);
        // Read on arrival, not on release: an arrow shot during the last moment of the spin still
        // wins if the flag goes up while it flies.
        if (isMummyUnwrapped) {
          if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joeHappy.name);
          GameManager::WinGame(transform(), 0);
          return;
        }
        // The arrow jumps back without a tween, and only then can the button send it off again
        // from its starting place.
        if (engine::GameObject* back = arrow.get()) back->transform().setAnchoredPosition(arrowPos);
        if (ButtonExtended* again = btn.get()) again->interactable = true;
      });
}

void register_joe15(engine::TypeRegistry& r) {
  r.type<Joe15>("Joe15")
      .field("arrowAudio", &Joe15::arrowAudio)
      .field("arrowHitAudio", &Joe15::arrowHitAudio)
      .field("mummyAudio", &Joe15::mummyAudio)
      .field("joeFace", &Joe15::joeFace)
      .field("joeHappy", &Joe15::joeHappy)
      .field("curveDur", &Joe15::curveDur)
      .field("btn", &Joe15::btn)
      .field("arrow", &Joe15::arrow)
      .field("arrowPos", &Joe15::arrowPos)
      .field("arrowTarget", &Joe15::arrowTarget)
      .field("trigEmitter", &Joe15::trigEmitter)
      .field("paper", &Joe15::paper)
      .field("paperTarget", &Joe15::paperTarget)
      .field("mummy", &Joe15::mummy)
      .field("mummy2", &Joe15::mummy2)
      .field("isMummyUnwrapped", &Joe15::isMummyUnwrapped);
}
