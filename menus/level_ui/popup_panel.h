#pragma once

#include "engine/context/context_static.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

// The shape every popup shares: a card (popUp) parked outside the screen's
// edge, sliding in over a dimming background (bg) and out again, with the
// swish sound; the back key closes an open one. The differences between the
// popups are a PopupStyle.
struct PopupStyle {
  // Where the card is parked: past the right or left edge (x) or above or
  // below the screen (y).
  enum class Park { Right, Left, Above, Below, BelowByCard };
  Park park;
  // How far past the edge, in canvas units (unused for BelowByCard, which
  // parks the card its own half height below the edge).
  float margin;
  float openSeconds;
  float closeSeconds;
  engine::tween::Ease closeEase;
  bool backKeyCloses;
  enum class CloseSounds { ClickThenSwish, SwishThenClick, SwishOnly };
  CloseSounds closeSounds;
};

class PopupPanel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bg;
  engine::Handle<engine::GameObject> popUp;
  // The running slide; every Open and Close kills it first.
  engine::tween::TweenRef popTween;
  // The parked coordinate, on the axis the card slides along.
  float hiddenX = 0;
  float hiddenY = 0;

  // Parks the card at once and stretches the popup over its parent.
  void Start() override;
  // The back key closes an open popup, after every component's Update (so
  // the game manager's back key still sees it open in this frame).
  void LateUpdate() override;

  virtual void Close() = 0;
  virtual bool opened() const = 0;

  const PopupStyle& style() const { return style_; }
  bool slidesAlongX() const { return style_.park == PopupStyle::Park::Right || style_.park == PopupStyle::Park::Left; }

 protected:
  explicit PopupPanel(PopupStyle style) : style_(style) {}
  virtual void setOpened(bool on) = 0;

  // Slides the card to the screen's middle (0) and shows bg, with the swish.
  void slideIn();
  // Slides it back to its parked coordinate and hides bg, with the sounds of
  // the style.
  void slideOut();
  // Puts the card at its parked coordinate at once and hides bg.
  void jumpOut();
  // The card parked where the style says (the other coordinate 0).
  void jumpTo(float along);

 private:
  void slideTo(float along, float seconds, engine::tween::Ease ease);
  PopupStyle style_;
};

// A popup class with its static instance and isOpened flag, which belong to
// the context (reset when the next scene's popup of the class starts).
template <class Self>
class PopupShape : public PopupPanel {
 public:
  static engine::ContextStatic<bool> isOpened;

  // The popup of the current scene, or null (a popup of an unloaded scene
  // reads as absent).
  static Self* instance() { return instance_.get().get(); }

  // Becomes the instance unless a live one exists.
  void Awake() override {
    if (instance()) return;
    instance_ = engine::Handle<Self>(static_cast<Self*>(this));
    isInstance_ = true;
  }
  // A popup left open when its scene goes would keep swallowing the back
  // key in the next scene, which may have no popup of this class.
  void OnDestroy() override {
    if (isInstance_) isOpened = false;
  }
  bool opened() const override { return isOpened.get(); }

 protected:
  using PopupPanel::PopupPanel;
  void setOpened(bool on) override { isOpened = on; }

 private:
  static engine::ContextStatic<engine::Handle<Self>> instance_;
  bool isInstance_ = false;
};

template <class Self>
engine::ContextStatic<bool> PopupShape<Self>::isOpened{false};
template <class Self>
engine::ContextStatic<engine::Handle<Self>> PopupShape<Self>::instance_{};
