/*
 * Leads the player through steps that are started by listeners from Start, with the hat's rotation
 * done in Update. While the hat is pressed, Update turns it by the angle the pointer has moved
 * round its centre; close to upside down it locks the hat and switches on its box collider.
 * HairIntoHat then replaces the hat and the hair with the combined object, and HatOnGirl changes
 * the girl's picture and schedules the win. Both handlers use an object's active state to tell the
 * first contact from repeated ones.
 */
#include "levels/main/1xx/level106.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level106::Start() {
  cam = engine::Camera::main();
  if (ButtonExtended* h = SceneRefs::Need(hat, *this, "hat")) {
    h->onPress().addListener(
        [this] {
          hatPressing = true;
          // The starting vector is taken at the press itself, so the first Update measures only
          // the movement since then and the hat does not jump.
          mousePos = PointerWorld();
          dragStartVec = mousePos - HatCentre();
        },
        this);
    h->onRelease().addListener([this] { hatPressing = false; }, this);
    if (auto* emitter = h->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { HairIntoHat(other); }, this);
    else
      engine::logError("{}: the hat has no TriggerEmitter", name());
  }
  if (TriggerEmitter* full = SceneRefs::Need(hatWithHair, *this, "hatWithHair"))
    full->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { HatOnGirl(); }, this);
  if (DraggableItem* h = SceneRefs::Need(hair, *this, "hair"))
    h->DragStartedEvent.addListener(
        [this, h] {
          if (auto* image = h->getComponent<engine::Image>()) image->setColor(engine::Color{1, 1, 1, 1});
          if (auto* g = SceneRefs::Need(girl, *this, "girl")) g->setSprite(girlBald.name);
        },
        this);
  Ses();
}

// Schedules itself again, so the single call in Start repeats the sound every 5 s. Another call
// from elsewhere would start a second, overlapping chain.
void Level106::Ses() {
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  ExtensionMethods::WaitAndDo(this, kSoundEvery, [this] { Ses(); });
}

engine::Vec2 Level106::PointerWorld() const {
  engine::Vec2 p = engine::Input::get().mousePosition();
  // The level scenes have no camera: the canvas is in screen pixels then.
  if (engine::Camera* c = cam.get()) return c->screenToWorldPoint({p.x, p.y, 0}).xy();
  return p;
}

engine::Vec2 Level106::HatCentre() const {
  ButtonExtended* h = hat.get();
  return h ? h->transform().position().xy() : engine::Vec2{};
}

void Level106::Update() {
  mousePos = PointerWorld();
  ButtonExtended* h = hat.get();
  if (!hatPressing || !h) return;
  const engine::Vec2 v = mousePos - HatCentre();
  // Signed angle from the last frame's vector, counter-clockwise positive.
  const double cross = static_cast<double>(dragStartVec.x) * v.y - static_cast<double>(dragStartVec.y) * v.x;
  const double dot = static_cast<double>(dragStartVec.x) * v.x + static_cast<double>(dragStartVec.y) * v.y;
  // The vectors need no normalising, since atan2 uses only the ratio and the signs: from (1, 0) to
  // (0, 2) cross is 2 and dot is 0, which gives +90 degrees.
  const float a = static_cast<float>(std::atan2(cross, dot) * (180.0 / 3.14159265358979323846));
  engine::Transform& t = h->transform();
  t.setLocalEulerAngles({0, 0, t.localEulerAngles().z + a});
  // The next frame measures from here, so the small angles add up and the hat can be turned in
  // several drags.
  dragStartVec = v;
  const float angle = t.localEulerAngles().z;
  // The window lies 10 degrees to each side of upside down: an angle of 172 is accepted and then
  // set to exactly 180 below, while 165 leaves the hat free to turn.
  if (angle < kSnapFrom || angle > kSnapTo) return;
  h->setEnabled(false);
  // Cleared here so that Update stops turning the hat at once, without waiting for a release from
  // a button that is now disabled.
  hatPressing = false;
  t.setLocalEulerAngles({0, 0, 180});
  if (auto* box = h->getComponent<engine::BoxCollider2D>()) box->setEnabled(true);
}

void Level106::HairIntoHat(engine::Collider2D& other) {
  ButtonExtended* h = hat.get();
  // Contacts that arrive with the first one find the hat gone.
  if (!h || !h->gameObject().activeSelf()) return;
  AudioManager::PlaySnap();
  h->gameObject().setActive(false);
  other.gameObject().setActive(false);
  if (TriggerEmitter* full = SceneRefs::Need(hatWithHair, *this, "hatWithHair")) full->gameObject().setActive(true);
}

void Level106::HatOnGirl() {
  TriggerEmitter* full = hatWithHair.get();
  // The object is hidden further down, so a second contact stops here and the win is scheduled
  // once.
  if (!full || !full->gameObject().activeSelf()) return;
  if (auto* drag = full->getComponent<DraggableItem>()) drag->setEnabled(false);
  if (auto* g = SceneRefs::Need(girl, *this, "girl")) g->setSprite(girlHappy.name);
  if (auto* sound = SceneRefs::Need(smileSound, *this, "smileSound")) sound->setActive(true);
  full->gameObject().setActive(false);
  // The wait belongs to the level, not to the combined object, which has just been hidden.
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::Win(LevelEffects::correctPrefab(), gameObject(), gameObject()); });
}

void register_level106(engine::TypeRegistry& r) {
  r.type<Level106>("Level106")
      .field("girl", &Level106::girl)
      .field("girlBald", &Level106::girlBald)
      .field("girlHappy", &Level106::girlHappy)
      .field("hat", &Level106::hat)
      .field("hair", &Level106::hair)
      .field("hatWithHair", &Level106::hatWithHair)
      .field("smileSound", &Level106::smileSound)
      .field("hatPressing", &Level106::hatPressing);
}
