#include "levels/main/shared/mechanisms.h"

#include <string>

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/text/label.h"

bool LevelMechanisms::OrientationOnce(bool& flag, int target) {
  if (flag || GameManager::orientation() != target) return false;
  flag = true;
  return true;
}

bool LevelMechanisms::AppendDigit(engine::Label& field, int digit, std::size_t maxBefore) {
  const std::string& text = field.text();
  if (text.size() > maxBefore) return false;
  Strings::SetText(field, text + std::to_string(digit));
  return true;
}

void LevelMechanisms::Count(int& count, int step, engine::Label& field) {
  if (count + step < 0) return;
  count += step;
  Strings::SetText(field, std::to_string(count));
}
