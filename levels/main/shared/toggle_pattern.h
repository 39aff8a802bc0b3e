#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class ButtonExtended;

namespace engine {
class Component;
}

// Keys that toggle on and off until they show an exact pattern (a vault's
// keys, a wall of switches, a grid of tiles). The level keeps its states
// and its answer; a wrong pattern simply waits for further presses.
struct TogglePattern {
  // states gets one entry per key (those it had keep their value, new ones
  // are off). The press of keys[i] (owned by owner) flips states[i], calls
  // toggled(i, on now) for the key's look and sound, and then matched()
  // when the states show the answer. states and answer belong to owner.
  static void Wire(const engine::Component& owner, const std::vector<ButtonExtended*>& keys,
                   std::vector<bool>& states, const std::vector<bool>& answer,
                   std::function<void(std::size_t key, bool on)> toggled, std::function<void()> matched);
  // Every entry of answer equals the state of its key; states too short
  // for the answer never match.
  static bool Matches(const std::vector<bool>& states, const std::vector<bool>& answer);
  // The answer written as 0s and 1s ("0010"), for a constructor.
  static std::vector<bool> FromBits(const char* bits);
  // No key reacts any more.
  static void Freeze(const std::vector<ButtonExtended*>& keys);
};
