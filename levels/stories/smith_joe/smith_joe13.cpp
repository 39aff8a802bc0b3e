/*
 * Moves the shark toward the current holder of the fish every frame and fails the attempt when it
 * gets close. Dropping the fish on the other hero's trigger changes state, which Update reads to
 * choose whom to chase, and raises count, which ends the level at five. Once over is set, by a
 * catch or by the fifth pass, both the chase and further passes stop.
 */
#include "levels/stories/smith_joe/smith_joe13.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/smith_joe/shared/smith_joe_turn.h"

// Shared by the level's instances and not cleared here, so starting the level again in the same
// context skips the laugh.
engine::ContextStatic<bool> SmithJoe13::badPlayed{false};

void SmithJoe13::Start() {
  if (!badPlayed) {
    badPlayed = true;
    StorySound::Play(*this, manLaughAudio);
  }
  // 150 is a speed, not a duration: from x = 100 the 900 units to 1000 take 6 s, after the 1 s
  // delay.
  if (engine::GameObject* e = SceneRefs::Need(eddie, *this, "eddie"))
    engine::tween::anchorPosX(e->transform(), 1000, 150)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setDelay(1);
  TriggerEmitter* f = SceneRefs::Need(fish, *this, "fish");
  if (!f) return;
  drag_ = f->getComponent<DraggableItem>();
  f->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { FishIn(other); }, this);
}

void SmithJoe13::Update() {
  if (over) return;
  engine::GameObject* s = shark.get();
  // Any state but 0 means Smith, which covers the -1 before the first pass.
  engine::GameObject* chased = (state == 0 ? joe : smith).get();
  if (!s || !chased) return;
  engine::Transform& t = s->transform();
  engine::Vec2 to = chased->transform().anchoredPosition();
  engine::Vec2 way = (to - t.anchoredPosition()).normalized();
  t.setAnchoredPosition(t.anchoredPosition() + way * (context().time().deltaTime * sharkSpeed));
  if ((to - t.anchoredPosition()).length() < distReq) {
    over = true;
    Res(0);
  }
}

void SmithJoe13::FishIn(engine::Collider2D& other) {
  if (over) return;
  // Comparing with state ignores the hero who already has the fish. Smith also needs an earlier
  // pass, so from the defaults the order is Joe, Smith, Joe, Smith, Joe; odd counts are Joe's,
  // which is why only this branch looks for 5.
  if (StoryNames::Is(other, "joeTrig") && state != 0) {
    state = 0;
    HandOver(other.gameObject());
    if (count == 5) WornOut();
  } else if (StoryNames::Is(other, "smithTrig") && state != 1 && count >= 1) {
    state = 1;
    HandOver(other.gameObject());
  }
}

void SmithJoe13::HandOver(engine::GameObject& to) {
  AudioManager::PlaySnap();
  if (TriggerEmitter* f = fish.get()) {
    engine::Transform& t = f->transform();
    t.setParent(&to.transform(), true);
    t.setPosition(to.transform().position());
    // Ends the drag so the fish stays with its new holder, and records the new world position,
    // which is why this comes after setPosition.
    if (DraggableItem* d = drag_.get()) {
      d->dragging = false;
      d->startPos = {t.position().x, t.position().y};
    }
  }
  if (engine::GameObject* s = shark.get()) SmithJoeTurn::FaceAbout(s->transform());
  ++count;
}

void SmithJoe13::WornOut() {
  StorySound::Play(*this, numbAudio);
  over = true;
  if (DraggableItem* d = drag_.get()) d->Disable();
  // Only the image goes off; the shark object stays active, so objects under it can still show.
  if (engine::GameObject* s = shark.get())
    if (auto* im = s->getComponent<engine::Image>()) im->setEnabled(false);
  if (engine::GameObject* tired = SceneRefs::Need(shark2, *this, "shark2")) tired->setActive(true);
  for (const auto& f : face1)
    if (engine::GameObject* o = f.get()) o->setActive(false);
  for (const auto& f : face2)
    if (engine::GameObject* o = f.get()) o->setActive(true);
  Win(nullptr, 2.5f);
}

void register_smith_joe13(engine::TypeRegistry& r) {
  r.type<SmithJoe13>("SmithJoe13")
      .base<LevelBase>()
      .field("numbAudio", &SmithJoe13::numbAudio)
      .field("manLaughAudio", &SmithJoe13::manLaughAudio)
      .field("eddie", &SmithJoe13::eddie)
      .field("fish", &SmithJoe13::fish)
      .field("fanPiece", &SmithJoe13::fanPiece)
      .field("shark", &SmithJoe13::shark)
      .field("smith", &SmithJoe13::smith)
      .field("joe", &SmithJoe13::joe)
      .field("state", &SmithJoe13::state)
      .field("count", &SmithJoe13::count)
      .field("distReq", &SmithJoe13::distReq)
      .field("sharkSpeed", &SmithJoe13::sharkSpeed)
      .field("shark2", &SmithJoe13::shark2)
      .field("face1", &SmithJoe13::face1)
      .field("face2", &SmithJoe13::face2);
}
