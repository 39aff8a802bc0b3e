/*
 * Merges socks pairwise and counts the merges until the result may be handed over. Every sock
 * reports its contacts to OnSock, which either rolls the touched sock into the reporting one or,
 * after enough rolls, gives the ball to the boy. Handing it over enables the animation, whose
 * events drive the last sounds and whose end wins the level.
 */
#include "levels/stories/family/family16.h"

#include <string>

#include "core/components/animation_event_emitter.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Family16::Start() {
  for (TriggerEmitter* s : SceneRefs::NeedAll(socks, *this, "socks")) {
    if (!s) continue;
    // Each listener carries a handle to its own sock, because the event passes only the other
    // collider.
    engine::Handle<TriggerEmitter> self(s);
    s->OnTriggerEnter2d.addListener(
        [this, self](engine::Collider2D& other) {
          if (TriggerEmitter* sock = self.get()) OnSock(*sock, other);
        },
        this);
  }
}

void Family16::OnSock(TriggerEmitter& sock, engine::Collider2D& other) {
  if (StoryNames::Has(other, "sock")) {
    // A ball is never rolled into another.
    engine::Image* theirs = other.gameObject().getComponent<engine::Image>();
    engine::Image* mine = sock.gameObject().getComponent<engine::Image>();
    // This also settles a contact reported by both socks: the first report has already made its
    // sock a ball, so the second finds a ball and stops.
    if (!mine || (theirs && theirs->sprite() == ballSprite.name)) return;
    StorySound::Play(*this, snapAudio);
    other.gameObject().setActive(false);
    mine->setSprite(ballSprite.name);
    mine->setNativeSize();
    ++count;
    auto& tweens = engine::tween::TweenSystem::of(context());
    // The growing tween carries this component as its id, so one still running from the roll
    // before is ended before the next starts.
    tweens.kill(this, true);
    // The ball grows with each roll: 0.6 after the first, 0.95 after the second and 1.3 after the
    // third.
    engine::tween::scale(sock.transform(), static_cast<float>(count) * 0.35f + 0.25f, 0.2f)
        .setEase(engine::tween::Ease::OutBack)
        .setId(this);
    return;
  }
  // Four socks take three rolls, so a ball of three socks, with count at 2, is ignored by the boy.
  if (!StoryNames::Is(other, "kidTrig") || count != kRolled) return;
  sock.gameObject().setActive(false);
  StorySound::Play(*this, boyHoldAudio);
  if (auto* anim = gameObject().getComponent<engine::Animator>()) anim->setEnabled(true);
  if (auto* events = gameObject().getComponent<AnimationEventEmitter>()) {
    // Hooked up only at the handover, so animation events before it neither sound nor win.
    events->OnAnimationEnd.addListener([this] { GameManager::WinGame(transform(), kWinAfter); }, this);
    events->OnAnimationEvent.addListener([this](const std::string&) { StorySound::Play(*this, siseAudio); }, this);
  }
}

void register_family16(engine::TypeRegistry& r) {
  r.type<Family16>("Family16")
      .field("siseAudio", &Family16::siseAudio)
      .field("boyHoldAudio", &Family16::boyHoldAudio)
      .field("snapAudio", &Family16::snapAudio)
      .field("socks", &Family16::socks)
      .field("ballSprite", &Family16::ballSprite);
}
