#pragma once

#include <initializer_list>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

// The one-time rewards for opening the social pages and the share sheet,
// shared by the settings and shop screens: paid on the first return to the
// app after the page or sheet was opened, once per installation.
namespace social_rewards {

inline constexpr const char* kFacebookClaimed = "facebookClaimed";
inline constexpr const char* kInstagramClaimed = "instagramClaimed";
inline constexpr const char* kShareClaimed = "shareClaimed";
inline constexpr int kPageCoins = 50;
inline constexpr int kShareCoins = 25;

struct Reward {
  bool& clicked;
  int coins;
  const char* key;
  engine::Handle<engine::GameObject>& badge;
};

// Opens the app link; when after 1 s the game has not gone to the background
// (no app took the link), the web address instead. leftApp is the owner's
// flag that its pause handler sets.
void openPage(engine::Component& owner, bool& leftApp, const std::string& appLink, const std::string& webUrl);
// The social-network page and the photo-sharing profile of the settings, with
// their reward flag set.
void openSocialPage(engine::Component& owner, bool& leftApp, bool& faceClicked);
void openPhotoProfile(engine::Component& owner, bool& leftApp, bool& instaClicked);
// The share sheet with the translated share text holding the share link
// (a setting) and the game's title.
void openShareSheet();
// On a return to the app: the first reward whose flag is set is cleared and,
// unless its key exists, paid, stored and its badge hidden.
void payFirst(std::initializer_list<Reward> rewards);
// Hides the badge of a reward already given.
void hideClaimedBadge(const char* key, engine::Handle<engine::GameObject>& badge);

}  // namespace social_rewards
