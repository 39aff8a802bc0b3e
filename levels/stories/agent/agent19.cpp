/*
 * Lets the player drag an agent to an edge, with or without an umbrella picked up first, and plays
 * the matching way down. Pressing umbClosed swaps in the open umbrella; when that meets the agent,
 * Entered changes his picture and sets isUmbrealld. Trigger contact with the edge keeps isFlying
 * current, and the end of a drag calls Dropped, which reads both flags. Picking up the umbrella
 * therefore has to come before the drop on the edge.
 */
#include "levels/stories/agent/agent19.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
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

void Agent19::Start() {
  if (ButtonExtended* closed = SceneRefs::Need(umbClosed, *this, "umbClosed"))
    closed->onPress().addListener(
        [this] {
          StorySound::Play(*this, umbOpenAudio);
          // Both objects are looked up at the press and must both exist, otherwise the closed
          // umbrella would vanish with nothing in its place.
          ButtonExtended* c = umbClosed.get();
          engine::GameObject* open = umbOpen.get();
          if (c && open) ExtensionMethods::ReplaceWith(c->gameObject(), *open);
        },
        this);
  if (TriggerEmitter* a = SceneRefs::Need(agent, *this, "agent")) {
    a->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Entered(c); }, this);
    // Dragging him off the edge again clears the flag, so what counts is where he is at the moment
    // he is let go.
    a->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "agentTrig")) isFlying = false;
        },
        this);
    if (auto* drag = a->gameObject().getComponent<DraggableItem>())
      drag->DragEndedEvent.addListener([this] { Dropped(); }, this);
  }
}

void Agent19::Entered(engine::Collider2D& other) {
  TriggerEmitter* a = agent.get();
  if (!a) return;
  if (StoryNames::Is(other, "umbOpen")) {
    AudioManager::PlaySnap();
    // The loose umbrella is hidden because from here on it is part of the agent's own sprite.
    if (engine::GameObject* open = umbOpen.get()) open->setActive(false);
    if (auto* image = a->gameObject().getComponent<engine::Image>()) {
      image->setSprite(agentWithUmbrella.name);
      // The new sprite may have other proportions, so the image takes the sprite's own size; the
      // scale is then set to 1 so that no earlier scaling distorts it.
      image->setNativeSize();
    }
    a->transform().setLocalScale({1, 1, 1});
    isUmbrealld = true;
  } else if (StoryNames::Is(other, "agentTrig")) {
    isFlying = true;
  }
}

void Agent19::Dropped() {
  TriggerEmitter* a = agent.get();
  engine::GameObject* landing = SceneRefs::Need(agentTarget, *this, "agentTarget");
  // A drop away from the edge ends here with the drag still enabled, so the player can pick him up
  // and try again.
  if (!isFlying || !a || !landing) return;
  // Switched off rather than Disable: that would end the drag again and come back here.
  if (auto* drag = a->gameObject().getComponent<DraggableItem>()) drag->setEnabled(false);
  engine::Transform& t = a->transform();
  if (isUmbrealld) {
    StorySound::Play(*this, flyAudio);
    // The glide goes to the landing point on both axes, and the win waits until he arrives, 2.5 s
    // later.
    engine::tween::anchorPos(t, landing->transform().anchoredPosition(), kGlideSeconds)
        .setEase(engine::tween::Ease::Linear)
        .onComplete([this] { Win(); });
    return;
  }
  StorySound::Play(*this, fallAudio);
  // With the pivot in the middle he tumbles around his centre instead of swinging around an edge
  // or corner.
  t.setPivot({0.5f, 0.5f});
  // Only y comes from the landing point, so he drops straight down: let go at (120, 300) with the
  // landing at (400, -200), he ends at (120, -200).
  engine::tween::anchorPos(t, {t.anchoredPosition().x, landing->transform().anchoredPosition().y}, kFallSeconds)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this] {
        // The spin runs for the same second under the transform as its id, so this kill stops it
        // if it has not finished yet. The agent is looked up again because the callback runs after
        // Dropped has returned.
        if (TriggerEmitter* fallen = agent.get()) engine::tween::TweenSystem::of(context()).kill(&fallen->transform());
        Res();
      });
  // The angle is added to the current one, so 450 is a real turn and a quarter: starting at 0 he
  // ends up at 90 degrees, lying on his side.
  engine::tween::rotate(t, {0, 0, kFallSpin}, kFallSeconds, engine::tween::RotateMode::WorldAxisAdd)
      .setEase(engine::tween::Ease::Linear)
      .setId(&t);
}

void register_agent19(engine::TypeRegistry& r) {
  r.type<Agent19>("Agent19")
      .base<LevelBase>()
      .field("umbOpenAudio", &Agent19::umbOpenAudio)
      .field("flyAudio", &Agent19::flyAudio)
      .field("fallAudio", &Agent19::fallAudio)
      .field("slowSpeed", &Agent19::slowSpeed)
      .field("fastSpeed", &Agent19::fastSpeed)
      .field("agent", &Agent19::agent)
      .field("isFlying", &Agent19::isFlying)
      .field("agentWithUmbrella", &Agent19::agentWithUmbrella)
      .field("agentTarget", &Agent19::agentTarget)
      .field("umbClosed", &Agent19::umbClosed)
      .field("umbOpen", &Agent19::umbOpen)
      .field("isUmbrealld", &Agent19::isUmbrealld);
}
