#pragma once

#include "core/extension_methods/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

// Rubbing with a dragged tool, one frame: the pointer's movement since the
// last frame in canvas units, smoothed into the level's mousePosChange.
// While the tool rubs (dragged, touching) faster than mousePosThreshold the
// frame's time adds to buttonTimer and the level's sound AS runs; any other
// frame stops it. True on the frame buttonTimer passes timerMax (the sound
// is stopped then). The level's fields carry these names.
struct EmilyRub {
  template <class Level>
  static bool Frame(Level& l, bool rubbing, float dt) {
    engine::Vec2 p = engine::Input::get().mousePosition();
    if (const engine::GameObject* c = l.canvas.get()) p = ExtensionMethods::ScreenToCanvasPoint(c->transform(), p);
    l.mousePosChange = l.mousePosChange + ((p - l.lastMousePos).length() - l.mousePosChange) * l.mousePosChangeAmount;
    engine::AudioSource* sound = l.AS.get();
    bool done = false;
    if (rubbing && l.mousePosChange > l.mousePosThreshold) {
      l.buttonTimer += dt;
      done = l.buttonTimer > l.timerMax;
      if (sound && done) sound->stop();
      if (sound && !done && !sound->isPlaying()) sound->play();
    } else if (sound && sound->isPlaying()) {
      sound->stop();
    }
    l.lastMousePos = p;
    return done;
  }
};
