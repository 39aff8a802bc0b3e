/*
 * Connects the settings buttons to the audio manager, the stored preferences, the url opener and
 * the game manager. Awake wires the switches through one wrapper, and showSwitches redraws them
 * from the stored state, so the sprites hold no state of their own. The social and share methods
 * only set a click flag and leave the app; the coins come later, when OnApplicationPause(false)
 * hands the flags to payFirst. leftApp ties the two ends together: openPage clears it, the pause
 * handler sets it, and a delayed check in openPage reads it.
 */
#include "menus/settings/settings_panel.h"

#include <fmt/format.h>

#include "core/audio_manager/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/device_info.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"
#include "engine/ui/image.h"
#include "menus/menu_support.h"
#include "menus/services/notification_controller.h"
#include "menus/settings/social_rewards.h"

namespace {

using menu_support::playSound;

// A missing key gives an empty string, so a caller that formats or shows the result needs no test
// of its own.
std::string text(std::string_view key) {
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

void setSprite(const engine::Handle<engine::Button>& b, const std::string& sprite) {
  if (!b) return;
  if (auto* image = b->gameObject().getComponent<engine::Image>()) image->setSprite(sprite);
}

// {0}, {1}, {2} of a translated text; a text whose braces do not format is
// logged and used as it stands.
template <class... A>
std::string formatText(const std::string& pattern, const A&... args) {
  try {
    return fmt::format(fmt::runtime(pattern), args...);
  } catch (const fmt::format_error& e) {
    engine::logError("settings: text \"{}\" does not format: {}", pattern, e.what());
    return pattern;
  }
}

// The percent sign is in neither this set nor the reserved one, so it is encoded too: text that
// already holds "%20" comes out with "%2520".
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
bool isReserved(unsigned char c) {
  constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=";
  return reserved.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string percent(unsigned char c) { return fmt::format("%{:02X}", c); }

}  // namespace

bool SettingsPanel::IsNotificationsOn() { return engine::preferences().getInt(kNotificationsOnKey, 1) == 1; }

std::string SettingsPanel::hyperURL() { return gameSettings().shareLink; }

// Works byte by byte, which encodes UTF-8 without decoding it: a space becomes "%20", and the two
// bytes C3 A9 of an accented e become "%C3%A9". The cast to unsigned char matters where char is
// signed, since the range tests and the hex output need values from 0 to 255.
std::string SettingsPanel::MyEscapeURL(std::string_view url) {
  std::string out;
  out.reserve(url.size());
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c) || isReserved(c))
      out += ch;
    else
      out += percent(c);
  }
  return out;
}

std::string SettingsPanel::FeedbackMailUrl() {
  std::string subject = MyEscapeURL("FEEDBACK/SUGGESTION for TANGLEWIT 2");
  const engine::DeviceInfo& d = engine::deviceInfo();
  // The translated text receives the device model as {0}, the system name and version as {1} and
  // the app version as {2}; a translation may use them in another order.
  std::string body = MyEscapeURL(formatText(text("settings_email_text"), d.model, d.osName + " " + d.osVersion,
                                            engine::settings().appVersion));
  // Left as they are, "&" would start another parameter and "#" the
  // fragment, and the mail would lose the rest of its body.
  std::string safe;
  // This second pass touches just the two characters, so the percent signs written by MyEscapeURL
  // are not escaped again.
  for (char ch : body) safe += ch == '&' || ch == '#' ? percent(static_cast<unsigned char>(ch)) : std::string(1, ch);
  return "mailto:" + gameSettings().feedbackEmail + "?subject=" + subject + "&body=" + safe;
}

void SettingsPanel::Awake() {
  // The button shows in those languages whose texts contain this key.
  if (otherGamesButton) otherGamesButton->setActive(Strings::cur().contains("settings_try_our_other_games"));
  showSwitches();

  // The redraw has to follow the action: showSwitches reads the state back, and run earlier it
  // would draw the pair as it was before the click. A handle left empty is skipped, so a screen
  // may lack some of the switches.
  auto onClick = [this](const engine::Handle<engine::Button>& b, auto action) {
    if (!b) return;
    b->onClick().addListener(
        [this, action] {
          playSound(SoundType::buttonClick);
          action();
          showSwitches();
        },
        this);
  };
  onClick(soundOnButton, [] {
    if (AudioManager* a = AudioManager::instance()) a->SetSoundOn(true);
  });
  onClick(soundOffButton, [] {
    if (AudioManager* a = AudioManager::instance()) a->SetSoundOn(false);
  });
  onClick(musicOnButton, [] {
    if (AudioManager* a = AudioManager::instance()) a->SetMusicOn(true);
  });
  onClick(musicOffButton, [] {
    if (AudioManager* a = AudioManager::instance()) a->SetMusicOn(false);
  });
  onClick(notificationOnButton, [] {
    // Must be exactly 1, because IsNotificationsOn compares with 1 and takes other numbers as off.
    engine::preferences().setInt(kNotificationsOnKey, 1);
    NotificationController::SetNotification();
    if (GameManager* gm = GameManager::instance()) gm->PushSubscribe();
  });
  onClick(notificationOffButton, [] {
    engine::preferences().setInt(kNotificationsOnKey, 0);
    NotificationController::CancelAllNotifications();
    if (GameManager* gm = GameManager::instance()) gm->PushUnsubscribe();
  });

  // These are the keys payFirst checks before paying, so a badge hidden here belongs to a reward
  // that will not be paid again.
  social_rewards::hideClaimedBadge(social_rewards::kFacebookClaimed, facebookBonusIcon);
  social_rewards::hideClaimedBadge(social_rewards::kInstagramClaimed, instagramkBonusIcon);
  social_rewards::hideClaimedBadge(social_rewards::kShareClaimed, shareBonusIcon);

  if (languageValueTextField) Strings::SetText(*languageValueTextField, text("settings_english"));
  if (privacyPolicyButton)
    privacyPolicyButton->onClick().addListener([] { engine::urlOpener().openUrl(gameSettings().privacyPolicyUrl); },
                                               this);
  if (termsOfUseButton)
    termsOfUseButton->onClick().addListener([] { engine::urlOpener().openUrl(gameSettings().termsOfUseUrl); },
                                            this);
}

void SettingsPanel::showSwitches() {
  // One button of a pair has its enabled sprite and the other its disabled one: with isOn true,
  // the on button gets onButtonEnabledSprite and the off button offButtonDisabledSprite.
  auto show = [this](const engine::Handle<engine::Button>& on, const engine::Handle<engine::Button>& off, bool isOn) {
    setSprite(on, isOn ? onButtonEnabledSprite : onButtonDisabledSprite);
    setSprite(off, isOn ? offButtonDisabledSprite : offButtonEnabledSprite);
  };
  // Without an audio manager both audio pairs are drawn as on.
  AudioManager* a = AudioManager::instance();
  show(soundOnButton, soundOffButton, a ? a->SoundOn() : true);
  show(musicOnButton, musicOffButton, a ? a->MusicOn() : true);
  show(notificationOnButton, notificationOffButton, IsNotificationsOn());
}

void SettingsPanel::OpenFacebook() { social_rewards::openSocialPage(*this, leftApp, faceClicked); }

void SettingsPanel::OpenInstagram() { social_rewards::openPhotoProfile(*this, leftApp, instaClicked); }

void SettingsPanel::Share() {
  menu_support::logEvent("c_share_settings");
  // Set before the sheet opens, so that a pause and return caused by the sheet already find the
  // flag.
  shareClicked = true;
  leftApp = false;
  social_rewards::openShareSheet();
}

void SettingsPanel::SendEmail() {
  playSound(SoundType::buttonClick);
  engine::urlOpener().openUrl(FeedbackMailUrl());
}

void SettingsPanel::Close() {
  playSound(SoundType::buttonClick);
  // Leaving the settings means opening the level the manager holds as current.
  if (GameManager* gm = GameManager::instance()) gm->OpenLevel(gm->currentLevel());
}

void SettingsPanel::OpenOtherGames() {
  playSound(SoundType::buttonClick);
  GameManager::LoadSceneAsync("OtherGames");
}

void SettingsPanel::OpenShop() {
  playSound(SoundType::buttonClick);
  GameManager::LoadSceneAsync("Shop");
}

void SettingsPanel::OnApplicationPause(bool pause) {
  // Set on the way out and on the way back, so the check waiting in openPage finds it true
  // whichever call comes first.
  leftApp = true;
  if (pause) return;
  using namespace social_rewards;
  // The order is the order of payment, one reward per return. With faceClicked and shareClicked
  // both set and neither claimed, this return pays 50 coins and the next one 25.
  payFirst({{faceClicked, kPageCoins, kFacebookClaimed, facebookBonusIcon},
            {instaClicked, kPageCoins, kInstagramClaimed, instagramkBonusIcon},
            {shareClicked, kShareCoins, kShareClaimed, shareBonusIcon}});
}
