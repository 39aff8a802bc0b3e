/*
 * Makes hole occupants peek out as the nut passes over them. Start records the trees and wires the
 * nut's enter and exit events, where isActive decides whether holes react. OnHole then wins once
 * on a red hole, while another hole runs a timed peek and hide with its collider off until the
 * end.
 */
#include "levels/stories/emily/emily12.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily12::Start() {
  for (DraggableItem* tree : SceneRefs::NeedAll(trees, *this, "trees")) {
    if (!tree) continue;
    // Both lists grow together, so index i means the same tree in each; a missing tree is left
    // out, so indexes may differ from those in trees.
    treesRT.emplace_back(&tree->gameObject());
    lastPoses.push_back(tree->transform().anchoredPosition());
  }
  TriggerEmitter* n = SceneRefs::Need(nut, *this, "nut");
  if (!n) return;
  n->OnTriggerEnter2d.addListener(
      [this](engine::Collider2D& other) {
        // isActive starts false, so no hole reacts until the nut has left a disableTrig.
        if (StoryNames::Is(other, "disableTrig")) isActive = false;
        if (isActive && StoryNames::Has(other, "hole")) OnHole(other);
      },
      this);
  n->OnTriggerExit2d.addListener(
      [this](engine::Collider2D& other) {
        if (StoryNames::Is(other, "disableTrig")) isActive = true;
      },
      this);
}

void Emily12::OnHole(engine::Collider2D& hole) {
  engine::GameObject& h = hole.gameObject();
  // The hole's first child is its occupant; a hole without children still plays the sound.
  engine::GameObject* occupant = h.childCount() > 0 ? h.child(0) : nullptr;
  if (StoryNames::Has(hole, "red")) {
    if (over) return;
    over = true;
    StorySound::Play(*this, appearAudio);
    // The negative x mirrors the occupant as it scales out.
    if (occupant) engine::tween::scale(occupant->transform(), engine::Vec3{-1, 1, 1}, kPeekSeconds);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  auto& tweens = engine::tween::TweenSystem::of(context());
  // The sequence below carries the hole's collider as its id, so a hole that is still busy is left
  // alone.
  if (tweens.isTweening(engine::tween::TweenId(&hole))) return;
  StorySound::Play(*this, appearAudio);
  hole.setEnabled(false);
  engine::tween::Sequence& peek = engine::tween::sequence().setId(engine::tween::TweenId(&hole)).setTarget(&hole);
  // With an occupant the sequence lasts 0.5 + 1 + 0.5 = 2 seconds. The closing interval covers the
  // separate hiding tween, so the collider comes back only after the occupant has shrunk.
  if (occupant) {
    engine::Transform& t = occupant->transform();
    // The hiding tween starts on its own when its turn comes, so that it
    // shrinks from the peeking scale (a nested one would take its start
    // when the sequence starts).
    peek.append(engine::tween::scale(t, engine::Vec3{-1, 1, 1}, kPeekSeconds))
        .appendInterval(kStaySeconds)
        .appendCallback([this, &t] {
          StorySound::Play(*this, disappearAudio);
          engine::tween::scale(t, engine::Vec3{0, 0, 0}, kPeekSeconds);
        })
        .appendInterval(kPeekSeconds);
  }
  // A handle is captured so that a hole destroyed during the peek is skipped at the end.
  engine::Handle<engine::Collider2D> back(&hole);
  peek.onComplete([back] {
    if (engine::Collider2D* c = back.get()) c->setEnabled(true);
  });
}

void register_emily12(engine::TypeRegistry& r) {
  r.type<Emily12>("Emily12")
      .field("appearAudio", &Emily12::appearAudio)
      .field("disappearAudio", &Emily12::disappearAudio)
      .field("maxY", &Emily12::maxY)
      .field("minY", &Emily12::minY)
      .field("nut", &Emily12::nut)
      .field("trees", &Emily12::trees);
}
