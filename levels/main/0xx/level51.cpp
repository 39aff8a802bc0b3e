/*
 * Runs a level whose playable content is a copy of itemsPrefab, replaced by a fresh one after each
 * crash. In a copy, tapping the car starts its drive, and reaching the end wins; the crack's
 * collider is off while a finger holds the crack. A trigger contact stops the car, breaks the
 * bridge and shows the wrong effect, after which the car asks Level51::instance to build the
 * content again.
 */
#include "levels/main/0xx/level51.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

engine::Handle<Level51> Level51::instance;

namespace {
// Ties the drive to the crash: the car's tween gets this id when it starts and is killed by it on
// contact.
const char* const kCarTween = "car";
}

void Level51::Awake() {
  // The first level to wake takes the slot, and a later one leaves it alone while that one is
  // still there.
  if (!instance.get()) instance = this;
}

void Level51::Start() { Inst(); }

void Level51::Inst() {
  if (engine::GameObject* old = curItems.get()) context().destroy(*old);
  // Cleared before the new copy is made, so a missing scene manager or a failed instantiate leaves
  // an empty handle and not one to the old copy.
  curItems = nullptr;
  auto* scenes = context().system<engine::SceneManager>();
  if (!scenes) return;
  try {
    const engine::TemplateRef& content = itemsPrefab;
    // The copy is created directly under the level's object; the car relies on this depth when it
    // looks for the level.
    curItems = &scenes->instantiate(content, &gameObject());
  } catch (const std::exception& e) {
    engine::logError("{}: no content to play: {}", name(), e.what());
  }
}

void Level51_Crack::Start() {
  auto* button = getComponent<ButtonExtended>();
  auto* box = getComponent<engine::Collider2D>();
  if (!button || !box) {
    engine::logError("{}: the crack needs a ButtonExtended and a box collider", name());
    return;
  }
  // Counted per finger: lifting a second finger must not uncover the crack
  // while the first still holds it.
  button->onPress().addListener(
      [this, box] {
        ++held_;
        box->setEnabled(false);
      },
      this);
  button->onRelease().addListener(
      [this, box] {
        // The guard keeps a release without a press from taking the count to -1. From there a
        // press and its release would go to 0 and back to -1, and the collider would stay off.
        if (held_ > 0) --held_;
        if (held_ == 0) box->setEnabled(true);
      },
      this);
}

void Level51_car::Start() {
  auto* button = getComponent<engine::Button>();
  if (!button) {
    engine::logError("{}: the car has no button to start it", name());
    return;
  }
  button->onClick().addListener(
      [this, button] {
        // One start per copy: the button comes back enabled with the next content, not within this
        // one.
        button->setInteractable(false);
        if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
        engine::tween::anchorPosX(transform(), kDriveX, kDriveSeconds).setId(kCarTween).onComplete([this] {
          engine::GameObject* parent = gameObject().parent();
          // Two steps up, from the car to the content's root and on to the level. A car nested
          // deeper in the content would find the wrong object here.
          engine::GameObject* level = parent ? parent->parent() : nullptr;
          if (!level) {
            engine::logError("{}: no level above the content to show the win in", name());
            return;
          }
          LevelEffects::WinInside(LevelEffects::correctPrefab(), *level);
        });
      },
      this);
}

void Level51_car::OnTriggerEnter2D(engine::Collider2D&) {
  // One crash per copy of the content: the crack uncovered again while the
  // car stands on it must not break the bridge twice.
  if (crashed_) return;
  crashed_ = true;
  // Stops the car where it is, so the drive doesn't run on to the win at its end.
  engine::tween::TweenSystem::of(context()).kill(kCarTween);
  ExtensionMethods::WaitAndDo(this, kWrongDelay, [this] {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    AutoDestroySelf* shown = LevelEffects::Show(LevelEffects::wrongPrefab(), *parent, *parent);
    // Captures nothing from the car and goes through the level's instance, because Inst destroys
    // the content that the car belongs to.
    auto rebuild = [] {
      if (Level51* level = Level51::instance.get()) level->Inst();
    };
    // The rebuild waits until the wrong effect is gone. With no effect to wait for it runs at
    // once, so the player isn't left with a broken bridge.
    if (shown)
      shown->OnDestroyed(rebuild);
    else
      rebuild();
  });
  // From here on the changes are immediate: the car vanishes and the bridge gives way during the
  // wait for the wrong effect.
  if (auto* image = getComponent<engine::Image>()) image->setEnabled(false);
  if (engine::GameObject* b = bridge.get()) b->setActive(false);
  if (engine::GameObject* b = broken.get()) b->setActive(true);
  // Uses the same audio source that played the car's starting sound.
  PlayClipOn(getComponent<engine::AudioSource>(), kopruUpdated);
}

void register_level51(engine::TypeRegistry& r) {
  r.type<Level51>("Level51").field("itemsPrefab", &Level51::itemsPrefab).field("curItems", &Level51::curItems);
  r.type<Level51_Crack>("Level51_Crack");
  // crashed_ isn't registered, as it describes the run of one copy and not something a scene sets.
  r.type<Level51_car>("Level51_car")
      .field("kopruUpdated", &Level51_car::kopruUpdated)
      .field("bridge", &Level51_car::bridge)
      .field("broken", &Level51_car::broken);
}
