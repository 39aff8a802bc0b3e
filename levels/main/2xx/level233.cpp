/*
 * Moves coloured layers between tubes and checks after each pour whether they are sorted. Update
 * tilts a tube while it is dragged, and Entered takes that tilt as the sign that the tube may pour
 * into the one it touched. Pour changes the alpha and sprites of the slot images, which are the
 * only record of what a tube holds. CheckSuccess reads them back and, through solved_, starts the
 * win once.
 */
#include "levels/main/2xx/level233.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
// A slot with alpha above this counts as full.
constexpr float kHalf = 0.5f;

// Null when the tube has too few children or the child has no image; callers treat that as an
// empty slot.
engine::Image* Slot(const engine::GameObject& tube, int index) {
  if (index >= tube.childCount()) return nullptr;
  return tube.child(index)->getComponent<engine::Image>();
}

float AlphaOf(const engine::GameObject& tube, int index) {
  const engine::Image* slot = Slot(tube, index);
  return slot ? slot->color().a : 0;
}

// The colour a layer's sprite shows; "white" for none.
std::string ColourName(const std::string& sprite) {
  // The sprite name need only contain the colour, so differently named sprites for slots 0, 1 and
  // 2 give the same result.
  for (const char* colour : {"blue", "red", "yellow"})
    if (sprite.find(colour) != std::string::npos) return colour;
  return "white";
}

std::string SpriteOf(const engine::GameObject& tube, int index) {
  const engine::Image* slot = Slot(tube, index);
  return slot ? slot->sprite() : std::string();
}
}  // namespace

void Level233::Start() {
  for (TriggerEmitter* emitter : SceneRefs::NeedAll(tEmitters, *this, "tEmitters")) {
    if (!emitter) continue;
    // The listener keeps a handle, not a pointer, and skips the pour if the tube no longer exists.
    engine::Handle<engine::GameObject> target(&emitter->gameObject());
    emitter->OnTriggerEnter2d.addListener(
        [this, target](engine::Collider2D& other) {
          if (engine::GameObject* t = target.get()) Entered(*t, other);
        },
        this);
  }
}

void Level233::Update() {
  for (const auto& h : tubes) {
    DraggableItem* tube = h.get();
    if (!tube) continue;
    engine::Transform& t = tube->transform();
    if (tube->dragging) {
      // The held tube becomes the last sibling, so that it is drawn over the others.
      t.setAsLastSibling();
      t.setRotation(engine::Quat::euler({0, 0, kTilt}));
    } else {
      // Set to exactly the identity, because Entered compares with it to tell an upright tube.
      t.setRotation(engine::Quat::identity());
    }
  }
}

void Level233::Entered(engine::GameObject& target, engine::Collider2D& other) {
  // The collider that enters belongs to the tube that pours; the emitter's own tube receives.
  engine::GameObject& source = other.gameObject();
  auto* item = source.getComponent<DraggableItem>();
  // Only a tube held and tilted pours.
  if (!item || !item->dragging || source.transform().rotation() == engine::Quat::identity()) return;
  Pour(source, target);
}

const std::vector<engine::SpriteRef>* Level233::SpritesOf(const std::string& colour) const {
  if (colour == "blue") return &blueSprites;
  if (colour == "red") return &redSprites;
  if (colour == "yellow") return &yellowSprites;
  return nullptr;
}

// Example: the source has slots 0 and 1 full, the target only slot 0. The search from the top
// skips slot 2 and empties slot 1; the search from the bottom then fills slot 1 of the target with
// the colour's sprite for that slot.
void Level233::Pour(engine::GameObject& source, engine::GameObject& target) {
  // Tested before the source is touched, or a layer with nowhere to go would vanish.
  if (IsFull(target)) return;
  std::string colour;
  bool taken = false;
  for (int i = kSlots - 1; i >= 0 && !taken; --i) {
    engine::Image* slot = Slot(source, i);
    if (!slot || slot->color().a == 0) continue;
    // Emptied, the slot keeps its sprite.
    slot->setColor({1, 1, 1, 0});
    colour = ColourName(slot->sprite());
    taken = true;
  }
  if (taken) {
    for (int i = 0; i < kSlots; ++i) {
      engine::Image* slot = Slot(target, i);
      if (!slot || slot->color().a > kHalf) continue;
      PlayLevelClip(*this, ses);
      slot->setColor(engine::Color::white());
      const std::vector<engine::SpriteRef>* sprites = SpritesOf(colour);
      // With an unknown colour or too short a list the slot turns opaque but keeps its old sprite.
      if (sprites && static_cast<std::size_t>(i) < sprites->size())
        slot->setSprite((*sprites)[static_cast<std::size_t>(i)].name);
      break;
    }
  }
  CheckSuccess();
}

bool Level233::IsFull(const engine::GameObject& tube) const {
  for (int i = 0; i < kSlots; ++i)
    if (AlphaOf(tube, i) <= kHalf) return false;
  return true;
}

void Level233::CheckSuccess() {
  if (solved_) return;
  for (const auto& h : tubes) {
    DraggableItem* item = h.get();
    // A tube that can't be resolved blocks the win instead of being passed over.
    if (!item) return;
    const engine::GameObject& tube = item->gameObject();
    if (AlphaOf(tube, 0) <= kHalf) {
      // An empty tube must be empty all the way up.
      if (AlphaOf(tube, 1) >= kHalf || AlphaOf(tube, 2) >= kHalf) return;
      continue;
    }
    // What shows above the bottom is not consulted: the sprites left there must match it.
    std::string colour = ColourName(SpriteOf(tube, 0));
    if (SpriteOf(tube, 1).find(colour) == std::string::npos || SpriteOf(tube, 2).find(colour) == std::string::npos)
      return;
  }
  // Set before the delay, so another pour within that 0.5 s can't start a second win.
  solved_ = true;
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level233(engine::TypeRegistry& r) {
  r.type<Level233>("Level233")
      .field("ses", &Level233::ses)
      .field("tubes", &Level233::tubes)
      .field("yPosition", &Level233::yPosition)
      .field("tEmitters", &Level233::tEmitters)
      .field("blueSprites", &Level233::blueSprites)
      .field("redSprites", &Level233::redSprites)
      .field("yellowSprites", &Level233::yellowSprites)
      .method("CheckSuccess", &Level233::CheckSuccess);
}
