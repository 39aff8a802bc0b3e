#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/game_manager/story.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine
class ButtonExtended;

// One tile of the carousel: a story's picture, title and progress.
class StoryButton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> completedIcon;
  engine::Handle<engine::GameObject> title;
  engine::Handle<engine::GameObject> infoText;
  engine::Handle<engine::Image> iconSelected;
  engine::Handle<engine::Image> iconLocked;
  engine::Handle<engine::GameObject> infoTextNormalContent;
  engine::Handle<engine::Label> infoTextLockedContent;
  engine::Handle<ButtonExtended> button;
  Story story = Story::Tom;
  engine::Handle<engine::Label> statusTextField;

  // The tile's rectangle.
  engine::Transform& rt() const { return transform(); }

  // Progress: "passed/playable".
  void Start() override;
  // Opens the story at its last played level (level 1 once that is past
  // the story's last playable level).
  void Click();
};

// One option of the favourite-story poll.
class FeedbackControllerButton : public engine::Component {
 public:
  engine::Handle<ButtonExtended> btn;
  Story story = Story::Tom;
  engine::Handle<engine::Image> picker;
};

// The poll asked once of English players who have finished every story.
class FeedbackCollector : public engine::Component {
 public:
  engine::Handle<engine::GameObject> panel;
  std::vector<engine::Handle<FeedbackControllerButton>> buttons;
  engine::Handle<FeedbackControllerButton> selectedButton;
  engine::Handle<engine::Button> submitButton;
  bool submitted = false;

  void Awake() override;
  // Shown: the card pops in.
  void OnEnable() override;
  void Select(FeedbackControllerButton& option);
  void Submit();
};

// The endless horizontal carousel of the start screen.
class SlidingMenu : public engine::Component {
 public:
  engine::Handle<StoryButton> comingSoonButton;
  engine::Handle<FeedbackCollector> feedbackCollector;
  std::shared_ptr<engine::AudioClip> swooshAudio;
  float dragThresholdRatio = 20;
  float contentSpeed = 0;
  float snapSpeed = 3;
  float positionLoopThreshold = 700;
  float goToButtonSpeed = 250;
  std::vector<engine::Handle<StoryButton>> buttons;
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<ButtonExtended> button;
  engine::Vec2 mouseStartPos{};
  engine::Vec2 mouseLastPos{};
  bool isPressing = false;
  bool isDragging = false;
  float buttonMaxPos = 0;
  engine::Handle<StoryButton> pressedButton;
  engine::Handle<StoryButton> closestButton;
  bool canSwipe = true;

  static constexpr const char* kComingSoonName = "StoryButtonComingSoon";

  void Start() override;
  void LateUpdate() override;

  // Moves the row so that tile index is centred, then runs onComplete.
  void GoToButton(int index, bool instantly, std::function<void()> onComplete);

  // The pointer in canvas units.
  engine::Vec2 pointerOnCanvas() const;

 private:
  void order();
  void filterAndWire();
  void place();
  void playCompletion();
  void pollCheck();
  void menuPress();
  void menuRelease();
  void tilePress(StoryButton& tile);
};

// A one-button panel that starts the Tom story (no scene uses it yet).
class StartPanel : public engine::Component {
 public:
  engine::Handle<engine::Button> readyButton;
  void Start() override;
};

// The index a story opens at: index, or 1 when index is at or past the
// story's last (never played) entry or before its first level.
int playableIndex(Story story, int index);
