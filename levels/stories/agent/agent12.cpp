/*
 * Runs a level in which two guards walk an endless loop while the player drags the agent past
 * them. Start stores where the guards stand before Patrol builds the loop, because the return legs
 * end at those stored points. LateUpdate keeps each beam on its guard, and contacts made by the
 * agent go to Entered, which picks failing, hiding or winning by the name of what was touched.
 * Whether he is hidden is kept only in the alpha of his image: Visible writes it and Entered reads
 * it.
 */
#include "levels/stories/agent/agent12.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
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

namespace {
// The handle is resolved at each call, so a patrol callback skips an object that the scene left
// empty.
void SetScale(const engine::Handle<engine::GameObject>& h, engine::Vec3 s) {
  if (engine::GameObject* g = h.get()) g->transform().setLocalScale(s);
}
}  // namespace

void Agent12::Start() {
  engine::GameObject* g1 = SceneRefs::Need(guard1, *this, "guard1");
  engine::GameObject* g2 = SceneRefs::Need(guard2, *this, "guard2");
  // Replaces any value the scene gave guard1Pos, as long as the guard is there.
  if (g1) guard1Pos = g1->transform().anchoredPosition();
  if (g2) guard2Pos = g2->transform().anchoredPosition();
  if (TriggerEmitter* a = SceneRefs::Need(agent, *this, "agent")) {
    a->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Entered(c); }, this);
    // Hiding lasts only until the next drag starts, so leaving a barrel makes him visible to the
    // beams again.
    if (auto* drag = a->gameObject().getComponent<DraggableItem>())
      drag->DragStartedEvent.addListener([this] { Visible(true); }, this);
  }
  Patrol();
}

void Agent12::Patrol() {
  engine::GameObject* g1 = guard1.get();
  engine::GameObject* g2 = guard2.get();
  engine::GameObject* t1 = SceneRefs::Need(guard1Target, *this, "guard1Target");
  engine::GameObject* t2 = SceneRefs::Need(guard2Target, *this, "guard2Target");
  // One missing guard or target leaves both guards standing, since the two legs run joined in one
  // sequence.
  if (!g1 || !g2 || !t1 || !t2) return;
  using engine::tween::Ease;
  // Positions are read once, while the sequence is built, so moving a target later does not change
  // the route. Each leg takes guardDur whatever its length, and the default of 1 s gives a round
  // of 2 s.
  auto leg = [this](engine::GameObject& guard, engine::Vec2 to) -> engine::tween::Tween& {
    return engine::tween::anchorPos(guard.transform(), to, guardDur).setEase(Ease::Linear);
  };
  // The guards face, and their beams point, the way they walk. The round
  // as a whole keeps the library's default ease: out fast, back slowly.
  engine::tween::sequence()
      .appendCallback([this] {
        SetScale(guard1, {1, 1, 1});
        SetScale(radar1, {1, 1, 1});
        SetScale(guard2, {-1, 1, 1});
        // Flipping both x and y turns the beam by half a turn, while a guard is only mirrored in x
        // so that he stays upright.
        SetScale(radar2, {-1, -1, 1});
      })
      .append(leg(*g1, t1->transform().anchoredPosition()))
      .join(leg(*g2, t2->transform().anchoredPosition()))
      .appendCallback([this] {
        SetScale(guard1, {-1, 1, 1});
        SetScale(radar1, {-1, -1, 1});
        SetScale(guard2, {1, 1, 1});
        SetScale(radar2, {1, 1, 1});
      })
      .append(leg(*g1, guard1Pos))
      .join(leg(*g2, guard2Pos))
      .setLoops(-1, engine::tween::LoopType::Restart)
      .setId(this)
      .setTarget(this);
}

void Agent12::LateUpdate() {
  engine::GameObject* g1 = guard1.get();
  engine::GameObject* g2 = guard2.get();
  // World positions are copied, so a beam and its guard need not share a parent.
  if (engine::GameObject* r1 = radar1.get(); r1 && g1) r1->transform().setPosition(g1->transform().position());
  if (engine::GameObject* r2 = radar2.get(); r2 && g2) r2->transform().setPosition(g2->transform().position());
}

void Agent12::Stop() {
  if (TriggerEmitter* a = agent.get())
    if (auto* drag = a->gameObject().getComponent<DraggableItem>()) drag->Disable();
  // Matches the id given to the patrol sequence, so one call halts both guards. A barrel's pulse
  // has its own id and plays on.
  engine::tween::TweenSystem::of(context()).kill(this);
}

void Agent12::Visible(bool on) {
  // Only the alpha changes between states. The object stays active, so he can still be dragged out
  // of the barrel.
  if (TriggerEmitter* a = agent.get())
    if (auto* image = a->gameObject().getComponent<engine::Image>()) image->setColor({1, 1, 1, on ? 1.0f : 0.0f});
}

void Agent12::Entered(engine::Collider2D& other) {
  TriggerEmitter* a = agent.get();
  auto* image = a ? a->gameObject().getComponent<engine::Image>() : nullptr;
  // With alpha 0, or with no image at all, a beam does not fail the level.
  if (StoryNames::Has(other, "radar") && image && image->alpha() > 0) {
    Stop();
    Res(kFailAfter);
  } else if (StoryNames::Is(other, "barrel")) {
    StorySound::Play(*this, inVarilAudio);
    Visible(false);
    auto& tweens = engine::tween::TweenSystem::of(context());
    // Entering again in mid-pulse would otherwise start from a swollen size: a pulse begun at 1.05
    // would also end at 1.05. Ending the old one and resetting to 1 keeps the barrel's size from
    // creeping. Two yoyo loops of 0.5 s go up to 1.1 and back in 1 s.
    tweens.kill(&other);
    other.transform().setLocalScale({1, 1, 1});
    engine::tween::scale(other.transform(), kBarrelScale, kBarrelSeconds)
        .setLoops(2, engine::tween::LoopType::Yoyo)
        .setId(&other);
  } else if (StoryNames::Is(other, "doorTrig")) {
    StorySound::Play(*this, windowAudio);
    if (a) a->gameObject().setActive(false);
    Win();
  }
}

// The strings are the names under which a scene fills these fields, so they have to change
// together with the scenes.
void register_agent12(engine::TypeRegistry& r) {
  r.type<Agent12>("Agent12")
      .base<LevelBase>()
      .field("windowAudio", &Agent12::windowAudio)
      .field("inVarilAudio", &Agent12::inVarilAudio)
      .field("guardDur", &Agent12::guardDur)
      .field("guard1", &Agent12::guard1)
      .field("guard2", &Agent12::guard2)
      .field("guard1Target", &Agent12::guard1Target)
      .field("guard2Target", &Agent12::guard2Target)
      .field("agent", &Agent12::agent)
      .field("radar1", &Agent12::radar1)
      .field("radar2", &Agent12::radar2)
      .field("guard1Pos", &Agent12::guard1Pos)
      .field("guard2Pos", &Agent12::guard2Pos)
      .method("Stop", &Agent12::Stop);
}
