/*
 * Runs a scene in which a pen swaps plain glasses for dark ones and the dark ones, brought to the
 * head, win. Start hooks the trigger and button events, and all later progress comes from those
 * listeners, with no per-frame step. The flag worn links the two halves: GlassesEnter sets it, and
 * from then on both it and PenEnter do nothing. The cupboard stands apart and has no part in
 * winning.
 */
#include "levels/stories/agent/agent1.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_drops.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
constexpr float kWinAfter = 1.5f;
}  // namespace

void Agent1::Start() {
  AS = getComponent<engine::AudioSource>();
  if (DraggableItem* pen = SceneRefs::Need(kalem, *this, "kalem")) {
    // The pen's triggers are hooked only if its object has an emitter; without one the rest of the
    // scene is still wired.
    if (auto* emitter = pen->gameObject().getComponent<TriggerEmitter>()) {
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { PenEnter(c); }, this);
      emitter->OnTriggerExit2d.addListener([this](engine::Collider2D& c) { PenExit(c); }, this);
    }
  }
  if (engine::Image* cupboard = SceneRefs::Need(dolap, *this, "dolap"))
    if (auto* button = cupboard->gameObject().getComponent<ButtonExtended>())
      button->onPress().addListener([this] { CupboardTapped(); }, this);
  if (TriggerEmitter* dark = SceneRefs::Need(glassBlack, *this, "glassBlack"))
    dark->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { GlassesEnter(c); }, this);
}

void Agent1::PenEnter(engine::Collider2D& other) {
  // Once the glasses are worn, another touch of the pen must not swap the glasses again.
  if (worn || !StoryNames::Is(other, "hairTrig")) return;
  engine::GameObject* plain = SceneRefs::Need(glass, *this, "glass");
  TriggerEmitter* dark = SceneRefs::Need(glassBlack, *this, "glassBlack");
  // The swap needs both objects, but the touching flag and the cap below change even when one of
  // them is missing.
  if (plain && dark) ExtensionMethods::ReplaceWith(*plain, dark->gameObject());
  isShovelTouching = true;
  if (engine::GameObject* cap = SceneRefs::Need(kapak, *this, "kapak")) cap->setActive(false);
}

// This does not look at worn, so a pen lifted off after the win still gets its cap back.
void Agent1::PenExit(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "hairTrig")) return;
  isShovelTouching = false;
  if (engine::GameObject* cap = SceneRefs::Need(kapak, *this, "kapak")) cap->setActive(true);
}

void Agent1::CupboardTapped() {
  engine::Image* cupboard = dolap.get();
  if (!cupboard) return;
  // The shown sprite is itself the open or shut state, so no separate flag can drift from it.
  // Anything other than dolap1 counts as open, and the tap then shuts it.
  if (cupboard->sprite() == dolap1.name) {
    StorySound::Play(*this, dolapOpenAudio);
    cupboard->setSprite(dolap2.name);
  } else {
    cupboard->setSprite(dolap1.name);
    StorySound::Play(*this, dolapCloseAudio);
  }
}

void Agent1::GlassesEnter(engine::Collider2D& other) {
  if (worn || !StoryNames::Is(other, "kafa")) return;
  TriggerEmitter* dark = glassBlack.get();
  engine::GameObject* onHead = SceneRefs::Need(glassSnapped, *this, "glassSnapped");
  // Leaving before worn is set means that a missing object neither wins nor blocks the pen.
  if (!dark || !onHead) return;
  // Set before the snap and the win, so a further trigger event, even one raised by the snap
  // itself, finds the scene finished.
  worn = true;
  StoryDrops::Snap(dark->gameObject(), *onHead);
  GameManager::WinGame(transform(), kWinAfter);
}

// AS and worn are not registered: Start looks the first up on the level's object, and the second
// belongs to the running scene.
void register_agent1(engine::TypeRegistry& r) {
  r.type<Agent1>("Agent1")
      .field("dolapOpenAudio", &Agent1::dolapOpenAudio)
      .field("dolapCloseAudio", &Agent1::dolapCloseAudio)
      .field("glass", &Agent1::glass)
      .field("glassBlack", &Agent1::glassBlack)
      .field("glassSnapped", &Agent1::glassSnapped)
      .field("canvas", &Agent1::canvas)
      .field("dolap", &Agent1::dolap)
      .field("dolap1", &Agent1::dolap1)
      .field("dolap2", &Agent1::dolap2)
      .field("kalem", &Agent1::kalem)
      .field("kapak", &Agent1::kapak)
      .field("buttonTimer", &Agent1::buttonTimer)
      .field("mousePosChange", &Agent1::mousePosChange)
      .field("mousePosChangeAmount", &Agent1::mousePosChangeAmount)
      .field("mousePosThreshold", &Agent1::mousePosThreshold)
      .field("lastMousePos", &Agent1::lastMousePos)
      .field("timerMax", &Agent1::timerMax)
      .field("isShovelTouching", &Agent1::isShovelTouching)
      .field("over", &Agent1::over);
}
