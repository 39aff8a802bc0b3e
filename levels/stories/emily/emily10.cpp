/*
 * Plays the bull's run after the gate is pressed and ends it in one of two ways. Charge builds a
 * two-leg tween sequence, first to a marker and then to the cow, under an id made from the bull's
 * TriggerEmitter. If the bull's trigger is entered on the way, OnHit kills the sequence by that
 * same id, drops the apples and wins. If the run finishes, its completion calls Res, which
 * reloads.
 */
#include "levels/stories/emily/emily10.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// Sizes the image to the new sprite after the swap, so the picture is not stretched into the old
// one's rectangle.
void Show(engine::Image* image, const engine::SpriteRef& sprite) {
  if (!image) return;
  image->setSprite(sprite.name);
  image->setNativeSize();
}

}  // namespace

void Emily10::Start() {
  TriggerEmitter* bull = SceneRefs::Need(bullTE, *this, "bullTE");
  // Without the bull the gate is not wired either, so a press starts nothing.
  if (!bull) return;
  bullImage = bull->gameObject().getComponent<engine::Image>();
  bull->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { OnHit(); }, this);
  if (ButtonExtended* gate = SceneRefs::Need(fenceDoor, *this, "fenceDoor"))
    gate->onPress().addListener([this] { Charge(); }, this);
}

void Emily10::Charge() {
  StorySound::Play(*this, doorAudio);
  engine::GameObject* c = SceneRefs::Need(cow, *this, "cow");
  // The cow is fixed in place before her position is read below as the end of the run.
  if (c)
    if (auto* drag = c->getComponent<DraggableItem>()) drag->Disable();
  // Hiding the gate also keeps it from being pressed again during the run.
  if (ButtonExtended* gate = fenceDoor.get()) gate->gameObject().setActive(false);
  Show(bullImage.get(), bullRunningSprite);
  TriggerEmitter* bull = bullTE.get();
  engine::GameObject* first = SceneRefs::Need(bullTargetPos, *this, "bullTargetPos");
  if (!bull || !first || !c) return;
  engine::Transform& t = bull->transform();
  // Read once, at the press: the bull keeps to these points even if the objects move later.
  const engine::Vec3 a = t.position(), b = first->transform().position(), end = c->transform().position();
  const int order = first->siblingIndex();
  // Each leg lasts its distance divided by bullSpeed: at 150 units a second, 300 units take 2
  // seconds. Between the legs the bull takes the marker's sibling index.
  engine::tween::sequence()
      .setId(engine::tween::TweenId(bull))
      .setTarget(bull)
      .append(engine::tween::move(t, b, (b - a).length() / bullSpeed).setEase(engine::tween::Ease::Linear))
      .appendCallback([bull, order] { bull->gameObject().setSiblingIndex(order); })
      .append(engine::tween::move(t, end, (end - b).length() / bullSpeed))
      .onComplete([this] { Res(); });
}

void Emily10::OnHit() {
  StorySound::Play(*this, hitAudio);
  // The kill has to come before the run ends, since the sequence's completion would reload the
  // level.
  if (TriggerEmitter* bull = bullTE.get()) engine::tween::TweenSystem::of(context()).kill(engine::tween::TweenId(bull));
  Show(bullImage.get(), bullHitSprite);
  StorySound::Play(*this, appleAudio);
  // The drop is relative to each apple: one at y 200 ends at -150. InQuad starts slowly and speeds
  // up, like a fall.
  for (const auto& a : apples)
    if (engine::GameObject* apple = a.get())
      engine::tween::anchorPosY(apple->transform(), kAppleDrop, kAppleSeconds)
          .setRelative()
          .setEase(engine::tween::Ease::InQuad);
  ExtensionMethods::WaitAndDo(this, kFaceAfter, [this] {
    EmilyPieces::Face(*this, emilyFace, emilyHappySprite);
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void Emily10::Res() { StoryEnd::Reload(resetted, gameObject()); }

void register_emily10(engine::TypeRegistry& r) {
  r.type<Emily10>("Emily10")
      .field("doorAudio", &Emily10::doorAudio)
      .field("hitAudio", &Emily10::hitAudio)
      .field("appleAudio", &Emily10::appleAudio)
      .field("fenceDoor", &Emily10::fenceDoor)
      .field("bullTE", &Emily10::bullTE)
      .field("bullSpeed", &Emily10::bullSpeed)
      .field("bullRunningSprite", &Emily10::bullRunningSprite)
      .field("bullHitSprite", &Emily10::bullHitSprite)
      .field("bullTargetPos", &Emily10::bullTargetPos)
      .field("cow", &Emily10::cow)
      .field("apples", &Emily10::apples)
      .field("emilyFace", &Emily10::emilyFace)
      .field("emilyHappySprite", &Emily10::emilyHappySprite);
}
