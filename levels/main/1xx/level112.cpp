/*
 * Keeps each item's place nowhere but in which of its three pictures is active, and the boat's
 * bank in isOnLeft. A click on a picture runs LoadAt or Unload, which change the pictures through
 * Put and then call CheckLost. A click on the boat runs Cross, which flips isOnLeft when the tween
 * arrives. CheckLost ends in a win, a loss or just the snap sound. A loss leads to Res, which
 * restores the start, while a win leaves the input off.
 */
#include "levels/main/1xx/level112.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

using Item = std::vector<engine::Handle<engine::GameObject>>;

// A list too short for p gives null instead of a read past its end. Start only logs a wrong size
// and carries on, so the later calls depend on this.
engine::GameObject* Picture(const Item& item, Level112::Pos p) {
  return static_cast<size_t>(p) < item.size() ? item[static_cast<size_t>(p)].get() : nullptr;
}

bool IsAt(const Item& item, Level112::Pos p) {
  engine::GameObject* g = Picture(item, p);
  return g && g->activeSelf();
}

// Shows the item's picture for p and hides the other two.
void Put(const Item& item, Level112::Pos p) {
  for (size_t i = 0; i < item.size(); ++i)
    if (engine::GameObject* g = item[i].get()) g->setActive(i == static_cast<size_t>(p));
}

}  // namespace

void Level112::Start() {
  SceneRefs::OnClick(boat, *this, "boat", [this](engine::Button&) { Cross(); });
  struct Named {
    Item* item;
    const char* field;
  };
  for (Named n : {Named{&sheep, "sheep"}, Named{&marul, "marul"}, Named{&wolf, "wolf"}}) {
    if (n.item->size() != 3) engine::logError("{}: '{}' needs three pictures (left, right, boat)", name(), n.field);
    for (Pos p : {Left, Right, Boat}) {
      engine::GameObject* g = Picture(*n.item, p);
      auto* button = g ? g->getComponent<engine::Button>() : nullptr;
      if (!button) {
        engine::logError("{}: picture {} of '{}' has no button", name(), static_cast<int>(p), n.field);
        continue;
      }
      // Taken out of n because the listener runs long after the loop variable is gone; the pointer
      // leads to a member vector, which lives as long as the level.
      Item* item = n.item;
      button->onClick().addListener(
          [this, item, p] {
            if (p == Boat)
              Unload(*item);
            else
              LoadAt(*item, p);
          },
          this);
    }
  }
}

void Level112::Cross() {
  engine::Button* b = SceneRefs::Need(boat, *this, "boat");
  engine::GameObject* to = SceneRefs::Need(isOnLeft ? boatPosRight : boatPosLeft, *this, "boatPos");
  if (!b || !to || isFloating) return;
  isFloating = true;
  b->setEnabled(false);
  PlayLevelClip(*this, slideSound);
  engine::tween::move(b->transform(), to->transform().position(), kCrossSeconds)
      .setEase(engine::tween::Ease::InOutQuad)
      .onComplete([this] {
        // The bank changes on arrival, not on departure, so BoatBank names the old bank during the
        // trip. LoadAt and Unload refuse to work while isFloating is set for that reason.
        isFloating = false;
        if (engine::Button* button = boat.get()) button->setEnabled(true);
        isOnLeft = !isOnLeft;
      });
}

void Level112::LoadAt(Item& item, Pos bank) {
  // Only a picture on the boat's own bank can be loaded: with isOnLeft false BoatBank is Right,
  // and a click on a Left picture does nothing.
  if (isFloating || bank != BoatBank()) return;
  // The boat holds one item, so its passenger goes ashore in the same step, before the one check.
  // With the wolf in the boat and the sheep on Left, clicking the sheep swaps them without loss,
  // whereas unloading the wolf first would leave both on Left and lose.
  for (Item* other : {&sheep, &marul, &wolf})
    if (IsAt(*other, Boat)) Put(*other, bank);
  Put(item, Boat);
  CheckLost();
}

void Level112::Unload(Item& item) {
  if (isFloating) return;
  Put(item, BoatBank());
  CheckLost();
}

void Level112::CheckLost() {
  auto lose = [this](const Item& at, Pos bank) {
    // Input stays off until Res turns it on again. Res waits for the effect to be destroyed, or
    // runs at once when there is no effect, so the level does not stay locked.
    SetInputOn(false);
    engine::GameObject* g = Picture(at, bank);
    AutoDestroySelf* shown = g ? LevelEffects::Show(LevelEffects::wrongPrefab(), *g, gameObject()) : nullptr;
    if (shown)
      shown->OnDestroyed([this] { Res(); });
    else
      Res();
  };
  if (IsAt(sheep, Left) && IsAt(wolf, Left) && IsAt(marul, Left)) {
    SetInputOn(false);
    LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
    return;
  }
  // All three together on a bank is fine, since each test needs the third item to be elsewhere.
  // Loading the wolf first leaves sheep and lettuce on Right and loses at the lettuce; loading the
  // sheep first passes, as it is then on neither bank.
  for (Pos bank : {Left, Right}) {
    if (!IsAt(sheep, bank)) continue;
    if (IsAt(wolf, bank) && !IsAt(marul, bank)) return lose(sheep, bank);
    if (IsAt(marul, bank) && !IsAt(wolf, bank)) return lose(marul, bank);
  }
  PlayLevelClip(*this, snapSound);
}

void Level112::Res() {
  isOnLeft = false;
  isFloating = false;
  if (engine::Button* b = boat.get()) {
    // Res is also registered by name and may be called during a crossing. The tween is stopped
    // before the boat is placed, or it would go on moving it, and the button that Cross disabled
    // is enabled here.
    engine::tween::TweenSystem::of(context()).kill(b->transform());
    if (engine::GameObject* right = boatPosRight.get()) b->transform().setPosition(right->transform().position());
    b->setEnabled(true);
  }
  for (Item* item : {&sheep, &marul, &wolf}) Put(*item, Right);
  SetInputOn(true);
}

void Level112::SetInputOn(bool on) {
  // Uses the interactable flag and leaves the enabled flag to Cross and Res, so the two locks do
  // not undo each other. Hidden pictures are switched as well, because Put may show them later.
  if (engine::Button* b = boat.get()) b->setInteractable(on);
  for (Item* item : {&sheep, &marul, &wolf})
    for (const auto& h : *item)
      if (engine::GameObject* g = h.get())
        if (auto* button = g->getComponent<engine::Button>()) button->setInteractable(on);
}

void register_level112(engine::TypeRegistry& r) {
  r.type<Level112>("Level112")
      .field("snapSound", &Level112::snapSound)
      .field("slideSound", &Level112::slideSound)
      .field("boat", &Level112::boat)
      .field("boatPosLeft", &Level112::boatPosLeft)
      .field("boatPosRight", &Level112::boatPosRight)
      .field("isOnLeft", &Level112::isOnLeft)
      .field("isFloating", &Level112::isFloating)
      .field("sheep", &Level112::sheep)
      .field("marul", &Level112::marul)
      .field("wolf", &Level112::wolf)
      .method("CheckLost", &Level112::CheckLost)
      .method("Res", &Level112::Res);
}
