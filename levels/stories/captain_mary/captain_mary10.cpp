/*
 * Lets the player drag a digger and decides the level by where he is released. Trigger events keep
 * isTouching up to date during the drag, and Dropped reads it once when the drag ends. Dig then
 * animates the hole and the arm together, and the end of the arm's tween leads to the win or the
 * failure.
 */
#include "levels/stories/captain_mary/captain_mary10.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary10::Start() {
  DraggableItem* g = SceneRefs::Need(guy, *this, "guy");
  if (!g) return;
  if (auto* e = g->gameObject().getComponent<TriggerEmitter>()) {
    e->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) {
      if (StoryNames::Is(c, "trig")) isTouching = true;
    }, this);
    e->OnTriggerExit2d.addListener([this](engine::Collider2D& c) {
      if (StoryNames::Is(c, "trig")) isTouching = false;
    }, this);
  }
  // Taken anew at each drag, so several short drags don't add up to a long one.
  g->DragStartedEvent.addListener([this] {
    if (DraggableItem* d = guy.get()) startPos = d->transform().anchoredPosition();
  }, this);
  g->DragEndedEvent.addListener([this] { Dropped(); }, this);
}

void CaptainMary10::Dropped() {
  DraggableItem* g = guy.get();
  engine::GameObject* at = SceneRefs::Need(holePos, *this, "holePos");
  if (!g || !at) return;
  // Measures the straight line from start to release, not the path. With minDist 20, a move of
  // (12, 9) is 15 long and is ignored, while (16, 12) is exactly 20 and digs.
  if (engine::Vec2::distance(startPos, g->transform().anchoredPosition()) < minDist) return;
  // One dig per level: from here on he can't be dragged again.
  g->setEnabled(false);
  engine::GameObject* hole = CaptainMaryPieces::Make(*this, holePrefab, at->transform().position());
  if (!hole) return;
  // Both under the level: the hole takes his place in the order, so it is drawn just behind him.
  hole->transform().setSiblingIndex(g->transform().siblingIndex());
  StorySound::Own(*this, true);
  Dig(*hole, isTouching);
}

void CaptainMary10::Dig(engine::GameObject& hole, bool good) {
  if (auto* image = hole.getComponent<engine::Image>()) {
    image->setSprite((good ? holeGood : holeBad).name);
    image->setColor({1, 1, 1, 0});
    // Must last as long as the digging: 8 swings of 0.5 s make 4 s, equal to kFadeIn, so the hole
    // is fully visible just as the arm stops. An even number of swings also brings the arm back to
    // its first angle.
    engine::tween::color(*image, engine::Color::white(), kFadeIn).setTarget(this);
  }
  engine::GameObject* a = SceneRefs::Need(arm, *this, "arm");
  if (!a) return;
  // The callback runs seconds later, so it holds a handle, which it can test, instead of a
  // reference to the hole.
  engine::Handle<engine::GameObject> pit(&hole);
  engine::tween::rotate(a->transform(), {0, 0, -40}, kDigSwing)
      .setLoops(kSwings, engine::tween::LoopType::Yoyo)
      .setEase(engine::tween::Ease::InOutSine)
      .setTarget(this)
      .onComplete([this, good, pit] {
        StorySound::Own(*this, false);
        if (good) {
          Win(nullptr, 1.5f);
          return;
        }
        DraggableItem* g = guy.get();
        engine::GameObject* h = pit.get();
        if (g && h) {
          engine::Transform& t = g->transform();
          engine::tween::move(t, h->transform().position(), 1).setTarget(this);
          // 500 degrees is one full turn and 140 more, added to his present angle while he shrinks
          // into the hole.
          engine::tween::rotate(t, {0, 0, 500}, 1, engine::tween::RotateMode::WorldAxisAdd).setTarget(this);
          engine::tween::scale(t, 0.f, 1).setTarget(this);
        }
        Res(1.5f);
      });
}

void register_captain_mary10(engine::TypeRegistry& r) {
  r.type<CaptainMary10>("CaptainMary10")
      .base<LevelBase>()
      .field("guy", &CaptainMary10::guy)
      .field("arm", &CaptainMary10::arm)
      .field("holePrefab", &CaptainMary10::holePrefab)
      .field("holePos", &CaptainMary10::holePos)
      .field("isTouching", &CaptainMary10::isTouching)
      .field("holeGood", &CaptainMary10::holeGood)
      .field("holeBad", &CaptainMary10::holeBad)
      .field("minDist", &CaptainMary10::minDist)
      .field("startPos", &CaptainMary10::startPos);
}
