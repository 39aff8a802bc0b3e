/*
 * Runs a counting question with teeth that can be knocked out. Plus and minus change the count
 * through setCurrentCount, and submit compares it with correctValue. Pressing a tooth starts its
 * fall and removal, which leave the count untouched, so the answer does not depend on how many
 * teeth have fallen.
 */
#include "levels/main/2xx/level227.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/count_field.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level227::setCurrentCount(int value) { CountField::Set(_currentCount, inputField, value); }

void Level227::Start() {
  for (ButtonExtended* tooth : SceneRefs::NeedAll(teeth, *this, "teeth"))
    if (tooth) tooth->onPress().addListener([this, tooth] { TeethAction(tooth->transform()); }, this);
  if (ButtonExtended* b = SceneRefs::Need(plus, *this, "plus"))
    b->onPress().addListener([this] { PlayButtonClick(); setCurrentCount(currentCount() + 1); }, this);
  if (ButtonExtended* b = SceneRefs::Need(minus, *this, "minus"))
    b->onPress().addListener([this] { PlayButtonClick(); setCurrentCount(currentCount() - 1); }, this);
  if (ButtonExtended* b = SceneRefs::Need(submit, *this, "submit"))
    b->onPress().addListener([this, b] { Submitted(*b); }, this);
}

// A wrong answer leaves the button usable for another try; a right one disables it, so the delayed
// win is started once.
void Level227::Submitted(ButtonExtended& button) {
  PlayButtonClick();
  engine::Label* field = SceneRefs::Need(inputField, *this, "inputField");
  if (!field) return;
  if (currentCount() != correctValue) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), field->gameObject(), gameObject());
    return;
  }
  button.interactable = false;
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    // Looked up again, as the label may have gone during the delay.
    if (engine::Label* at = inputField.get())
      LevelEffects::Win(LevelEffects::correctPrefab(), at->gameObject(), gameObject());
  });
}

void Level227::TeethAction(engine::Transform& tooth) {
  // Pressed again while falling, it falls afresh from where it is.
  engine::GameObject* g = &tooth.gameObject();
  // The move and the fade both carry g as id, so this one kill stops them together. Without it,
  // two moves would pull at the same y.
  engine::tween::TweenSystem::of(context()).kill(g);
  engine::tween::moveY(tooth, tooth.position().y - kFallBy, kFallSeconds).setEase(engine::tween::Ease::InCubic).setId(g);
  if (auto* image = g->getComponent<engine::Image>())
    engine::tween::fade(*image, 0, kFallSeconds).setEase(engine::tween::Ease::InCubic).setId(g);
  // Each press starts its own removal timer. The first to fire destroys the tooth; a later one
  // finds the handle null and does nothing.
  engine::Handle<engine::GameObject> gone(g);
  ExtensionMethods::WaitAndDo(this, kGoneAfter, [gone] {
    if (engine::GameObject* out = gone.get()) out->context().destroy(*out);
  });
  PlayLevelClip(*this, teethFallSound);
}

void register_level227(engine::TypeRegistry& r) {
  r.type<Level227>("Level227")
      .field("teethFallSound", &Level227::teethFallSound)
      .field("correctValue", &Level227::correctValue)
      .field("plus", &Level227::plus)
      .field("minus", &Level227::minus)
      .field("submit", &Level227::submit)
      .field("inputField", &Level227::inputField)
      .field("teeth", &Level227::teeth)
      .field("_currentCount", &Level227::_currentCount);
}
