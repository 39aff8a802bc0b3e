/*
 * Shows a sum with a gap, and fills it when the level's number is dragged in. Level49_Equation
 * writes the open sum and Level49_50 the filled one, both from LevelTexts::Level(), so the two
 * texts agree. The first contact also hides the number's own label and brings the win after
 * winDelay.
 */
#include "levels/main/0xx/level49_50.h"

#include <fmt/format.h>

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/level_texts.h"

// For n = 49 this gives "1000  +  50  =  5950": the missing digits belong directly before the
// first 50.
std::string Level49_50::OpenSum(int n) { return fmt::format("1000  +  50  =  {0}50", n + 10); }
// The arguments are picked by position, {1} being n and {0} being n + 10. For n = 49 it reads 1000
// + 4950 = 5950, which holds for other levels too, since adding 1000 raises the hundreds by 10.
std::string Level49_50::FilledSum(int n) { return fmt::format("1000  +  {1}50  =  {0}50", n + 10, n); }

void Level49_50::Start() {
  auto* text = LevelTexts::OwnText(*this, "the level's number");
  if (!text) return;
  text->setText(LevelTexts::Number());
  // Other languages keep the font the label has in the scene.
  if (Strings::curLang() != Language::RU) return;
  const auto& fonts = Strings::fontsBold();
  if (auto it = fonts.find(Language::RU); it != fonts.end()) {
    text->setFont(it->second);
  } else {
    engine::logError("{}: no bold Russian font for the level's number", name());
  }
}

void Level49_50::OnTriggerEnter2D(engine::Collider2D&) {
  if (over) return;
  // Raised first, so further contacts during winDelay neither replay the clip nor queue another
  // win.
  over = true;
  PlayLevelClip(*this, sound);
  if (auto* sum = SceneRefs::Need(q, *this, "q")) sum->setText(FilledSum(LevelTexts::Level()));
  if (auto* text = getComponent<engine::Label>()) text->setEnabled(false);
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (engine::GameObject* parent = gameObject().parent())
      LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
  });
}

void Level49_Equation::Start() {
  if (auto* text = LevelTexts::OwnText(*this, "the sum")) text->setText(Level49_50::OpenSum(LevelTexts::Level()));
}

void register_level49_50(engine::TypeRegistry& r) {
  r.type<Level49_50>("Level49_50")
      .field("sound", &Level49_50::sound)
      .field("q", &Level49_50::q)
      .field("over", &Level49_50::over)
      .field("winDelay", &Level49_50::winDelay);
  r.type<Level49_Equation>("Level49_Equation");
}
