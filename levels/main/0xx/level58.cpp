/*
 * Runs taps on a sign against a timed car. SignTapped lowers `count` and adds damage until the
 * sign is hidden, while CarTapped starts the drive and three timers that change the sign's
 * picture. The two meet in the sign's active flag: the timer at 3 seconds reads it to let the car
 * go on or to stop it. Res restores the round both at start and after a failure, so new round
 * state has to be reset there too.
 */
#include "levels/main/0xx/level58.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
void SetShown(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.get()) g->setActive(on);
}
}  // namespace

void Level58::Start() {
  audio_ = getComponent<engine::AudioSource>();
  // The position must be saved before Res() runs below, since Res moves the car to arabaStartPos.
  if (engine::Button* car = SceneRefs::Need(araba, *this, "araba")) {
    engine::Vec3 p = car->transform().position();
    arabaStartPos = {p.x, p.y};
  }
  SceneRefs::OnClick(sayac, *this, "sayac", [this](engine::Button&) { SignTapped(); });
  SceneRefs::OnClick(araba, *this, "araba", [this](engine::Button& car) { CarTapped(car); });
  Res();
}

void Level58::Res() {
  if (engine::Button* car = araba.get()) {
    // The drive is killed before the car is moved, or its next step would pull the car away from
    // the start again.
    engine::tween::TweenSystem::of(context()).kill(car->gameObject());
    car->transform().setPosition({arabaStartPos.x, arabaStartPos.y, 0});
    car->setInteractable(true);
  }
  count = 3;
  SetShown(catlak1, false);
  SetShown(catlak2, false);
  SetShown(broken, false);
  if (engine::Button* sign = sayac.get()) sign->gameObject().setActive(true);
  ShowSign(sayac3);
}

void Level58::ShowSign(const engine::SpriteRef& sprite) {
  if (engine::Button* sign = sayac.get())
    if (auto* image = sign->getComponent<engine::Image>()) image->setSprite(sprite.name);
}

void Level58::SignTapped() {
  // From 3, the first tap leaves 2 and shows catlak1, the second leaves 1 and shows catlak2, and
  // the third leaves 0, shows broken and hides the sign.
  --count;
  if (count == 2) {
    PlayClipOn(audio_.get(), catlamaAudio1);
    SetShown(catlak1, true);
  } else if (count == 1) {
    PlayClipOn(audio_.get(), catlamaAudio2);
    SetShown(catlak2, true);
  } else if (count <= 0) {
    PlayClipOn(audio_.get(), catlamaAudio3);
    SetShown(broken, true);
    if (engine::Button* sign = sayac.get()) sign->gameObject().setActive(false);
  }
}

void Level58::CarTapped(engine::Button& car) {
  if (auto* engineSound = car.getComponent<engine::AudioSource>()) engineSound->play();
  // Stays off until Res, so a second tap cannot start another drive and another set of timers.
  car.setInteractable(false);
  engine::GameObject* carObject = &car.gameObject();
  // The drive takes 4.5 seconds and the sign is checked at 3, so a failing car is stopped about
  // two thirds of the way, before it can complete and win.
  engine::tween::anchorPosX(car.transform(), kDriveX, kDriveSeconds)
      .setEase(engine::tween::Ease::Linear)
      .setId(carObject)
      .onComplete([this, carObject] { LevelEffects::Win(LevelEffects::correctPrefab(), *carObject, gameObject()); });
  ExtensionMethods::WaitAndDo(this, 1, [this] { ShowSign(sayac2); });
  ExtensionMethods::WaitAndDo(this, 2, [this] { ShowSign(sayac1); });
  ExtensionMethods::WaitAndDo(this, 3, [this, carObject] {
    ShowSign(sayac0);
    engine::Button* sign = sayac.get();
    // A hidden sign was broken in time; the drive is left to reach its win.
    if (!sign || !sign->gameObject().activeSelf()) return;
    engine::tween::TweenSystem::of(context()).kill(carObject);
    // The reset waits until the effect is gone. If none could be shown it happens at once, or the
    // car would stay stopped and untappable.
    if (AutoDestroySelf* shown = LevelEffects::Show(LevelEffects::wrongPrefab(), *carObject, gameObject()))
      shown->OnDestroyed([this] { Res(); });
    else
      Res();
  });
}

void register_level58(engine::TypeRegistry& r) {
  r.type<Level58>("Level58")
      .field("sayac3", &Level58::sayac3)
      .field("sayac2", &Level58::sayac2)
      .field("sayac1", &Level58::sayac1)
      .field("sayac0", &Level58::sayac0)
      .field("sayac", &Level58::sayac)
      .field("broken", &Level58::broken)
      .field("catlak1", &Level58::catlak1)
      .field("catlak2", &Level58::catlak2)
      .field("catlamaAudio1", &Level58::catlamaAudio1)
      .field("catlamaAudio2", &Level58::catlamaAudio2)
      .field("catlamaAudio3", &Level58::catlamaAudio3)
      .field("count", &Level58::count)
      .field("araba", &Level58::araba)
      .field("arabaStartPos", &Level58::arabaStartPos);
}
