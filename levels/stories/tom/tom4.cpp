/*
 * Lets balls merge in pairs and counts the merges. The size that decides who swallows whom is kept
 * in flags, apart from the transforms, so it is up to date at once while the visible scale follows
 * by tween. Each merge takes one ball out of play, so the kMergesToWin merges need at least five
 * balls.
 */
#include "levels/stories/tom/tom4.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void Tom4::Start() {
  for (auto& h : balls) {
    TriggerEmitter* ball = SceneRefs::Need(h, *this, "balls");
    if (!ball) continue;
    // Only noted, not applied to the transform; the first merge animates the scale to 0.65.
    flags[ball] = kStartSize;
    ball->OnTriggerEnter2d.addListener([this, ball](engine::Collider2D& other) { OnBall(*ball, other); }, this);
  }
}

void Tom4::OnBall(TriggerEmitter& a, engine::Collider2D& other) {
  TriggerEmitter* b = other.gameObject().getComponent<TriggerEmitter>();
  auto ia = flags.find(&a);
  // Colliders that do not belong to a listed ball end up as end() and are ignored.
  auto ib = b ? flags.find(b) : flags.end();
  if (ia == flags.end() || ib == flags.end() || b == &a) return;
  // The larger ball's own listener does the swallowing.
  if (ia->second < ib->second) return;

  transform().setAsLastSibling();
  // Has to happen before the other ball's listener runs. With two balls of 0.5 the first call
  // makes its own 0.65, and the second then finds 0.5 < 0.65 and returns, so one contact is one
  // merge.
  ia->second += kGrowth;
  const float size = ia->second;
  other.setEnabled(false);
  DraggableItem* da = a.gameObject().getComponent<DraggableItem>();
  DraggableItem* db = b->gameObject().getComponent<DraggableItem>();
  if (da) da->Disable();
  if (db) db->Disable();

  // Half their separation beyond A, away from B.
  const engine::Vec3 p = a.transform().position(), q = b->transform().position();
  // With A at x = 100 and B at x = 60 both balls head for 120.
  const engine::Vec3 mergeAt = p + (p - q) * 0.5f;
  engine::Handle<DraggableItem> aDrag(da);
  engine::tween::move(a.transform(), mergeAt, kMergeSeconds).onComplete([aDrag] {
    if (DraggableItem* d = aDrag.get()) d->Enable();
  });
  engine::tween::scale(a.transform(), size, kMergeSeconds);
  // Both reach the same size and place, so B can vanish without a visible jump.
  engine::tween::scale(b->transform(), size, kMergeSeconds);
  StorySound::Play(*this, snapAudio);
  // A handle is captured and asked again, as the ball may be gone when the tween ends.
  engine::Handle<engine::GameObject> swallowed(&b->gameObject());
  engine::tween::move(b->transform(), mergeAt, kMergeSeconds).onComplete([swallowed] {
    if (engine::GameObject* g = swallowed.get()) g->setActive(false);
  });

  // Tested for equality, so a fifth merge does not win a second time.
  if (++count != kMergesToWin) return;
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomFaceHappySprite.name);
  StorySound::Play(*this, smileAudio);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_tom4(engine::TypeRegistry& r) {
  r.type<Tom4>("Tom4")
      .field("snapAudio", &Tom4::snapAudio)
      .field("smileAudio", &Tom4::smileAudio)
      .field("balls", &Tom4::balls)
      .field("tomFace", &Tom4::tomFace)
      .field("tomFaceHappySprite", &Tom4::tomFaceHappySprite);
}
