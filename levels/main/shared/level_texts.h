#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Label;
}  // namespace engine

// The level's own number and its texts, for the levels whose puzzle shows
// them: the number is the index the level's title shows (currentLevel of
// the game manager), the texts are keyed by the level's scene name.
struct LevelTexts {
  // currentLevel (0, logged, without a game manager), and in plain decimal
  // digits.
  static int Level();
  static std::string Number();
  // The text under prefix followed by the scene name ("custom1_Emily141");
  // nullopt, logged, when the texts have no such key.
  static std::optional<std::string> Text(std::string_view prefix);
  // That text set into label with the language's font and shaping; a
  // missing key leaves the label as it is.
  static void Set(engine::Label& label, std::string_view prefix);
  // The text on owner's own object, which owner writes what into; nullptr,
  // logged, without one.
  static engine::Label* OwnText(const engine::Component& owner, std::string_view what);
};
