/*
 * Widens a tunnel while a button is held and wins at tunnelMaxWidth, while two cops walk back and
 * forth and may see Andy. Start gives each cop an endless walk tween and trigger listeners that
 * pause him at a box or report Andy through Seen. Update and Seen share `over`: whichever sets it
 * first decides the level, and Update does nothing afterwards.
 */
#include "levels/stories/prison/prison8.h"

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"

namespace tw = engine::tween;

void Prison8::Start() {
  // The members are references, so assigning `walk` in the loop stores the tween in cop1Walk or
  // cop2Walk themselves, where Seen finds it.
  struct Cop {
    engine::Handle<engine::GameObject>& cop;
    engine::Handle<engine::GameObject>& target;
    float speed;
    tw::TweenRef& walk;
  };
  for (Cop c : {Cop{cop1, cop1Target, cop1Speed, cop1Walk}, Cop{cop2, cop2Target, cop2Speed, cop2Walk}}) {
    engine::GameObject* cop = SceneRefs::Need(c.cop, *this, "cop");
    engine::GameObject* target = SceneRefs::Need(c.target, *this, "copTarget");
    // A missing cop or target skips that pair; the other cop still walks.
    if (!cop || !target) continue;
    c.walk = Walk(*cop, *target, c.speed);
    Watch(*cop, c.walk);
  }
}

// Speed based, so `speed` is units per second and not a duration: 300 units at 100 take 3 s. The
// view's y offset changes sign at each end, say from -80 to 80, so its authored sign has to fit
// the first leg.
tw::TweenRef Prison8::Walk(engine::GameObject& cop, const engine::GameObject& target, float speed) {
  engine::Handle<engine::GameObject> walker(cop);
  return tw::anchorPos(cop.transform(), target.transform().anchoredPosition(), speed)
      .setSpeedBased()
      .setLoops(-1, tw::LoopType::Yoyo)
      .setEase(tw::Ease::Linear)
      .onStepComplete([walker] {
        // He turns, and so does his view.
        if (engine::GameObject* g = walker.get())
          if (auto* view = g->getComponent<engine::BoxCollider2D>())
            view->setOffset({view->offset().x, -view->offset().y});
      });
}

// The listeners capture `walk` by reference, so it must outlive this call; Start passes a member
// of the level, not a temporary.
void Prison8::Watch(engine::GameObject& cop, tw::TweenRef& walk) {
  auto* emitter = cop.getComponent<TriggerEmitter>();
  if (!emitter) return;
  emitter->OnTriggerEnter2d.addListener(
      [this, &walk](engine::Collider2D& other) {
        if (StoryNames::Is(other, "box")) {
          // Paused rather than killed, so the exit listener can resume the walk from the same
          // point.
          if (tw::Tween* t = walk.get()) t->pause();
        } else if (StoryNames::Is(other, "andy") && !over) {
          // Once decided, a cop coming round never undoes the win.
          Seen();
        }
      },
      this);
  emitter->OnTriggerExit2d.addListener(
      [&walk](engine::Collider2D& other) {
        if (!StoryNames::Is(other, "box")) return;
        if (tw::Tween* t = walk.get()) t->play();
      },
      this);
}

void Prison8::StopDigging() {
  if (engine::AudioSource* dig = AS.get()) dig->stop();
}

void Prison8::Seen() {
  // Needed here because Update returns at once when `over` is set and would leave the digging
  // sound running.
  StopDigging();
  over = true;
  cop1Walk.kill();
  cop2Walk.kill();
  Res(kFailAfter);
}

void Prison8::Update() {
  if (over) return;
  ButtonExtended* b = btn.get();
  engine::AudioSource* dig = AS.get();
  engine::GameObject* t = tunnel.get();
  if (b && b->isPressing()) {
    // Started only when silent, so holding the button does not call play again every frame.
    if (dig && !dig->isPlaying()) dig->play();
    if (t) {
      engine::Vec2 size = t->transform().sizeDelta();
      // Only the width grows: at 50 units per second a frame of 0.02 s adds 1 unit, and the height
      // is kept.
      t->transform().setSizeDelta({size.x + context().time().deltaTime * tunnelSpeed, size.y});
    }
  } else if (dig && dig->isPlaying()) {
    dig->stop();
  }
  // Tested whether or not the button is held, after this frame's growth has been applied.
  if (t && t->transform().sizeDelta().x >= tunnelMaxWidth) {
    StopDigging();
    over = true;
    Win();
  }
}

// The two walk tweens are not registered, as Start creates them.
void register_prison8(engine::TypeRegistry& r) {
  r.type<Prison8>("Prison8")
      .base<LevelBase>()
      .field("AS", &Prison8::AS)
      .field("btn", &Prison8::btn)
      .field("tunnel", &Prison8::tunnel)
      .field("tunnelSpeed", &Prison8::tunnelSpeed)
      .field("tunnelMaxWidth", &Prison8::tunnelMaxWidth)
      .field("cop1", &Prison8::cop1)
      .field("cop1Target", &Prison8::cop1Target)
      .field("cop2", &Prison8::cop2)
      .field("cop2Target", &Prison8::cop2Target)
      .field("cop1Speed", &Prison8::cop1Speed)
      .field("cop2Speed", &Prison8::cop2Speed);
}
