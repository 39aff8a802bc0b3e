/*
 * Registers the settings screens' components, so that their fields and methods can be reached by
 * string name. It only describes the types and creates no component.
 */
#include "menus/settings/register_settings_types.h"

#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "menus/settings/other_games_panel.h"
#include "menus/settings/select_language_panel.h"
#include "menus/settings/settings_panel.h"

// Each string has to be kept in step with whatever refers to it by name, as the compiler checks
// the member pointer but not the text beside it.
void registerSettingsTypes(engine::TypeRegistry& r) {
  // Sound, music and notifications each have an on and an off button, and the four sprites cover
  // both buttons in enabled and disabled form.
  r.type<SettingsPanel>("SettingsPanel")
      .field("otherGamesButton", &SettingsPanel::otherGamesButton)
      .field("soundOnButton", &SettingsPanel::soundOnButton)
      .field("soundOffButton", &SettingsPanel::soundOffButton)
      .field("musicOnButton", &SettingsPanel::musicOnButton)
      .field("musicOffButton", &SettingsPanel::musicOffButton)
      .field("notificationOnButton", &SettingsPanel::notificationOnButton)
      .field("notificationOffButton", &SettingsPanel::notificationOffButton)
      .field("facebookBonusIcon", &SettingsPanel::facebookBonusIcon)
      .field("instagramkBonusIcon", &SettingsPanel::instagramkBonusIcon)
      .field("shareBonusIcon", &SettingsPanel::shareBonusIcon)
      .field("languageValueTextField", &SettingsPanel::languageValueTextField)
      .field("privacyPolicyButton", &SettingsPanel::privacyPolicyButton)
      .field("termsOfUseButton", &SettingsPanel::termsOfUseButton)
      .field("onButtonEnabledSprite", &SettingsPanel::onButtonEnabledSprite)
      .field("onButtonDisabledSprite", &SettingsPanel::onButtonDisabledSprite)
      .field("offButtonEnabledSprite", &SettingsPanel::offButtonEnabledSprite)
      .field("offButtonDisabledSprite", &SettingsPanel::offButtonDisabledSprite)
      .method("OpenFacebook", &SettingsPanel::OpenFacebook)
      .method("OpenInstagram", &SettingsPanel::OpenInstagram)
      .method("Share", &SettingsPanel::Share)
      .method("Close", &SettingsPanel::Close)
      .method("SendEmail", &SettingsPanel::SendEmail)
      .method("OpenOtherGames", &SettingsPanel::OpenOtherGames)
      .method("OpenShop", &SettingsPanel::OpenShop);
  // Close is registered through a lambda, which fixes the named call to Close() without arguments.
  r.type<SelectLanguagePanel>("SelectLanguagePanel")
      .field("bg", &SelectLanguagePanel::bg)
      .field("popUp", &SelectLanguagePanel::popUp)
      .field("buttons", &SelectLanguagePanel::buttons)
      .method("Open", &SelectLanguagePanel::Open)
      .method("Close", [](SelectLanguagePanel& p) { p.Close(); });
  // OpenLink takes a string, so the caller by name has to supply the link; GoBack needs nothing.
  r.type<OtherGamesPanel>("OtherGamesPanel")
      .field("btImage", &OtherGamesPanel::btImage)
      .field("btSpriteIOS", &OtherGamesPanel::btSpriteIOS)
      .field("englishPromo", &OtherGamesPanel::englishPromo)
      .field("turkishPromo", &OtherGamesPanel::turkishPromo)
      .method("OpenLink", &OtherGamesPanel::OpenLink)
      .method("GoBack", &OtherGamesPanel::GoBack);
  // Registered by name alone: its label is looked up on its own object, and clicks arrive through
  // the pointer handler interface, not through a named method.
  r.type<OpenHyperlinks>("OpenHyperlinks");
}
