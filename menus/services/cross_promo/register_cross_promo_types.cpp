/*
 * Makes the two cross-promotion components known to the type registry under fixed names.
 */
#include "menus/services/cross_promo/register_cross_promo_types.h"

#include "engine/reflect/type_registry.h"
#include "menus/services/cross_promo/cross_promo_controller.h"
#include "menus/services/cross_promo/cross_promo_script.h"

// The strings are the names by which scene data and button bindings find the members, so a member
// renamed in C++ must keep its string here. The playing index and the server addresses are left
// out, since the controller and the settings supply them at run time.
void registerCrossPromoTypes(engine::TypeRegistry& r) {
  r.type<CrossPromoController>("CrossPromoController").field("remoteGameFilename", &CrossPromoController::remoteGameFilename);
  r.type<CrossPromoScript>("CrossPromoScript")
      .field("bg", &CrossPromoScript::bg)
      .field("rawImage", &CrossPromoScript::rawImage)
      .field("videoPlayer", &CrossPromoScript::videoPlayer)
      .field("titleText", &CrossPromoScript::titleText)
      .field("nameText", &CrossPromoScript::nameText)
      .field("buttonPlayText", &CrossPromoScript::buttonPlayText)
      .field("logAnalyticsEvents", &CrossPromoScript::logAnalyticsEvents)
      .field("analyticsShowEventName", &CrossPromoScript::analyticsShowEventName)
      .field("analyticsClickEventName", &CrossPromoScript::analyticsClickEventName)
      .method("ButtonDownload", &CrossPromoScript::ButtonDownload)
      .method("SetButtonPlayText", &CrossPromoScript::SetButtonPlayText);
}
