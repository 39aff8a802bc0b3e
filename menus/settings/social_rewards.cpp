/*
 * Opens the social pages and the share sheet, and pays for them on a later return to the app. The
 * caller owns the click flags and leftApp and passes them by reference; opening a page sets its
 * click flag, and payFirst clears it. The claim keys in the preferences outlast both and decide
 * whether coins are still due.
 */
#include "menus/settings/social_rewards.h"

#include <fmt/format.h>

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"

namespace social_rewards {

void openShareSheet() {
  const auto& texts = Strings::cur();
  auto it = texts.find("settings_share_text");
  std::string pattern = it == texts.end() ? std::string() : it->second;
  std::string link = gameSettings().shareLink;
  std::string text;
  try {
    text = fmt::format(fmt::runtime(pattern), link);
  } catch (const fmt::format_error& e) {
    // A broken translation still shares the link.
    engine::logError("share: text \"{}\" does not format: {}", pattern, e.what());
    text = pattern + " " + link;
  }
  engine::urlOpener().share(text, "Tanglewit");
}

void openPage(engine::Component& owner, bool& leftApp, const std::string& appLink, const std::string& webUrl) {
  // Cleared before the link opens, since an earlier pause may have left it true and the web
  // address would then be skipped.
  leftApp = false;
  engine::urlOpener().openUrl(appLink);
  // A pointer, because the callback needs the value one second from now and not the present one.
  // The flag therefore has to live as long as the wait.
  bool* left = &leftApp;
  ExtensionMethods::WaitAndDo(&owner, 1, [left, webUrl] {
    if (!*left) engine::urlOpener().openUrl(webUrl);
  });
}

void openSocialPage(engine::Component& owner, bool& leftApp, bool& faceClicked) {
  faceClicked = true;
  const GameSettings& s = gameSettings();
  openPage(owner, leftApp, s.socialPageAppLink, s.socialPageWebUrl);
}

void openPhotoProfile(engine::Component& owner, bool& leftApp, bool& instaClicked) {
  instaClicked = true;
  const GameSettings& s = gameSettings();
  openPage(owner, leftApp, s.photoProfileAppLink, s.photoProfileWebUrl);
}

void payFirst(std::initializer_list<Reward> rewards) {
  for (const Reward& r : rewards) {
    if (!r.clicked) continue;
    GameManager* gm = GameManager::instance();
    if (!gm) {
      engine::logWarning("no game manager to pay the {} reward to; it waits", r.key);
      // Returns with the flag still set, so the next call tries this reward again.
      return;
    }
    r.clicked = false;
    auto& prefs = engine::preferences();
    // A reward claimed earlier also ends the pass: its flag is used up, and a later reward whose
    // flag is set waits for the next return.
    if (prefs.hasKey(r.key)) return;
    // The coins and the claim land together: a kill between them never pays twice.
    auto batch = prefs.batch();
    gm->coins(gm->coins() + r.coins);
    prefs.setInt(r.key, 1);
    if (!batch.commit()) engine::logError("the {} reward could not be stored", r.key);
    if (r.badge) r.badge->setActive(false);
    return;
  }
}

void hideClaimedBadge(const char* key, engine::Handle<engine::GameObject>& badge) {
  if (badge && engine::preferences().hasKey(key)) badge->setActive(false);
}

}  // namespace social_rewards
