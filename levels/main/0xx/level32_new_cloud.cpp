/*
 * Reacts once to the cloud touching the object tagged "Player": it freezes the cloud, plays the
 * animation and turns crying into laughter. The change of sound is split in two: the collision
 * stops the source and loads the new clip, and the callback after winDelay plays it together with
 * the correct effect.
 */
#include "levels/main/0xx/level32_new_cloud.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/level_effects.h"

void Level32_new_cloud::OnCollisionEnter2D(engine::Collision2D& collision) {
  // A collision with another tag leaves done_ unset, so the cloud can still be brought to the
  // right place later.
  if (done_ || collision.gameObject().tag() != "Player") return;
  done_ = true;
  if (auto* own = getComponent<engine::AudioSource>()) own->play();
  if (auto* cry = SceneRefs::Need(ciglikSource, *this, "ciglikSource")) {
    cry->stop();
    // An empty gulmeClip clears the clip, so the crying can't come back when the callback plays
    // this source.
    cry->setClip(gulmeClip.empty() ? nullptr : engine::AudioSystem::of(context()).clip(gulmeClip.name));
    cry->setLoop(false);
  }
  // Collider and dragging both go off, so the cloud can't be moved on while the wait runs.
  if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
  if (auto* drag = getComponent<DraggableItem>()) drag->Disable();
  if (auto* a = SceneRefs::Need(anim, *this, "anim")) a->play("anim");
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (auto* laugh = ciglikSource.get()) laugh->play();
    engine::GameObject* parent = gameObject().parent();
    // The win is tied to the end of the shown effect, so it needs ShowInside to return one.
    if (auto* shown = LevelEffects::ShowInside(LevelEffects::correctPrefab(), parent ? *parent : gameObject()))
      shown->WinOnDestroyed();
  });
}

void register_level32_new_cloud(engine::TypeRegistry& r) {
  r.type<Level32_new_cloud>("Level32_new_cloud")
      .field("anim", &Level32_new_cloud::anim)
      .field("ciglikSource", &Level32_new_cloud::ciglikSource)
      .field("gulmeClip", &Level32_new_cloud::gulmeClip)
      .field("winDelay", &Level32_new_cloud::winDelay);
}
