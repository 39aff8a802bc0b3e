/*
 * Stores a counter's value and shows it; zero is accepted, and a missing label does not prevent
 * storing.
 */
#include "levels/main/shared/count_field.h"

#include <string>

#include "core/localization/strings.h"
#include "engine/text/label.h"

void CountField::Set(int& count, const engine::Handle<engine::Label>& field, int value) {
  if (value < 0) return;
  count = value;
  if (engine::Label* label = field.get()) Strings::SetPlainText(*label, std::to_string(value));
}
