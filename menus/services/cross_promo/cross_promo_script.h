#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/text/label.h"
#include "engine/time/scheduler.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"

// The promotion view: each time it is shown it takes the next game of the
// controller, plays its video with its name, and opens its store page when
// the player presses play. Without a controller or a list it stays hidden.
class CrossPromoScript : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bg;
  engine::Handle<engine::RawImage> rawImage;
  engine::Handle<engine::VideoPlayer> videoPlayer;
  engine::Handle<engine::Label> titleText;
  engine::Handle<engine::Label> nameText;
  engine::Handle<engine::Label> buttonPlayText;
  bool logAnalyticsEvents = false;
  std::string analyticsShowEventName;
  std::string analyticsClickEventName;
  int showIndex = 0;

  static constexpr const char* kStorePage = "market://details?id=";

  // Bound to the view's play button.
  void ButtonDownload();
  // The two localised labels.
  void SetButtonPlayText();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Play();
  void logEvent(const std::string& name);

  engine::TimerHandle playing_;
};
