/*
 * Flips one stored state per key press and compares the whole set with the answer after each flip.
 * The listeners work directly on the level's two vectors, so both must stay alive and in place as
 * long as the keys can be pressed.
 */
#include "levels/main/shared/toggle_pattern.h"

#include <memory>
#include <utility>

#include "core/components/button_extended.h"

void TogglePattern::Wire(const engine::Component& owner, const std::vector<ButtonExtended*>& keys,
                         std::vector<bool>& states, const std::vector<bool>& answer,
                         std::function<void(std::size_t key, bool on)> toggled, std::function<void()> matched) {
  states.resize(keys.size(), false);
  // One copy of each callback is shared by the listeners of all keys, so state inside a callback
  // is common to them.
  auto onToggled = std::make_shared<std::function<void(std::size_t, bool)>>(std::move(toggled));
  auto onMatched = std::make_shared<std::function<void()>>(std::move(matched));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i]) continue;
    keys[i]->onPress().addListener(
        [i, s = &states, a = &answer, onToggled, onMatched] {
          (*s)[i] = !(*s)[i];
          if (*onToggled) (*onToggled)(i, (*s)[i]);
          if (Matches(*s, *a) && *onMatched) (*onMatched)();
        },
        &owner);
  }
}

bool TogglePattern::Matches(const std::vector<bool>& states, const std::vector<bool>& answer) {
  // States past the answer's end are ignored: 0,1,1 matches the answer 0,1.
  if (states.size() < answer.size()) return false;
  for (std::size_t i = 0; i < answer.size(); ++i)
    if (states[i] != answer[i]) return false;
  return true;
}

std::vector<bool> TogglePattern::FromBits(const char* bits) {
  std::vector<bool> out;
  // Other characters are skipped, so "00 10" gives the same four entries as "0010"; bits must not
  // be null.
  for (const char* c = bits; *c; ++c)
    if (*c == '0' || *c == '1') out.push_back(*c == '1');
  return out;
}

void TogglePattern::Freeze(const std::vector<ButtonExtended*>& keys) {
  for (ButtonExtended* k : keys)
    if (k) k->interactable = false;
}
