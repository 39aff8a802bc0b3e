/*
 * Shows one promoted game at a time from the lists of the run's controller. Enabling the view
 * takes an index from the controller and starts a routine that fills in the name, prepares the
 * video and plays it; disabling stops that routine. The index stays in showIndex, so the button
 * later opens the page of the game on show.
 */
#include "menus/services/cross_promo/cross_promo_script.h"

#include <exception>

#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/platform/url_opener.h"
#include "engine/services/services.h"
#include "menus/menu_support.h"
#include "menus/services/cross_promo/cross_promo_controller.h"

namespace {

constexpr float kPreparedCheckSeconds = 0.1f;

}  // namespace

void CrossPromoScript::OnEnable() {
  // Hidden first, so the early return below leaves no frame from an earlier showing.
  if (engine::GameObject* frame = bg.get()) frame->setActive(false);
  CrossPromoController* controller = CrossPromoController::instance();
  if (!controller || !controller->Names()) return;
  showIndex = controller->GetShowIndex();
  playing_ = context().scheduler().start(this, Play());
}

// Without this a routine still waiting for its video would go on and play it in a hidden view.
void CrossPromoScript::OnDisable() { playing_.stop(); }

engine::Routine CrossPromoScript::Play() {
  CrossPromoController* controller = CrossPromoController::instance();
  if (!controller || !controller->VideoClipLocalURL()) co_return;
  const auto& local = *controller->VideoClipLocalURL();
  if (showIndex < 0 || showIndex >= static_cast<int>(local.size())) co_return;

  // The frame and the name appear before the video is ready, so the player sees them while it
  // prepares.
  if (engine::GameObject* frame = bg.get()) frame->setActive(true);
  if (engine::Label* name = nameText.get()) {
    // The name comes from a download: shown as it is, never as markup.
    name->setRichText(false);
    Strings::SetText(*name, (*controller->Names())[static_cast<std::size_t>(showIndex)]);
  }
  SetButtonPlayText();

  engine::VideoPlayer* player = videoPlayer.get();
  if (!player) co_return;
  player->setUrl(local[static_cast<std::size_t>(showIndex)]);
  player->Prepare();
  while (!player->isPrepared()) {
    co_await engine::WaitSeconds{kPreparedCheckSeconds};
    // The player may be destroyed during the wait, so the handle is read again each time round.
    player = videoPlayer.get();
    if (!player) co_return;
  }
  // The texture is asked for only once the video is prepared. The show event comes last, so a
  // video that never started is not counted.
  if (engine::RawImage* surface = rawImage.get()) surface->setPixels(player->texture());
  player->Play();
  if (logAnalyticsEvents) logEvent(analyticsShowEventName);
}

void CrossPromoScript::SetButtonPlayText() {
  menu_support::setLocalisedText(buttonPlayText.get(), "crosspromo_play", "cross-promotion");
  menu_support::setLocalisedText(titleText.get(), "crosspromo_title", "cross-promotion");
}

void CrossPromoScript::ButtonDownload() {
  CrossPromoController* controller = CrossPromoController::instance();
  if (controller && controller->AndroidAppBundleID()) {
    const auto& ids = *controller->AndroidAppBundleID();
    // A game without a store page has an empty id: nothing opens, but the click is still logged.
    if (showIndex >= 0 && showIndex < static_cast<int>(ids.size()) && !ids[static_cast<std::size_t>(showIndex)].empty())
      engine::urlOpener().openUrl(kStorePage + ids[static_cast<std::size_t>(showIndex)]);
  }
  if (logAnalyticsEvents) logEvent(analyticsClickEventName);
}

// Analytics may be absent or throw; neither may end the Play routine or the button's handler.
void CrossPromoScript::logEvent(const std::string& name) {
  try {
    if (auto& analytics = engine::services().analytics) analytics->logEvent(name);
  } catch (const std::exception& e) {
    engine::logWarning("cross-promotion: the analytics event \"{}\" failed: {}", name, e.what());
  } catch (...) {
    engine::logWarning("cross-promotion: the analytics event \"{}\" failed", name);
  }
}
