/*
 * Runs a feeding puzzle from distances measured every frame. Start records where both foods stand
 * and wires their drag events, so a release starts a flight home and a new grab stops it. Update
 * turns the hamburger's distance into Timmy's sprite, and that sprite is the state that decides
 * whether the broccoli counts. Eat ends the level by setting over, after which Update does
 * nothing.
 */
#include "levels/main/1xx/level164.h"

#include "core/components/draggable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

DraggableItem* ItemOn(const engine::Handle<engine::GameObject>& food) {
  return food ? food->getComponent<DraggableItem>() : nullptr;
}

// The food's distance to the mouth in canvas units.
float ToMouth(const engine::Handle<engine::GameObject>& food, const engine::Handle<engine::GameObject>& mouth) {
  // A missing object counts as very far away, so with ordinary distances neither test in Update
  // passes for it.
  if (!food || !mouth) return 1e9f;
  return engine::Vec2::distance(food->transform().anchoredPosition(), mouth->transform().anchoredPosition());
}

// Identified by the food's object, so its next drag start stops it.
engine::tween::Tweener<engine::Vec3>& FlyHome(engine::Transform& food, engine::Vec2 home, float seconds) {
  // Only x and y go home; the food keeps its own depth.
  return engine::tween::move(food, {home.x, home.y, food.position().z}, seconds).setId(&food.gameObject());
}

}  // namespace

void Level164::Start() {
  engine::GameObject* ham = SceneRefs::Need(hamburger, *this, "hamburger");
  engine::GameObject* bro = SceneRefs::Need(brokoli, *this, "brokoli");
  SceneRefs::Need(mouthPos, *this, "mouthPos");
  SceneRefs::Need(timmy, *this, "timmy");
  if (ham) hamPos = ham->transform().position().xy();
  if (bro) broPos = bro->transform().position().xy();
  if (DraggableItem* item = ItemOn(hamburger)) {
    item->DragStartedEvent.addListener(
        [this] {
          // hamActive is set by hand after the kill, so a hamburger caught in mid-flight counts
          // again at once, without relying on the flight's callback.
          if (engine::GameObject* h = hamburger.get()) engine::tween::TweenSystem::current().kill(h);
          hamActive = true;
        },
        this);
    item->DragEndedEvent.addListener(
        [this] {
          engine::GameObject* h = hamburger.get();
          if (!h) return;
          hamActive = false;
          FlyHome(h->transform(), hamPos, kHomeSeconds).onComplete([this] { hamActive = true; });
        },
        this);
  }
  if (DraggableItem* item = ItemOn(brokoli)) {
    item->DragStartedEvent.addListener(
        [this] {
          if (engine::GameObject* b = brokoli.get()) engine::tween::TweenSystem::current().kill(b);
        },
        this);
    item->DragEndedEvent.addListener(
        [this] {
          if (engine::GameObject* b = brokoli.get()) FlyHome(b->transform(), broPos, kHomeSeconds);
        },
        this);
  }
}

// The sprite name is the only record of the mood, so timmyHappy needs a name of its own among the
// faces. Without a face this is false and the broccoli cannot win.
bool Level164::happy() const {
  engine::Image* face = timmy.get();
  return face && face->sprite() == timmyHappy.name;
}

void Level164::Update() {
  if (over) return;
  engine::Image* face = timmy.get();
  // With the default distances, a hamburger 60 units away makes him happy, and one 20 units away
  // is a wrong answer as well. The sound plays once per approach, because it needs a face that is
  // not happy yet.
  if (ToMouth(hamburger, mouthPos) < distanceToOpenMouth) {
    if (face && !happy()) {
      PlayLevelClip(*this, yeySound);
      face->setSprite(timmyHappy.name);
    }
  } else if (face) {
    face->setSprite(timmyThinking.name);
  }
  // hamActive drops when the drag ends, so a hamburger passing the mouth on its way home is not
  // judged again.
  if (hamActive && ToMouth(hamburger, mouthPos) < distanceToEat) {
    LevelEffects::Wrong(LevelEffects::wrongPrefab(), gameObject(), gameObject());
    // Sent home at once, so one attempt gives one mark.
    LevelDrops::ForceRelease(ItemOn(hamburger));
  }
  // Comes after the face was set above, so happy() reflects the hamburger's distance in this same
  // frame.
  if (ToMouth(brokoli, mouthPos) < distanceToEat && happy()) Eat();
}

void Level164::Eat() {
  over = true;
  if (engine::Image* face = timmy.get()) face->setSprite(timmyAngry.name);
  PlayLevelClip(*this, angrySound);
  if (engine::GameObject* b = brokoli.get()) {
    if (DraggableItem* item = ItemOn(brokoli)) item->setEnabled(false);
    // A flight home may still be running under this id and would compete with the move into the
    // mouth.
    engine::tween::TweenSystem::current().kill(b);
    if (engine::GameObject* mouth = mouthPos.get()) {
      engine::Vec3 to = mouth->transform().position();
      to.z = b->transform().position().z;
      engine::tween::move(b->transform(), to, kEatSeconds);
    }
    engine::tween::scale(b->transform(), 0, kEatSeconds);
  }
  LevelDrops::WinAfter(*this, kWinDelay);
  DraggableItem* ham = ItemOn(hamburger);
  LevelDrops::ForceRelease(ham);
  if (ham) ham->setEnabled(false);
}

void register_level164(engine::TypeRegistry& r) {
  r.type<Level164>("Level164")
      .field("yeySound", &Level164::yeySound)
      .field("angrySound", &Level164::angrySound)
      .field("distanceToOpenMouth", &Level164::distanceToOpenMouth)
      .field("distanceToEat", &Level164::distanceToEat)
      .field("mouthPos", &Level164::mouthPos)
      .field("timmy", &Level164::timmy)
      .field("timmyThinking", &Level164::timmyThinking)
      .field("timmyAngry", &Level164::timmyAngry)
      .field("timmyHappy", &Level164::timmyHappy)
      .field("hamburger", &Level164::hamburger)
      .field("brokoli", &Level164::brokoli)
      .field("hamPos", &Level164::hamPos)
      .field("broPos", &Level164::broPos)
      .field("over", &Level164::over)
      .field("hamActive", &Level164::hamActive);
}
