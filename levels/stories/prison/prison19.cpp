/*
 * Tracks covers and digging per hole through trigger contacts, and tests the arrangement whenever
 * a cover is let go. CoverOn and the exit listener keep holeTouches, which both permits digging
 * and later proves that the holes are covered, while count records the holes dug. Once both agree,
 * CoverReleased starts the cops walking, each arrival calls Fall, and a separate timer ends the
 * level.
 */
#include "levels/stories/prison/prison19.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/prison/shared/show_all.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison19::Start() {
  // The counters must be sized before the listeners are added, as these index them by hole number.
  holeTouches.assign(holes.size(), 0);
  for (int i = 0; i < static_cast<int>(holes.size()); ++i) {
    TriggerEmitter* hole = SceneRefs::Need(holes[i], *this, "holes");
    if (!hole) continue;
    // The index is captured by value, so each listener keeps its own hole after the loop has moved
    // on.
    hole->OnTriggerEnter2d.addListener([this, i](engine::Collider2D& other) { CoverOn(i, other); }, this);
    hole->OnTriggerExit2d.addListener(
        [this, i](engine::Collider2D& other) {
          if (!StoryNames::Has(other, "kapak")) return;
          StorySound::Play(*this, kapakOpenAudio);
          --holeTouches[i];
        },
        this);
    // Covers get their release listener by hole index, so a cover numbered past the last hole
    // would not trigger the check.
    if (i < static_cast<int>(kapaks.size()))
      if (DraggableItem* cover = SceneRefs::Need(kapaks[i], *this, "kapaks"))
        cover->DragEndedEvent.addListener([this] { CoverReleased(); }, this);
  }
  if (ButtonExtended* closet = SceneRefs::Need(closet1, *this, "closet1"))
    closet->onPress().addListener(
        [this] {
          StorySound::Play(*this, closetOpenAudio);
          if (ButtonExtended* shut = closet1.get(); shut && closet2)
            ExtensionMethods::ReplaceWith(shut->gameObject(), *closet2);
        },
        this);
}

void Prison19::CoverOn(int i, const engine::Collider2D& other) {
  if (StoryNames::Has(other, "kapak")) {
    // The first three contacts raise asd to 1, 2 and 3 and stay silent; the fourth is the first to
    // play the snap.
    if (++asd > kStartCovers) AudioManager::PlaySnap();
    ++holeTouches[i];
    return;
  }
  // The shovel works on a hole with no cover touching it, at the moment it enters the trigger.
  if (!StoryNames::Is(other, "shovel") || holeTouches[i] != 0) return;
  TriggerEmitter* hole = holes[i].get();
  auto* image = hole ? hole->gameObject().getComponent<engine::Image>() : nullptr;
  // The sprite doubles as the dug mark: a hole already showing the cleaned sprite is not counted
  // again, so count can't pass the number of holes.
  if (!image || image->sprite() == dirtCleanedSprite.name) return;
  StorySound::Play(*this, digAudio);
  image->setSprite(dirtCleanedSprite.name);
  ++count;
}

// Takes a whole-number size from the 200 to 400 range, then a second draw for the sign, so that
// falling things turn either way by differing amounts.
float Prison19::Spin() {
  engine::Random& random = context().random();
  const float r = static_cast<float>(random.range(200, 400));
  return random.range(-1.0f, 1.0f) < 0 ? -r : r;
}

void Prison19::CoverReleased() {
  if (count != static_cast<int>(holes.size())) return;
  // Exactly one cover per hole is required: with three holes, counts of 1, 1, 1 pass, while 2, 0,
  // 1 fail although three covers are in use.
  for (int touches : holeTouches)
    if (touches != 1) return;
  // Dragging is switched off before the cops set off, so that the arrangement just checked stays
  // put while they walk.
  for (const auto& k : kapaks)
    if (DraggableItem* cover = k.get()) cover->setEnabled(false);
  StorySound::Play(*this, moveAudio);
  for (int i = 0; i < static_cast<int>(cops.size()) && i < static_cast<int>(copPoses.size()); ++i) {
    engine::GameObject* cop = cops[i].get();
    engine::GameObject* to = copPoses[i].get();
    if (!cop || !to) continue;
    tw::anchorPos(cop->transform(), to->transform().anchoredPosition(), kWalkSeconds)
        .setEase(tw::Ease::Linear)
        .onComplete([this, i] { Fall(i); });
  }
  // The delay equals the 1.5 s walk plus the 1 s fall. It is a timer of its own, so a missing cop
  // or target doesn't hold up the win.
  ExtensionMethods::WaitAndDo(this, kWinAfterRelease, [this] {
    ShowAll(faces1, false);
    ShowAll(faces2, true);
    tw::TweenSystem::of(context()).kill("black");
    Win();
  });
}

// Expects an index valid for cops, which the loop in CoverReleased ensures; holes and kapaks may
// be shorter and are checked here.
void Prison19::Fall(int i) {
  // The cops arrive together, so the sound is tied to the first one and plays once.
  if (i == 0) StorySound::Play(*this, fallAudio);
  TriggerEmitter* hole = i < static_cast<int>(holes.size()) ? holes[i].get() : nullptr;
  engine::GameObject* cop = cops[i].get();
  if (!hole || !cop) return;
  tw::anchorPos(cop->transform(), hole->transform().anchoredPosition(), kFallSeconds);
  tw::scale(cop->transform(), 0, kFallSeconds);
  tw::rotate(cop->transform(), {0, 0, Spin()}, kFallSeconds, tw::RotateMode::WorldAxisAdd);
  if (i >= static_cast<int>(kapaks.size())) return;
  if (DraggableItem* cover = kapaks[i].get()) {
    tw::scale(cover->transform(), 0, kFallSeconds);
    // The cover is moved by world position, unlike the cop, so it needn't share the hole's
    // anchoring.
    tw::move(cover->transform(), hole->transform().position(), kFallSeconds);
    tw::rotate(cover->transform(), {0, 0, Spin()}, kFallSeconds, tw::RotateMode::WorldAxisAdd);
  }
}

void register_prison19(engine::TypeRegistry& r) {
  r.type<Prison19>("Prison19")
      .base<LevelBase>()
      .field("fallAudio", &Prison19::fallAudio)
      .field("moveAudio", &Prison19::moveAudio)
      .field("kapakOpenAudio", &Prison19::kapakOpenAudio)
      .field("digAudio", &Prison19::digAudio)
      .field("closetOpenAudio", &Prison19::closetOpenAudio)
      .field("faces1", &Prison19::faces1)
      .field("faces2", &Prison19::faces2)
      .field("closet1", &Prison19::closet1)
      .field("closet2", &Prison19::closet2)
      .field("kapaks", &Prison19::kapaks)
      .field("holes", &Prison19::holes)
      .field("dirtCleanedSprite", &Prison19::dirtCleanedSprite)
      .field("count", &Prison19::count)
      .field("cops", &Prison19::cops)
      .field("copPoses", &Prison19::copPoses);
}
