/*
 * Shows a fixed sequence of flashes and compares the presses that follow with it. Start looks up
 * each pad's image and ties the pad to its sprites and digit. Watch schedules the flashes through
 * _Action, locks the pads while they run and turns counting on. ButtonAction flashes the pressed
 * pad by the same _Action and adds its digit to code; the fifth digit brings the win or, after a
 * delay, Res.
 */
#include "levels/main/2xx/level230.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
// Null when the pad is missing or carries no image; _Action then does nothing.
engine::Image* ImageOf(const engine::Handle<ButtonExtended>& pad) {
  ButtonExtended* b = pad.get();
  return b ? b->getComponent<engine::Image>() : nullptr;
}
}  // namespace

void Level230::Start() {
  blueImage = ImageOf(blue);
  greenImage = ImageOf(green);
  redImage = ImageOf(red);
  yellowImage = ImageOf(yellow);
  // The listener holds references to the image handle and the sprite list, so both must be
  // members. The handle is resolved at each press.
  auto wire = [this](const engine::Handle<ButtonExtended>& pad, const char* field, engine::Handle<engine::Image>& image,
                     const std::vector<engine::SpriteRef>& sprites, int digit) {
    if (ButtonExtended* b = SceneRefs::Need(pad, *this, field))
      b->onPress().addListener([this, &image, &sprites, digit] { ButtonAction(image.get(), sprites, digit); }, this);
  };
  // The digits follow the order of sesler and spell kCode: 3 yellow, 0 blue, 2 red, 2 red, 1
  // green. Changing one means changing the code, SoundOf and the flashes in Watch.
  wire(blue, "blue", blueImage, blueSprites, 0);
  wire(green, "green", greenImage, greenSprites, 1);
  wire(red, "red", redImage, redSprites, 2);
  wire(yellow, "yellow", yellowImage, yellowSprites, 3);
  if (ButtonExtended* w = SceneRefs::Need(watchBtn, *this, "watchBtn"))
    w->onPress().addListener([this] { Watch(); }, this);
}

// Flashes start 0.9 s apart and last 0.6 s, so 0.3 s of dark separates them. That gap makes the
// two reds readable as two: lit from 1.8 to 2.4 s, then again from 2.7 s. The last ends at 3.6 +
// 0.6 = 4.2 s, which is kShowSeconds, when the pads come back.
void Level230::Watch() {
  _Action(yellowImage.get(), yellowSprites, 0);
  _Action(blueImage.get(), blueSprites, 0.9f);
  _Action(redImage.get(), redSprites, 1.8f);
  _Action(redImage.get(), redSprites, 2.7f);
  _Action(greenImage.get(), greenSprites, 3.6f);
  SetPads(false);
  ExtensionMethods::WaitAndDo(this, kShowSeconds, [this] { SetPads(true); });
  startCounting = true;
}

void Level230::SetPads(bool on) {
  for (const auto* pad : {&blue, &green, &red, &yellow})
    if (ButtonExtended* b = pad->get()) b->interactable = on;
}

// Yellow is what remains when no other image matches, so an unknown image also gives 3.
int Level230::SoundOf(const engine::Image* image) const {
  if (image == blueImage.get()) return 0;
  if (image == greenImage.get()) return 1;
  if (image == redImage.get()) return 2;
  return 3;
}

void Level230::_Action(engine::Image* image, const std::vector<engine::SpriteRef>& sprites, float delay) {
  // Both sprites are indexed later without a check, so a shorter list must stop here.
  if (!image || sprites.size() < 2) return;
  // The image may be gone by the time the delay ends, so a handle is kept and resolved again
  // before each sprite change.
  engine::Handle<engine::Image> target(image);
  ExtensionMethods::WaitAndDo(this, delay, [this, target, &sprites] {
    engine::Image* lit = target.get();
    if (!lit) return;
    lit->setSprite(sprites[1].name);
    int sound = SoundOf(lit);
    if (sound < static_cast<int>(sesler.size())) PlayLevelClip(*this, sesler[static_cast<std::size_t>(sound)]);
    ExtensionMethods::WaitAndDo(this, kLitSeconds, [target, &sprites] {
      if (engine::Image* unlit = target.get()) unlit->setSprite(sprites[0].name);
    });
  });
}

void Level230::ButtonAction(engine::Image* image, const std::vector<engine::SpriteRef>& sprites, int digit) {
  // The flash comes before the test, so pads light up even when presses don't count yet.
  _Action(image, sprites, 0);
  if (!startCounting) return;
  code += std::to_string(digit);
  ++buttonPressCount;
  // A wrong digit gets no reaction until the fifth press: after "31" three more are still taken.
  if (buttonPressCount < kCodeLength) return;
  if (code == kCode) {
    LevelEffects::WinAfter(*this, kWinDelay);
    return;
  }
  LevelEffects::WrongAfter(*this, kWrongDelay, [this] { Res(); });
}

void Level230::Res() {
  buttonPressCount = 0;
  // After a mistake the sequence must be watched again before presses count.
  startCounting = false;
  code.clear();
}

void register_level230(engine::TypeRegistry& r) {
  r.type<Level230>("Level230")
      .field("sesler", &Level230::sesler)
      .field("blue", &Level230::blue)
      .field("green", &Level230::green)
      .field("red", &Level230::red)
      .field("yellow", &Level230::yellow)
      .field("blueSprites", &Level230::blueSprites)
      .field("greenSprites", &Level230::greenSprites)
      .field("redSprites", &Level230::redSprites)
      .field("yellowSprites", &Level230::yellowSprites)
      .field("watchBtn", &Level230::watchBtn)
      .field("blueImage", &Level230::blueImage)
      .field("greenImage", &Level230::greenImage)
      .field("redImage", &Level230::redImage)
      .field("yellowImage", &Level230::yellowImage)
      .field("startCounting", &Level230::startCounting)
      .field("buttonPressCount", &Level230::buttonPressCount)
      .field("code", &Level230::code)
      .field("isWatching", &Level230::isWatching)
      .method("Res", &Level230::Res);
}
