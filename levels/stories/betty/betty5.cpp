/*
 * Turns a long press on the frog into a swollen, draggable frog, and that frog's touch on Betty
 * into the win. Update adds up the press in held_ and changes the sprite at half time and the
 * object at full time; the release listener from Start undoes the progress. Kiss is reached only
 * through the trigger on frogDraggable, so it does not depend on the button once the frogs are
 * swapped.
 */
#include "levels/stories/betty/betty5.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

using engine::tween::Ease;
using engine::tween::LoopType;

void Betty5::Start() {
  engine::Image* f = SceneRefs::Need(frog, *this, "frog");
  engine::GameObject* swollen = SceneRefs::Need(frogDraggable, *this, "frogDraggable");
  if (!f || !swollen) return;
  // A timer value from the scene is a head start: 1 with timerMax 4 leaves 3 s to hold. The first
  // release clears it.
  held_ = timer;
  frogBtn = f->gameObject().getComponent<ButtonExtended>();
  if (ButtonExtended* b = SceneRefs::Need(frogBtn, *this, "frogBtn"))
    b->onRelease().addListener(
        [this] {
          timer = 0;
          held_ = 0;
          // Update goes on to frog2 only from frog1, so the sprite has to be put back for the next
          // hold.
          if (engine::Image* look = frog.get()) look->setSprite(frog1.name);
        },
        this);
  // Looked up without a report: if the swollen frog has no TriggerEmitter, no kiss can happen.
  if (auto* te = swollen->getComponent<TriggerEmitter>())
    te->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Kiss(c); }, this);
}

void Betty5::Update() {
  ButtonExtended* b = frogBtn.get();
  engine::Image* f = frog.get();
  if (!b || !f) return;
  if (b->isPressing()) {
    held_ += context().time().deltaTime;
    timer = static_cast<float>(held_);
  }
  // held_ stays at or above timerMax after the swap, so the frog being inactive is what keeps the
  // swap and its sound from repeating every frame.
  const bool shown = f->gameObject().activeSelf();
  // With timerMax at 4 the swelling look comes at 2 s. The sprite test makes the change happen
  // once per hold.
  if (shown && f->sprite() == frog1.name && held_ >= timerMax * 0.5) f->setSprite(frog2.name);
  if (shown && held_ >= timerMax) {
    if (engine::GameObject* swollen = frogDraggable.get()) ExtensionMethods::ReplaceWith(f->gameObject(), *swollen);
    StorySound::Play(*this, sismeAudio);
  }
}

void Betty5::Kiss(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "bettyTrig")) return;
  engine::GameObject* swollen = frogDraggable.get();
  if (!swollen) return;
  // With her collider off, the same touch cannot set off a second kiss.
  other.setEnabled(false);
  engine::tween::scale(swollen->transform(), 0.75f, 0.2f).setLoops(2, LoopType::Yoyo);
  if (auto* look = swollen->getComponent<engine::Image>()) look->setSprite(frog1.name);
  if (eyesClosed) eyesClosed->setActive(false);
  if (frogKissing) ExtensionMethods::ReplaceWith(*swollen, *frogKissing);
  for (const auto& h : eyesOpen) {
    engine::GameObject* eye = h.get();
    if (!eye) continue;
    eye->setActive(true);
    engine::Transform& t = eye->transform();
    // The size has to be read before it is zeroed, as it is the tween's goal; eyes of different
    // scales each open to their own.
    const engine::Vec3 size = t.localScale();
    t.setLocalScale({0, 0, size.z});
    engine::tween::scale(t, size, 0.75f).setEase(Ease::OutBack);
  }
  Win();
  StorySound::Play(*this, kissAudio);
}

// held_ is left out; a scene reaches it through timer, which Start copies.
void register_betty5(engine::TypeRegistry& r) {
  r.type<Betty5>("Betty5")
      .base<LevelBase>()
      .field("kissAudio", &Betty5::kissAudio)
      .field("sismeAudio", &Betty5::sismeAudio)
      .field("frog", &Betty5::frog)
      .field("frogBtn", &Betty5::frogBtn)
      .field("frog1", &Betty5::frog1)
      .field("frog2", &Betty5::frog2)
      .field("frog3", &Betty5::frog3)
      .field("frogKissing", &Betty5::frogKissing)
      .field("frogDraggable", &Betty5::frogDraggable)
      .field("eyesClosed", &Betty5::eyesClosed)
      .field("eyesOpen", &Betty5::eyesOpen)
      .field("timerMax", &Betty5::timerMax)
      .field("timer", &Betty5::timer);
}
