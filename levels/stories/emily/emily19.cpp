/*
 * Tracks three independent tasks and wins on the first Update that finds isTree, isStone and
 * isSnow true together. Trigger callbacks set up in Start keep isStone and isShovelTouching
 * current, OnTree counts the shakes, and Update advances the snow through EmilyRub::Frame. The
 * tasks can be done in any order because the win check reads just their flags.
 */
#include "levels/stories/emily/emily19.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/emily_image.h"
#include "levels/stories/emily/shared/emily_rub.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Emily19::Start() {
  AS = getComponent<engine::AudioSource>();
  if (DraggableItem* s = SceneRefs::Need(shovel, *this, "shovel")) {
    if (auto* trigger = s->gameObject().getComponent<TriggerEmitter>()) {
      trigger->OnTriggerEnter2d.addListener(
          [this](engine::Collider2D& other) {
            if (StoryNames::Is(other, "snow")) isShovelTouching = true;
          },
          this);
      trigger->OnTriggerExit2d.addListener(
          [this](engine::Collider2D& other) {
            if (!StoryNames::Is(other, "snow")) return;
            isShovelTouching = false;
            // Leaving the snow sets the shovelling time back to 0, so 1.5 seconds before a slip
            // don't add to what follows.
            buttonTimer = 0;
          },
          this);
    }
  }
  if (TriggerEmitter* s = SceneRefs::Need(stone, *this, "stone")) {
    s->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          // isStone means off its place, so entering clears it and leaving sets it. A stone put
          // back before the other tasks are done no longer counts.
          if (StoryNames::Is(other, "stoneTrig")) isStone = false;
        },
        this);
    s->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (StoryNames::Is(other, "stoneTrig")) isStone = true;
        },
        this);
  }
  if (ButtonExtended* b = SceneRefs::Need(treeButton, *this, "treeButton"))
    b->onPress().addListener([this] { OnTree(); }, this);
}

void Emily19::OnTree() {
  ButtonExtended* b = treeButton.get();
  engine::GameObject* t = SceneRefs::Need(tree, *this, "tree");
  if (treeTouchCount >= kShakes || !b || !t) return;
  ++treeTouchCount;
  // Off while the tree swings, so a quick second press can't start another tween on top and use up
  // a shake. After the third shake it stays off.
  b->interactable = false;
  engine::tween::localRotate(t->transform(), {0, 0, kShakeAngle}, kShakeSeconds, engine::tween::RotateMode::LocalAxisAdd)
      .setEase(testCurve)
      .onComplete([this] {
        if (treeTouchCount < kShakes) {
          if (ButtonExtended* button = treeButton.get()) button->interactable = true;
          return;
        }
        StorySound::Play(*this, chickenAudio);
        if (engine::GameObject* front = SceneRefs::Need(treeFront, *this, "treeFront")) {
          if (auto* image = front->getComponent<engine::Image>())
            engine::tween::color(*image, engine::Color{1, 1, 1, 0}, kRevealSeconds);
          // A relative move: a front at y 40 ends at -35, fading to transparent over the same
          // second.
          engine::tween::anchorPosY(front->transform(), kRevealDrop, kRevealSeconds).setRelative();
        }
        // Set as the reveal starts, not when it ends, and also when treeFront is missing, so
        // neither holds up the win.
        isTree = true;
      });
}

void Emily19::Update() {
  if (over) return;
  // Comes ahead of the rubbing, so snow cleared in one Update is seen here in the next.
  if (isTree && isStone && isSnow) {
    over = true;
    if (EmilyImage* e = SceneRefs::Need(emily, *this, "emily")) e->Smile();
    StorySound::Play(*this, emilyAudio);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  if (isSnow) return;
  const DraggableItem* s = shovel.get();
  // Called on idle frames too, with false for a shovel that isn't both held and touching the snow,
  // until it reports the rubbing done.
  if (!EmilyRub::Frame(*this, s && s->dragging && isShovelTouching, context().time().deltaTime)) return;
  if (engine::GameObject* cleared = SceneRefs::Need(snow, *this, "snow")) cleared->setActive(false);
  isSnow = true;
}

// The rubbing settings are registered, so a scene can replace the header's 0.2, 3 and 2. The three
// task flags aren't; they begin false and change through play.
void register_emily19(engine::TypeRegistry& r) {
  r.type<Emily19>("Emily19")
      .field("emilyAudio", &Emily19::emilyAudio)
      .field("chickenAudio", &Emily19::chickenAudio)
      .field("testCurve", &Emily19::testCurve)
      .field("tree", &Emily19::tree)
      .field("canvas", &Emily19::canvas)
      .field("emily", &Emily19::emily)
      .field("treeButton", &Emily19::treeButton)
      .field("stone", &Emily19::stone)
      .field("shovel", &Emily19::shovel)
      .field("snow", &Emily19::snow)
      .field("mousePosChangeAmount", &Emily19::mousePosChangeAmount)
      .field("mousePosThreshold", &Emily19::mousePosThreshold)
      .field("timerMax", &Emily19::timerMax)
      .field("isShovelTouching", &Emily19::isShovelTouching)
      .field("treeFront", &Emily19::treeFront);
}
