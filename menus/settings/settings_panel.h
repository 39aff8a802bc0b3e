#pragma once

#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

// The settings screen: the sound, music and notification switches, the
// language, the privacy and terms pages, feedback by mail, sharing and the
// social pages (each paying once), and the way to the other games.
class SettingsPanel : public engine::Component {
 public:
  // The notifications switch: on when it holds 1 (default 1).
  static constexpr const char* kNotificationsOnKey = "notifications_on";
  static bool IsNotificationsOn();

  engine::Handle<engine::GameObject> otherGamesButton;
  engine::Handle<engine::Button> soundOnButton;
  engine::Handle<engine::Button> soundOffButton;
  engine::Handle<engine::Button> musicOnButton;
  engine::Handle<engine::Button> musicOffButton;
  engine::Handle<engine::Button> notificationOnButton;
  engine::Handle<engine::Button> notificationOffButton;
  engine::Handle<engine::GameObject> facebookBonusIcon;
  engine::Handle<engine::GameObject> instagramkBonusIcon;
  engine::Handle<engine::GameObject> shareBonusIcon;
  engine::Handle<engine::Label> languageValueTextField;
  engine::Handle<engine::Button> privacyPolicyButton;
  engine::Handle<engine::Button> termsOfUseButton;
  // Sprite names of the switch buttons.
  std::string onButtonEnabledSprite;
  std::string onButtonDisabledSprite;
  std::string offButtonEnabledSprite;
  std::string offButtonDisabledSprite;
  bool faceClicked = false;
  bool instaClicked = false;
  bool shareClicked = false;
  bool leftApp = false;

  // The share link (the game's short store link, a setting).
  static std::string hyperURL();

  void Awake() override;
  void OnApplicationPause(bool pause) override;

  void OpenFacebook();
  void OpenInstagram();
  void Share();
  void Close();
  void SendEmail();
  void OpenOtherGames();
  // The shop screen ("Shop").
  void OpenShop();

  // url escaped as a URI string: every character outside the reserved and
  // unreserved sets percent-encoded as UTF-8 bytes; reserved ones ("&",
  // "#", "?") stay.
  static std::string MyEscapeURL(std::string_view url);
  // The mail's subject and body; the body's own "&" and "#" are encoded too,
  // so a translated text or a device name holding one keeps the whole body.
  static std::string FeedbackMailUrl();

 private:
  void showSwitches();
};
