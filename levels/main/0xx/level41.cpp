/*
 * Writes the level's number on each label in the scene's list, and wins the level on the first
 * trigger contact with the answer's place. That contact plays a snap, switches the question to its
 * custom1_ text and hides the place's own label. The win follows after winDelay, shown under the
 * parent object.
 */
#include "levels/main/0xx/level41.h"

#include "core/audio_manager/audio_manager.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_texts.h"

void Level41::Start() {
  const std::string number = LevelTexts::Number();
  for (auto& label : levelNumber)
    if (auto* l = SceneRefs::Need(label, *this, "levelNumber")) l->setText(number);
}

void Level41_L::OnTriggerEnter2D(engine::Collider2D&) {
  // The flag goes up before the wait begins, so a second contact during winDelay can't queue a
  // second win.
  if (over) return;
  over = true;
  AudioManager::PlaySnap();
  if (auto* question = SceneRefs::Need(q, *this, "q")) LevelTexts::Set(*question, "custom1_");
  if (auto* text = getComponent<engine::Label>()) text->setEnabled(false);
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (engine::GameObject* parent = gameObject().parent())
      LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
  });
}

void register_level41(engine::TypeRegistry& r) {
  r.type<Level41>("Level41").field("levelNumber", &Level41::levelNumber);
  r.type<Level41_L>("Level41_L")
      .field("q", &Level41_L::q)
      .field("over", &Level41_L::over)
      .field("winDelay", &Level41_L::winDelay);
}
