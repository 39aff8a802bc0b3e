/*
 * Judges the clouds at the moment the jump button is pressed, then lets an animation show the
 * result before acting on it. OnJump locks the button, works out the verdict, plays "win" or
 * "fail" and hands the verdict to Judged for when the animation ends. Judged either wins the game
 * or, through the wrong-answer handling, frees the button for another try.
 */
#include "levels/stories/tom/tom14.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/animation_event_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_sound.h"

void Tom14::Start() {
  anim = getComponent<engine::Animator>();
  emitter = getComponent<AnimationEventEmitter>();
  if (engine::Button* b = SceneRefs::Need(btn, *this, "btn")) b->onClick().addListener([this] { OnJump(); }, this);
}

void Tom14::OnJump() {
  engine::Button* b = btn.get();
  if (!b || !b->interactable()) return;
  b->setInteractable(false);
  // The verdict starts as true and one cloud out of range is enough to turn it, so an empty list
  // passes. Both limits are themselves valid: with the default -35 to 50, x at 50 passes and 51
  // fails. A missing cloud is given -36, one below the minimum, and so fails.
  bool valid = true;
  for (const auto& h : clouds) {
    const engine::GameObject* c = h.get();
    const float x = c ? c->transform().anchoredPosition().x : validCloudPosMin - 1;
    if (x < validCloudPosMin || x > validCloudPosMax) valid = false;
  }
  if (engine::Animator* a = anim.get()) a->play(valid ? "win" : "fail");
  // The verdict is captured by value, so clouds dragged during the animation don't change it.
  if (AnimationEventEmitter* e = emitter.get())
    ExtensionMethods::AddListenerOnce(e->OnAnimationEnd, engine::ListenerKey::of(this, 0), [this, valid] { Judged(valid); }, this);
}

void Tom14::Judged(bool valid) {
  if (valid) {
    GameManager::WinGame(transform(), kWinAfter);
    if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
    return;
  }
  StoryEnd::WrongThen(gameObject(), std::nullopt, [this] {
    if (engine::Button* b = btn.get()) b->setInteractable(true);
    if (engine::Animator* a = anim.get()) a->play("idle");
  });
}

void Tom14::PlayFall() { StorySound::Play(*this, fallAudio); }
void Tom14::PlayJump() { StorySound::Play(*this, jumpAudio); }
void Tom14::PlayJump2() { AudioManager::PlaySnap(); }

void register_tom14(engine::TypeRegistry& r) {
  r.type<Tom14>("Tom14")
      .field("fallAudio", &Tom14::fallAudio)
      .field("jumpAudio", &Tom14::jumpAudio)
      .field("validCloudPosMin", &Tom14::validCloudPosMin)
      .field("validCloudPosMax", &Tom14::validCloudPosMax)
      .field("clouds", &Tom14::clouds)
      .field("btn", &Tom14::btn)
      .field("tomFace", &Tom14::tomFace)
      .field("tomHappySprite", &Tom14::tomHappySprite)
      .method("PlayFall", &Tom14::PlayFall)
      .method("PlayJump", &Tom14::PlayJump)
      .method("PlayJump2", &Tom14::PlayJump2);
}
