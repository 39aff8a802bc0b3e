#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class AudioSource;
class Image;
class TypeRegistry;
}  // namespace engine

// Hold the object until it is gone: while a finger presses it, its picture
// (the first child's image) fades out over 2 s with a sound; letting go
// earlier brings it back whole, and the next press starts again.
class Level37_1 : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Handle<engine::AudioSource> AS;
  engine::Handle<engine::Image> t;
  engine::tween::TweenRef tw;

  float fadeSeconds = 2;

  void Start() override;
  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;
};

// Registers Level37_1 and the fields a scene fills.
void register_level37_1(engine::TypeRegistry& r);
