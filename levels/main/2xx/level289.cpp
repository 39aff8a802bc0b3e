/*
 * Lets a log be laid as a bridge, then walks two figures to their meeting place and wins. Update
 * passes the log and its collider to the pinch gate on each frame, and a contact of the log's
 * trigger leads to Bridge. Bridge fixes the log and starts the walks, and the end of the girl's
 * walk calls Meet, which shows the heart and schedules the win. Control runs one way through these
 * steps, with no reset.
 */
#include "levels/main/2xx/level289.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/pinchable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level289::Start() {
  TriggerEmitter* l = LevelDrops::OnEnter(log, *this, "log", [this](engine::Collider2D& other) { Bridge(other); });
  if (!l) return;
  // Both handles are also scene fields, but the log's own object and collider replace what the
  // scene gave them.
  logT = &l->gameObject();
  logC = l->getComponent<engine::BoxCollider2D>();
  // The result is not used; the call is there for its check alone.
  SceneRefs::Need(logC, *this, "logC");
}

void Level289::Update() {
  // Repeated on each frame because the player can pinch the log at any moment before it is laid.
  if (engine::GameObject* t = logT.get()) LevelMechanisms::PinchGate(t->transform(), logC.get(), kLongEnough);
}

void Level289::Bridge(engine::Collider2D& other) {
  TriggerEmitter* l = log.get();
  if (!l) return;
  // The trigger, the dragging and the pinching all end before the log is placed, so no finger can
  // move or resize it under the walkers and no second contact restarts the walks.
  l->setEnabled(false);
  if (auto* drag = l->getComponent<DraggableItem>()) drag->setEnabled(false);
  if (auto* pinch = l->getComponent<PinchableItem>()) pinch->setEnabled(false);
  engine::Vec3 p = other.transform().position();
  // Only x and y come from the object touched; its depth is not passed on.
  LevelDrops::PutAt(l->transform(), {p.x, p.y});
  AudioManager::PlaySnap();
  PlayLevelClip(*this, swipeSound);
  engine::Image* b = SceneRefs::Need(boy, *this, "boy");
  engine::Image* g = SceneRefs::Need(girl, *this, "girl");
  engine::GameObject* bEnd = SceneRefs::Need(boyEndPos, *this, "boyEndPos");
  engine::GameObject* gEnd = SceneRefs::Need(girlEndPos, *this, "girlEndPos");
  // The boy's walk is optional: without it the girl still walks and the level still ends.
  if (b && bEnd) engine::tween::move(b->transform(), bEnd->transform().position(), kWalkSeconds);
  // Without the girl's walk they never meet: the level waits for it.
  if (g && gEnd)
    engine::tween::move(g->transform(), gEnd->transform().position(), kWalkSeconds).onComplete([this] { Meet(); });
}

void Level289::Meet() {
  if (engine::GameObject* h = SceneRefs::Need(heart, *this, "heart")) {
    // Shown first, so that the growth is seen from its beginning.
    h->setActive(true);
    engine::tween::scale(h->transform(), kHeartScale, kHeartSeconds);
  }
  // Looked up again through the handles, since the walk has taken time and either figure may be
  // gone. A missing one only skips its new sprite and does not hold up the win.
  if (engine::Image* b = boy.get()) b->setSprite(boyHappy.name);
  if (engine::Image* g = girl.get()) g->setSprite(girlHappy.name);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level289(engine::TypeRegistry& r) {
  r.type<Level289>("Level289")
      .field("heart", &Level289::heart)
      .field("swipeSound", &Level289::swipeSound)
      .field("boy", &Level289::boy)
      .field("girl", &Level289::girl)
      .field("boyHappy", &Level289::boyHappy)
      .field("girlHappy", &Level289::girlHappy)
      .field("boyEndPos", &Level289::boyEndPos)
      .field("girlEndPos", &Level289::girlEndPos)
      .field("log", &Level289::log)
      .field("logT", &Level289::logT)
      .field("logC", &Level289::logC);
}
