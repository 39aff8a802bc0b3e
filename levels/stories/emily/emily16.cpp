/*
 * Feeds bales to the horse, watches the lever's angle, and on the start button picks the winning
 * or the losing ending. Eat and Update may finish their tasks in either order; they share
 * balyaCount and armSnapped, which OnStart reads to judge the attempt. The end of the chosen
 * animation then leads to GameManager::WinGame or to Res.
 */
#include "levels/stories/emily/emily16.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/animation_event_emitter.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Emily16::Start() {
  for (TriggerEmitter* bale : SceneRefs::NeedAll(balyas, *this, "balyas"))
    if (bale)
      bale->OnTriggerEnter2d.addListener(
          [this, bale](engine::Collider2D& other) {
            if (other.gameObject().compareTag("Player")) Eat(*bale, other);
          },
          this);
  SceneRefs::OnClick(startButton, *this, "startButton", [this](engine::Button&) { OnStart(); });
}

void Emily16::Eat(TriggerEmitter& bale, engine::Collider2D& mouth) {
  // Collider and dragging go off first, so a bale being swallowed can't touch the mouth again and
  // be counted twice, and the finger doesn't pull against the tween.
  if (auto* collider = bale.gameObject().getComponent<engine::Collider2D>()) collider->setEnabled(false);
  if (auto* drag = bale.gameObject().getComponent<DraggableItem>()) drag->Disable();
  auto& move = engine::tween::move(bale.transform(), mouth.transform().position(), kEatSeconds);
  engine::tween::scale(bale.transform(), 0.0f, kEatSeconds);
  // Counted at contact, not when the tween ends, so start pressed while the last bale is still
  // shrinking already finds five.
  ++balyaCount;
  StorySound::Play(*this, eatAudio);
  if (balyaCount != kBales) return;
  for (const auto& body : horse)
    if (engine::Image* b = body.get()) b->setSprite(horseFatSprite.name);
  // Covers a lever snapped before the last bale is swallowed. A lever snapped later gets the happy
  // eye from Update, which by then sees balyaCount at 5.
  move.onComplete([this] {
    if (armSnapped) HappyEye();
  });
}

void Emily16::HappyEye() {
  if (engine::Image* eye = horseEye.get()) eye->setSprite(horseEyeHappySprite.name);
}

void Emily16::Update() {
  if (armSnapped) return;
  RotateableItem* lever = arm.get();
  // From 70 degrees up the lever is switched off and set to 73, so turns to 70 and to 85 both end
  // at the same angle. armSnapped makes this happen once.
  if (!lever || lever->angle < kSnapAngle) return;
  armSnapped = true;
  lever->setEnabled(false);
  lever->transform().setLocalEulerAngles({0, 0, kSnappedAngle});
  AudioManager::PlaySnap();
  if (balyaCount == kBales) HappyEye();
}

void Emily16::OnStart() {
  if (engine::Button* b = startButton.get()) b->setInteractable(false);
  engine::GameObject* rest = SceneRefs::Need(normal, *this, "normal");
  // Decided at the press and captured below, so a bale or lever finished while the ending plays
  // can't change the result.
  const bool ready = armSnapped && balyaCount == kBales;
  if (!ready) StorySound::Play(*this, kisnemeAudio);
  AnimationEventEmitter* ending = SceneRefs::Need(ready ? win : lose, *this, ready ? "win" : "lose");
  if (!rest || !ending) return;
  ExtensionMethods::ReplaceWith(*rest, ending->gameObject());
  ExtensionMethods::AddListenerOnce(ending->OnAnimationEnd, [this, ready] {
    if (ready)
      GameManager::WinGame(transform(), kWinAfter);
    else
      Res();
  });
}

void Emily16::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_emily16(engine::TypeRegistry& r) {
  r.type<Emily16>("Emily16")
      .field("kisnemeAudio", &Emily16::kisnemeAudio)
      .field("eatAudio", &Emily16::eatAudio)
      .field("normal", &Emily16::normal)
      .field("lose", &Emily16::lose)
      .field("win", &Emily16::win)
      .field("horse", &Emily16::horse)
      .field("horseFatSprite", &Emily16::horseFatSprite)
      .field("arm", &Emily16::arm)
      .field("balyas", &Emily16::balyas)
      .field("horseEye", &Emily16::horseEye)
      .field("horseEyeHappySprite", &Emily16::horseEyeHappySprite)
      .field("startButton", &Emily16::startButton);
}
