/*
 * Looks up a level's texts under a key made of a prefix and the game manager's currentLevelLocal.
 * Text does the lookup and logs a failure; Set builds on it and touches the label only when a text
 * was found.
 */
#include "levels/main/shared/level_texts.h"

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"

int LevelTexts::Level() {
  if (GameManager* gm = GameManager::instance()) return gm->currentLevel();
  engine::logError("no game manager: the level's number is unknown");
  return 0;
}

std::string LevelTexts::Number() { return std::to_string(Level()); }

std::optional<std::string> LevelTexts::Text(std::string_view prefix) {
  GameManager* gm = GameManager::instance();
  if (!gm) {
    engine::logError("no game manager: the level's '{}' text is unknown", prefix);
    return std::nullopt;
  }
  // The prefix is joined as it stands, so it must bring its own separator: "question_" does, while
  // "question" would look for a different key.
  std::string key = std::string(prefix) + gm->currentLevelLocal();
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  if (it == texts.end()) {
    engine::logError("no text under '{}'", key);
    return std::nullopt;
  }
  return it->second;
}

void LevelTexts::Set(engine::Label& label, std::string_view prefix) {
  if (auto text = Text(prefix)) Strings::SetText(label, *text);
}

engine::Label* LevelTexts::OwnText(const engine::Component& owner, std::string_view what) {
  auto* text = owner.getComponent<engine::Label>();
  if (!text) engine::logError("{}: no text on {} for {}", owner.name(), owner.gameObject().name(), what);
  return text;
}
