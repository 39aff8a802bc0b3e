/*
 * Start wires two steps that follow each other through the scene. The hippo touching the tree
 * swaps that tree for treeWithHippo, and letting go of the bent treeWithHippo starts this object's
 * Animator. The animation then calls Win, which changes Tom's face and ends the level.
 */
#include "levels/stories/tom/tom20.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"

void Tom20::Start() {
  RotateableItem* tree = SceneRefs::Need(treeWithHippo, *this, "treeWithHippo");
  if (tree) {
    tree->Init();
    if (auto* b = tree->gameObject().getComponent<ButtonExtended>())
      b->onRelease().addListener(
          [this] {
            RotateableItem* t = treeWithHippo.get();
            // The bend is judged on release, not while turning. A clamped angle of -45 or exactly
            // -40 goes on to the fling; -39 returns, and the player can bend the tree again. Once
            // over is set, later releases do nothing.
            if (over || !t || ExtensionMethods::ClampAngle_180(t->angle) > kBendToFling) return;
            t->setEnabled(false);
            if (auto* a = getComponent<engine::Animator>()) a->setEnabled(true);
            over = true;
          },
          this);
  }
  if (TriggerEmitter* h = SceneRefs::Need(hippo, *this, "hippo"))
    h->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          TriggerEmitter* piece = hippo.get();
          RotateableItem* t = treeWithHippo.get();
          if (!piece || !t || !StoryNames::Is(other, "tree")) return;
          AudioManager::PlaySnap();
          piece->gameObject().setActive(false);
          // The object that was touched is the one replaced, so the tree in the scene is known by
          // its name alone and needs no handle.
          ExtensionMethods::ReplaceWith(other.gameObject(), t->gameObject());
        },
        this);
}

void Tom20::Win() {
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_tom20(engine::TypeRegistry& r) {
  r.type<Tom20>("Tom20")
      .field("hippo", &Tom20::hippo)
      .field("treeWithHippo", &Tom20::treeWithHippo)
      .field("tomFace", &Tom20::tomFace)
      .field("tomHappySprite", &Tom20::tomHappySprite)
      .method("Win", &Tom20::Win);
}
