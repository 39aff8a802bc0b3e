/*
 * Runs a chase that lasts as long as the guy is being dragged. Start stores the start positions
 * and wires the drag events to Chase, which switches the dragging flag and the sound; Update moves
 * the zombies while the flag is set. Touched decides by tag between a win and a restart. Both
 * outcomes call Release, which ends the drag through the same event the player's own drop raises.
 */
#include "levels/main/0xx/level86.h"

#include <algorithm>
#include <string>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

namespace {

engine::Vec2 worldXY(const engine::GameObject& g) {
  engine::Vec3 p = g.transform().position();
  return {p.x, p.y};
}

// Moves an object in the plane and keeps its z, so its depth is not changed by the chase or a
// reset.
void placeAt(engine::GameObject& g, engine::Vec2 p) {
  g.transform().setPosition({p.x, p.y, g.transform().position().z});
}

}  // namespace

void Level86::Start() {
  _as = getComponent<engine::AudioSource>();
  // The list is a registered field and may arrive filled; entries added behind old ones would no
  // longer match the zombies by index.
  zombieStartPoses.clear();
  for (auto& z : zombies) {
    engine::GameObject* zombie = SceneRefs::Need(z, *this, "zombies");
    // A missing zombie still gets an entry, which keeps later positions at the right index.
    zombieStartPoses.push_back(zombie ? worldXY(*zombie) : engine::Vec2{});
  }
  TriggerEmitter* g = SceneRefs::Need(guy, *this, "guy");
  if (!g) return;
  guyStartPos = worldXY(g->gameObject());
  g->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { Touched(other); }, this);
  if (auto* drag = g->gameObject().getComponent<DraggableItem>()) {
    drag->DragStartedEvent.addListener([this] { Chase(true); }, this);
    drag->DragEndedEvent.addListener([this] { Chase(false); }, this);
  } else {
    // Without that component nothing starts the chase, but the guy's contacts are still handled.
    engine::logError("{}: the guy has no DraggableItem", name());
  }
}

void Level86::Chase(bool on) {
  dragging = on;
  engine::AudioSource* source = _as.get();
  if (!source) return;
  if (on)
    source->play();
  else
    source->stop();
}

// Each zombie covers the same share of its remaining distance, so it slows down as it gets near.
// With speed 2 and a frame of 0.02 s the step is 0.04: a zombie 100 units away ends up 96 away. At
// the default speed of 200 the same frame gives 4, cut to 1, and the zombie lands on the guy at
// once.
void Level86::Update() {
  TriggerEmitter* g = guy.get();
  if (!dragging || !g) return;
  engine::Vec2 target = worldXY(g->gameObject());
  // Never past the guy: a factor of a whole step or more lands on him.
  float step = std::min(context().time().deltaTime * zombieSpeed, 1.0f);
  for (auto& z : zombies) {
    engine::GameObject* zombie = z.get();
    if (!zombie) continue;
    engine::Vec2 p = worldXY(*zombie);
    placeAt(*zombie, p + (target - p) * step);
  }
}

void Level86::Release() {
  TriggerEmitter* g = guy.get();
  if (!g) return;
  // A forced drop: raises DragEndedEvent, which stops the chase and its sound.
  if (auto* drag = g->gameObject().getComponent<DraggableItem>()) drag->HandlePointerUp(nullptr);
}

void Level86::Touched(engine::Collider2D& other) {
  TriggerEmitter* g = guy.get();
  if (won_ || !g) return;
  const std::string& tag = other.gameObject().tag();
  if (tag == "Player") {
    // Set first, so that a zombie contact arriving after the goal cannot send the guy back.
    won_ = true;
    Release();
    // Ending the drag is not enough here: the component is switched off so that the guy cannot be
    // picked up again after the win.
    if (auto* drag = g->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
    LevelEffects::Win(LevelEffects::correctPrefab(), g->gameObject(), gameObject());
  } else if (tag == "Enemy") {
    // Called before Res, while the guy is still where he was caught.
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), g->gameObject(), gameObject());
    // The drag ends before the positions are restored; with dragging still set, the next Update
    // would pull the zombies off their start positions again.
    Release();
    Res();
  }
}

// The loop is bounded by both lists because Res can also be called by name, and the positions
// exist only once Start has run.
void Level86::Res() {
  for (std::size_t i = 0; i < zombies.size() && i < zombieStartPoses.size(); ++i)
    if (engine::GameObject* zombie = zombies[i].get()) placeAt(*zombie, zombieStartPoses[i]);
  if (TriggerEmitter* g = guy.get()) placeAt(g->gameObject(), guyStartPos);
}

void register_level86(engine::TypeRegistry& r) {
  r.type<Level86>("Level86")
      .field("zombieSpeed", &Level86::zombieSpeed)
      .field("guy", &Level86::guy)
      .field("zombies", &Level86::zombies)
      .field("zombieStartPoses", &Level86::zombieStartPoses)
      .field("guyStartPos", &Level86::guyStartPos)
      .field("dragging", &Level86::dragging)
      .field("_as", &Level86::_as)
      .method("Res", &Level86::Res);
}
