#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Label;
class TypeRegistry;
}  // namespace engine

// A genie offers three wishes; getting rich only counts once the genie's
// rule, the wish text t, has been rubbed out (Level224_1).
class Level224 : public engine::Component {
 public:
  engine::Handle<ButtonExtended> getRichButton;
  engine::Handle<ButtonExtended> growHornButton;
  engine::Handle<ButtonExtended> growTailButton;
  engine::Handle<engine::Label> t;
  engine::Handle<engine::GameObject> geine;

  void Start() override;

 private:
  void GetRich(ButtonExtended& button);
  void Float(engine::GameObject& genie);

  static constexpr float kRubbedOutAlpha = 0.05f;
  static constexpr float kWinAfter = 0.2f;
  static constexpr float kFloatBy = 30;
  static constexpr float kFloatSeconds = 3;
};

// On the wish text: rubbing it (a finger moving on it) fades it out over
// 3 s with the rubbing sound; lifting the finger early brings it back.
// Rubbed out, the text hides and richText shows.
class Level224_1 : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
 public:
  engine::Handle<engine::GameObject> richText;
  engine::AudioSource* AS = nullptr;
  engine::Label* t = nullptr;
  engine::tween::TweenRef tw;

  void Start() override;
  // The press only makes the release come here.
  void OnPointerDown(engine::PointerEventData*) override {}
  void OnDrag(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;

  static constexpr const char* kTweenId = "seq";
  static constexpr float kRubSeconds = 3;
};

// Registers Level224, Level224_1 and the fields a scene fills.
void register_level224(engine::TypeRegistry& r);
