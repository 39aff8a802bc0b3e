/*
 * Ties the story and advert enums to text with lookups usable at compile time. Story values double
 * as indices into kStoryNames, so the enum, the array and kStoryCount have to change together.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The stories; their names form scene names and preference keys.
enum class Story : int {
  Tom = 0,
  Emily = 1,
  Joe = 2,
  Family = 3,
  Agent = 4,
  Betty = 5,
  Prison = 6,
  Fitness = 7,
  SmithJoe = 8,
  SmithJoe2 = 9,
  CaptainMary = 10,
};

inline constexpr int kStoryCount = 11;

// Position is meaning here: entry 8 must be the name of the story with value 8, since both lookups
// convert by index.
inline constexpr std::array<std::string_view, kStoryCount> kStoryNames = {
    "Tom", "Emily", "Joe", "Family", "Agent", "Betty", "Prison", "Fitness", "SmithJoe", "SmithJoe2", "CaptainMary"};

constexpr std::string_view storyName(Story s) {
  auto i = static_cast<int>(s);
  // A value cast from outside the range, such as 11, gives an empty view instead of reading past
  // the array.
  return i >= 0 && i < kStoryCount ? kStoryNames[static_cast<size_t>(i)] : std::string_view{};
}

// Exact, case-sensitive name match.
constexpr std::optional<Story> parseStory(std::string_view name) {
  for (int i = 0; i < kStoryCount; ++i)
    if (kStoryNames[static_cast<size_t>(i)] == name) return static_cast<Story>(i);
  return std::nullopt;
}

// Why a rewarded advert was asked for; decides its reward.
enum class RewardedType : int { normal = 0, bonus = 1, notif = 2, daily = 3, wheel = 4 };

constexpr std::string_view rewardedTypeName(RewardedType t) {
  switch (t) {
    case RewardedType::normal: return "normal";
    case RewardedType::bonus: return "bonus";
    case RewardedType::notif: return "notif";
    case RewardedType::daily: return "daily";
    case RewardedType::wheel: return "wheel";
  }
  // Reached only by a value that matches no enumerator.
  return {};
}
