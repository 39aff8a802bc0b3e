/*
 * Turns rubbing with the shovel into digging time, and digging time into snow stages. Start checks
 * the references, remembers the first snow sprite and listens for the shovel entering and leaving
 * the snow. Update smooths the pointer's speed and counts time while the shovel is held, touching
 * and moving fast enough. The sprite on show records the stage, and reaching the last one wins.
 */
#include "levels/stories/betty/betty15.h"

#include <cmath>
#include <string>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Betty15::Start() {
  engine::Image* heap = SceneRefs::Need(bg, *this, "bg");
  DraggableItem* s = SceneRefs::Need(shovel, *this, "shovel");
  // Leaving early keeps ready_ false, so Update does nothing in a scene that is not fully set up.
  if (!heap || !s || !SceneRefs::Need(canvas, *this, "canvas")) return;
  // Update indexes stages 0 to 2 directly, so the count is settled here before ready_ is set.
  if (bgStages.size() != kStages) {
    engine::logError("{}: bgStages needs {} sprites, has {}", name(), kStages, bgStages.size());
    return;
  }
  ready_ = true;
  // Kept because the untouched snow is not among bgStages, and Update has to recognise it to begin
  // the first stage.
  bgS.name = heap->sprite();
  for (const auto& h : betty)
    if (engine::GameObject* part = h.get())
      engine::tween::anchorPosX(part->transform(), 3, 0.15f)
          .setRelative()
          .setEase(engine::tween::Ease::Linear)
          .setLoops(-1, engine::tween::LoopType::Yoyo);
  AS = getComponent<engine::AudioSource>();
  if (auto* te = s->getComponent<TriggerEmitter>()) {
    te->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "snow")) isShovelTouching = true;
        },
        this);
    te->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "snow")) isShovelTouching = false;
        },
        this);
  }
  s->DragStartedEvent.addListener(
      [this] {
        // Tilts the shovel at each grab; nothing here turns it back on release.
        if (DraggableItem* d = shovel.get()) d->transform().setLocalEulerAngles({0, 0, 50});
      },
      this);
}

void Betty15::Update() {
  if (!ready_ || over || isSnow) return;
  engine::GameObject* cv = canvas.get();
  engine::Image* heap = bg.get();
  DraggableItem* s = shovel.get();
  if (!cv || !heap || !s) return;
  // Movement is measured in canvas units, the same units as mousePosThreshold.
  const engine::Vec2 p = ExtensionMethods::ScreenToCanvasPoint(cv->transform(), engine::Input::get().mousePosition());
  const engine::Vec2 moved = p - lastMousePos;
  // Moves a share of the way to the latest movement, so one jerk or one still frame counts for
  // little. A steady 10 a frame gives 2, 3.6, 4.88 and passes the threshold of 3 on the second
  // frame.
  mousePosChange += (std::hypot(moved.x, moved.y) - mousePosChange) * mousePosChangeAmount;
  engine::AudioSource* dig = AS.get();
  if (s->dragging && isShovelTouching && mousePosChange > mousePosThreshold) {
    // The time is a running total, kept through pauses and between stages, so the limits below are
    // 1.5, 3 and 4.5 seconds from the start, not per stage.
    buttonTimer += context().time().deltaTime;
    if (dig && !dig->isPlaying()) dig->play();
    const std::string& now = heap->sprite();
    // Each branch needs the sprite of the stage before it, so at most one stage passes in a frame
    // and none is skipped.
    if (now == bgStages[1].name && buttonTimer > 4.5f) {
      heap->setSprite(bgStages[2].name);
      // Makes Update return from the next frame on, so the win happens once.
      isSnow = true;
      if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
      StorySound::Play(*this, smileAudio);
      Win();
      // The sound has to stop here, since Update will not reach the branch below again.
      if (dig) dig->stop();
    } else if (now == bgStages[0].name && buttonTimer > 3) {
      heap->setSprite(bgStages[1].name);
    } else if (now == bgS.name && buttonTimer > 1.5f) {
      heap->setSprite(bgStages[0].name);
    }
  } else if (dig && dig->isPlaying()) {
    dig->stop();
  }
  // Updated on idle frames too; otherwise the first frame of a new stroke would count all the
  // movement since the last one as a single leap.
  lastMousePos = p;
}

void register_betty15(engine::TypeRegistry& r) {
  r.type<Betty15>("Betty15")
      .base<LevelBase>()
      .field("smileAudio", &Betty15::smileAudio)
      .field("betty", &Betty15::betty)
      .field("bg", &Betty15::bg)
      .field("bgStages", &Betty15::bgStages)
      .field("canvas", &Betty15::canvas)
      .field("bgS", &Betty15::bgS)
      .field("shovel", &Betty15::shovel)
      .field("snow", &Betty15::snow)
      .field("buttonTimer", &Betty15::buttonTimer)
      .field("mousePosChange", &Betty15::mousePosChange)
      .field("mousePosChangeAmount", &Betty15::mousePosChangeAmount)
      .field("mousePosThreshold", &Betty15::mousePosThreshold)
      .field("lastMousePos", &Betty15::lastMousePos)
      .field("timerMax", &Betty15::timerMax)
      .field("isShovelTouching", &Betty15::isShovelTouching)
      .field("isSnow", &Betty15::isSnow)
      .field("AS", &Betty15::AS)
      .field("face1", &Betty15::face1)
      .field("face2", &Betty15::face2);
}
