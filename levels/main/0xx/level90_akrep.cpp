/*
 * Turns a clock hand after the pointer while it is held and plays a short ending once the hand is
 * near enough to twelve. Start records the pivot on screen and lets press and release switch the
 * dragging flag. Update turns the pointer position into an angle and calls GoalReached, which sets
 * over and so ends the turning for good.
 */
#include "levels/main/0xx/level90_akrep.h"

#include <cmath>

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level90_Akrep::Start() {
  // Both handles are taken from this object and replace whatever a scene put in these fields.
  _as = getComponent<engine::AudioSource>();
  btn = getComponent<ButtonExtended>();
  const engine::Vec3 pivot = transform().position();
  // The level scenes have no camera: the canvas is in screen pixels then.
  if (engine::Camera* cam = engine::Camera::main())
    dragStartPos = cam->worldToScreenPoint(pivot).xy();
  else
    dragStartPos = pivot.xy();
  ButtonExtended* hand = SceneRefs::Need(btn, *this, "btn");
  if (!hand) return;
  hand->onPress().addListener(
      [this] {
        dragging = true;
        if (engine::AudioSource* tick = _as.get()) tick->play();
      },
      this);
  hand->onRelease().addListener(
      [this] {
        if (engine::AudioSource* tick = _as.get()) tick->stop();
        dragging = false;
      },
      this);
}

void Level90_Akrep::Update() {
  if (!dragging || over) return;
  const engine::Vec2 v = engine::Input::of(context()).mousePosition() - dragStartPos;
  // On the pivot itself the pointer shows no direction.
  if (v.x == 0 && v.y == 0) return;
  // Signed angle from straight up, counter-clockwise positive.
  const double a = std::atan2(-static_cast<double>(v.x), static_cast<double>(v.y)) * (180.0 / 3.14159265358979323846);
  // Only the right half of the dial is accepted. A pointer right of the pivot, v = (10, 0), gives
  // atan2(-10, 0) = -90 and the hand turns there; one on the left, (-10, 0), gives +90 and the
  // hand stays where it was.
  if (a < -180 || a > 0) return;
  transform().setLocalEulerAngles({0, 0, static_cast<float>(a)});
  // The hand need not pass through the goal: with goalAngle -45 each accepted angle from -45 to 0
  // wins, so v = (5, 10), about -27, does.
  if (a >= goalAngle) GoalReached();
}

void Level90_Akrep::GoalReached() {
  over = true;
  PlayLevelClip(*this, tamSes);
  if (auto* burnt = SceneRefs::Need(yanik, *this, "yanik")) burnt->setActive(false);
  if (auto* pan = SceneRefs::Need(tava, *this, "tava")) pan->setSprite(tavaNice.name);
  // Both waits start now, so by default the smile comes after 1 s and the win 0.5 s later;
  // winDelay must stay above smileDelay to keep that order.
  ExtensionMethods::WaitAndDo(this, smileDelay, [this] {
    if (auto* g = SceneRefs::Need(girl, *this, "girl")) g->setSprite(girlSmile.name);
    PlayLevelClip(*this, gulSes);
  });
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (auto* parent = SceneRefs::Need(corrParent, *this, "corrParent"))
      LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
  });
}

void register_level90_akrep(engine::TypeRegistry& r) {
  r.type<Level90_Akrep>("Level90_Akrep")
      .field("corrParent", &Level90_Akrep::corrParent)
      .field("yanik", &Level90_Akrep::yanik)
      .field("tava", &Level90_Akrep::tava)
      .field("tavaNice", &Level90_Akrep::tavaNice)
      .field("girl", &Level90_Akrep::girl)
      .field("girlSmile", &Level90_Akrep::girlSmile)
      .field("tamSes", &Level90_Akrep::tamSes)
      .field("gulSes", &Level90_Akrep::gulSes)
      .field("_as", &Level90_Akrep::_as)
      .field("btn", &Level90_Akrep::btn)
      .field("dragStartPos", &Level90_Akrep::dragStartPos)
      .field("dragging", &Level90_Akrep::dragging)
      .field("over", &Level90_Akrep::over)
      .field("goalAngle", &Level90_Akrep::goalAngle)
      .field("smileDelay", &Level90_Akrep::smileDelay)
      .field("winDelay", &Level90_Akrep::winDelay);
}
