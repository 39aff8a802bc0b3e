/*
 * Runs a small state machine that turns changes of phone orientation into three pours and a win.
 * Open leaves Closed, and from then on Update polls the orientation: a Waiting state moves on at
 * landscape left, the Dropped state after it at portrait. Each move to a Dropped state starts
 * ThrowSugars, which spreads three Throw calls over time. The state is what makes a pour happen
 * once, however many frames the phone stays turned.
 */
#include "levels/main/0xx/level81.h"

#include <cmath>
#include <exception>

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level81::Start() { SceneRefs::OnClick(openBtn, *this, "openBtn", [this](engine::Button&) { Open(); }); }

void Level81::Open() {
  // The button starts the sequence once; a second click must not bring a later state back to
  // Waiting1.
  if (state != State::Closed) return;
  if (auto* b = openBtn.get()) b->setInteractable(false);
  state = State::Waiting1;
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  Show(kap3);
}

// Handles at most one transition per call. Other orientations match neither flag and leave the
// state as it is.
void Level81::Update() {
  const int o = GameManager::orientation();
  const bool landscape = o == LevelMechanisms::kLandscapeLeft;
  const bool portrait = o == LevelMechanisms::kPortrait;
  switch (state) {
    case State::Waiting1:
      if (!landscape) return;
      // The state changes before the pour, so the next frame in landscape lands in Dropped1 and
      // throws nothing.
      state = State::Dropped1;
      Show(kap2);
      ThrowSugars();
      return;
    // The phone has to come back to portrait before another pour counts; without this step,
    // holding it in landscape would run through all three pours.
    case State::Dropped1:
      if (portrait) state = State::Waiting2;
      return;
    case State::Waiting2:
      if (!landscape) return;
      state = State::Dropped2;
      Show(kap1);
      ThrowSugars();
      return;
    case State::Dropped2:
      if (portrait) state = State::Waiting3;
      return;
    // The last pour sets no new sprite, so the box keeps kap1.
    case State::Waiting3:
      if (!landscape) return;
      state = State::Dropped3;
      ThrowSugars();
      // The third cube is due 0.4 s after the turn, which leaves about 0.6 s to see it before the
      // win.
      ExtensionMethods::WaitAndDo(this, 1,
                                  [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
      return;
    // Closed is left through Open alone, and Dropped3 is final, so the win is scheduled once.
    case State::Closed:
    case State::Dropped3:
      return;
  }
}

void Level81::ThrowSugars() {
  Throw();
  ExtensionMethods::WaitAndDo(this, 0.2f, [this] { Throw(); });
  ExtensionMethods::WaitAndDo(this, 0.4f, [this] { Throw(); });
}

// Creates one cube at the throw point, under the level's object, and pushes it. A missing throw
// point or scene manager skips the cube while the state machine goes on.
void Level81::Throw() {
  engine::GameObject* from = SceneRefs::Need(throwPoint, *this, "throwPoint");
  auto* scenes = context().system<engine::SceneManager>();
  if (!from || !scenes) return;
  try {
    auto& cube = scenes->instantiate<engine::Rigidbody2D>(sugarPrefab, &gameObject(), from->transform().position());
    const int degrees = context().random().range(-30, 30);
    // (-1, 0) turned counter-clockwise by degrees.
    const float a = static_cast<float>(degrees) * 0.017453292f;
    // With throwPower 500, 0 degrees gives (-500, 0), 30 gives about (-433, -250) and -30 about
    // (-433, 250): mostly to the left, with the same strength at each angle.
    cube.addForce(engine::Vec2{-std::cos(a), -std::sin(a)} * throwPower);
  } catch (const std::exception& e) {
    // A broken cube template costs the cubes, not the level.
    engine::logError("{}: no sugar cube: {}", name(), e.what());
  }
}

void Level81::Show(const engine::SpriteRef& sprite) {
  if (auto* box = SceneRefs::Need(kap, *this, "kap")) box->setSprite(sprite.name);
}

void register_level81(engine::TypeRegistry& r) {
  // This list is kept by hand: a state added to the enum needs its own line here.
  r.enumeration<Level81::State>("Level81.State")
      .value("Closed", Level81::State::Closed)
      .value("Waiting1", Level81::State::Waiting1)
      .value("Dropped1", Level81::State::Dropped1)
      .value("Waiting2", Level81::State::Waiting2)
      .value("Dropped2", Level81::State::Dropped2)
      .value("Waiting3", Level81::State::Waiting3)
      .value("Dropped3", Level81::State::Dropped3);
  r.type<Level81>("Level81")
      .field("openBtn", &Level81::openBtn)
      .field("kap", &Level81::kap)
      .field("kap3", &Level81::kap3)
      .field("kap2", &Level81::kap2)
      .field("kap1", &Level81::kap1)
      .field("throwPoint", &Level81::throwPoint)
      .field("sugarPrefab", &Level81::sugarPrefab)
      .field("throwPower", &Level81::throwPower)
      .field("state", &Level81::state);
}
