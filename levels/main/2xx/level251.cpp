/*
 * Runs a puzzle whose right button exists only after two digits have been merged. Start gives each
 * answer button its index and wires both digits, and five's trigger calls Merge. Merge leaves one
 * digit standing with the text finalValue and records which one in isFive or isMinusFive. Clicked
 * accepts only the button that belongs to the standing digit, so before the merge every answer is
 * wrong.
 */
#include "levels/main/2xx/level251.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level251::Start() {
  std::vector<engine::Button*> answers = SceneRefs::NeedAll(btns, *this, "btns");
  // The index is the entry's place in btns, and empty entries are skipped without shifting the
  // rest; Clicked compares it with the fixed button numbers.
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (engine::Button* b = answers[i]) b->onClick().addListener([this, i, b] { Clicked(i, *b); }, this);
  if (DraggableItem* f = SceneRefs::Need(five, *this, "five")) {
    WireDigit(*f, 0, kFiveButton);
    if (auto* emitter = f->gameObject().getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Merge(); }, this);
    else
      engine::logError("{}: five has no TriggerEmitter", name());
  }
  if (DraggableItem* m = SceneRefs::Need(minusFive, *this, "minusFive")) WireDigit(*m, 1, kMinusFiveButton);
}

// pose picks the digit's own slot in startPoses, 0 for five and 1 for minusFive, so the two drags
// don't overwrite each other's start.
void Level251::WireDigit(DraggableItem& digit, std::size_t pose, std::size_t button) {
  DraggableItem* d = &digit;
  digit.DragStartedEvent.addListener([this, d, pose] { startPoses[pose] = d->transform().anchoredPosition(); },
                                     this);
  // A drag by (12, 9) is 15 long and counts as a tap; one by (12, 16) is exactly 20 and doesn't.
  digit.DragEndedEvent.addListener(
      [this, d, pose, button] {
        // The digit covers its button: a drag that hardly moved is a tap.
        if ((d->transform().anchoredPosition() - startPoses[pose]).length() >= kTapDistance) return;
        // Invoking the button's own event sends the tap through Clicked, just like a direct press.
        if (button < btns.size())
          if (engine::Button* b = btns[button].get()) b->onClick().invoke();
      },
      this);
}

void Level251::Merge() {
  // One flag set means the merge is done, and it must not run again.
  if (isFive || isMinusFive) return;
  DraggableItem* f = five.get();
  DraggableItem* m = minusFive.get();
  if (!f || !m) return;
  // The trigger doesn't say which digit was moved, so five's dragging flag decides. The 5 dropped
  // on the -5 leaves the -5 standing and makes button 3 right; the other way round it is button 0.
  bool fiveMoves = f->dragging;
  DraggableItem* moving = fiveMoves ? f : m;
  DraggableItem* standing = fiveMoves ? m : f;
  moving->gameObject().setActive(false);
  if (auto* label = standing->gameObject().getComponent<engine::Label>()) {
    label->setText(finalValue);
    // The standing digit lies over its button, so its text must let taps through now that its
    // dragging is off.
    label->setRaycastTarget(false);
  }
  standing->setEnabled(false);
  (fiveMoves ? isMinusFive : isFive) = true;
  AudioManager::PlaySnap();
}

void Level251::Clicked(std::size_t i, engine::Button& button) {
  bool right = (i == kMinusFiveButton && isMinusFive) || (i == kFiveButton && isFive);
  if (!right) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), button.gameObject(), gameObject());
    return;
  }
  // Stops a second tap from running the win again.
  button.setInteractable(false);
  LevelEffects::Win(LevelEffects::correctPrefab(), button.gameObject(), gameObject());
}

void register_level251(engine::TypeRegistry& r) {
  r.type<Level251>("Level251")
      .field("finalValue", &Level251::finalValue)
      .field("btns", &Level251::btns)
      .field("five", &Level251::five)
      .field("minusFive", &Level251::minusFive)
      .field("isFive", &Level251::isFive)
      .field("isMinusFive", &Level251::isMinusFive);
}
