/*
 * Treats a click on each answer button as wrong and the trigger contact of its own object as the
 * right answer. The contact sets over, schedules the win, hides the question label and writes the
 * final text into jason. It then disables the buttons, so no wrong answer can be given while the
 * win is pending.
 */
#include "levels/main/1xx/level187.h"

#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level187::Start() {
  for (const auto& btn : btns)
    SceneRefs::OnClick(btn, *this, "btns", [this](engine::Button& b) {
      LevelEffects::Wrong(LevelEffects::wrongPrefab(), b.gameObject(), gameObject());
    });
}

// The collider is not examined, so the first contact of whatever kind counts as the answer.
void Level187::OnTriggerEnter2D(engine::Collider2D&) {
  if (over) return;
  over = true;
  // The parent is looked up when the wait ends, and without one no win is shown. The wait runs on
  // this component, so just the label is disabled below and not the whole object.
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    if (engine::GameObject* parent = gameObject().parent())
      LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
  });
  if (auto* text = getComponent<engine::Label>()) text->setEnabled(false);
  AudioManager::PlaySnap();
  if (engine::Label* final = SceneRefs::Need(jason, *this, "jason")) {
    // A missing text is logged and leaves jason as it was; the win is already scheduled and goes
    // ahead.
    const auto& texts = Strings::cur();
    // Through SetText, so that Arabic is shaped and every script has its
    // font, as the question itself is shown.
    if (auto it = texts.find(kFinalText); it != texts.end())
      Strings::SetText(*final, it->second);
    else
      engine::logError("{}: no text under '{}'", name(), kFinalText);
  }
  for (const auto& btn : btns)
    if (engine::Button* b = btn.get()) b->setInteractable(false);
}

void register_level187(engine::TypeRegistry& r) {
  r.type<Level187>("Level187").field("btns", &Level187::btns).field("jason", &Level187::jason).field("over",
                                                                                                      &Level187::over);
}
