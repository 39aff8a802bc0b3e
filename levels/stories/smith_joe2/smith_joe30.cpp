/*
 * Runs a looping guard patrol alongside the two agents' trigger contacts. Start records the
 * guards' home positions before Patrol uses them, LateUpdate keeps the cones on the guards, and
 * AgentTouches turns a contact into a loss, an opened door or an agent gone through. isDoorOpen
 * ties the last two together: the handle works only while it is false, the doorway only once it is
 * true.
 */
#include "levels/stories/smith_joe2/smith_joe30.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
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

void SmithJoe30::Start() {
  // Patrol walks the guards back to these points, so they must be read before it starts moving
  // them.
  if (engine::GameObject* g = guard1.get()) guard1Pos = g->transform().anchoredPosition();
  if (engine::GameObject* g = guard2.get()) guard2Pos = g->transform().anchoredPosition();
  for (TriggerEmitter* a : {SceneRefs::Need(agent, *this, "agent"), SceneRefs::Need(agent2, *this, "agent2")}) {
    if (!a) continue;
    // The agent is captured too, because AgentTouches treats the two differently at the handle.
    a->OnTriggerEnter2d.addListener([this, a](engine::Collider2D& c) { AgentTouches(*a, c); }, this);
    if (auto* drag = a->getComponent<DraggableItem>())
      drag->DragStartedEvent.addListener(
          [a] {
            if (auto* image = a->getComponent<engine::Image>()) image->setColor({1, 1, 1, 1});
          },
          this);
  }
  Patrol();
}

void SmithJoe30::Face(bool out) {
  // Out: guard 1 walks right and guard 2 left; back: both turn, and so do their cones.
  auto set = [](const engine::Handle<engine::GameObject>& h, engine::Vec3 s) {
    if (engine::GameObject* g = h.get()) g->transform().setLocalScale(s);
  };
  // On the way back f is -1: the guards flip in x only, while each cone flips in both axes, which
  // equals a half turn. Guard 2 and its cone take opposite signs because that guard walks the
  // other way.
  const float f = out ? 1.0f : -1.0f;
  set(guard1, {f, 1, 1});
  set(radar1, {f, f, 1});
  set(guard2, {-f, 1, 1});
  set(radar2, {f, -f, 1});
}

void SmithJoe30::Patrol() {
  engine::GameObject* g1 = SceneRefs::Need(guard1, *this, "guard1");
  engine::GameObject* g2 = SceneRefs::Need(guard2, *this, "guard2");
  engine::GameObject* t1 = SceneRefs::Need(guard1Target, *this, "guard1Target");
  engine::GameObject* t2 = SceneRefs::Need(guard2Target, *this, "guard2Target");
  if (!g1 || !g2 || !t1 || !t2) return;
  auto& s = engine::tween::sequence();
  // AgentTouches kills the patrol by this id when a cone is touched.
  s.setId(this);
  s.appendCallback([this] { Face(true); });
  s.append(engine::tween::anchorPos(g1->transform(), t1->transform().anchoredPosition(), guardDur)
               .setEase(engine::tween::Ease::Linear));
  // join starts this walk together with the one appended before it, so a leg takes guardDur for
  // both guards and the whole loop twice that, 2 seconds at the default.
  s.join(engine::tween::anchorPos(g2->transform(), t2->transform().anchoredPosition(), guardDur)
             .setEase(engine::tween::Ease::Linear));
  s.appendCallback([this] { Face(false); });
  s.append(engine::tween::anchorPos(g1->transform(), guard1Pos, guardDur).setEase(engine::tween::Ease::Linear));
  s.join(engine::tween::anchorPos(g2->transform(), guard2Pos, guardDur).setEase(engine::tween::Ease::Linear));
  // Endless; each round ends with the guards back at their recorded positions, so the restart
  // shows no jump.
  s.setLoops(-1, engine::tween::LoopType::Restart);
}

// World positions are copied, so a cone needn't share its guard's parent.
void SmithJoe30::LateUpdate() {
  // The cones go where the guards are after everything else moved.
  if (engine::GameObject* r = radar1.get(); r && guard1) r->transform().setPosition(guard1->transform().position());
  if (engine::GameObject* r = radar2.get(); r && guard2) r->transform().setPosition(guard2->transform().position());
}

void SmithJoe30::AgentTouches(TriggerEmitter& who, engine::Collider2D& other) {
  if (StoryNames::Has(other, "radar")) {
    // Both agents lose their drag, not just the one seen, so the other can't be taken on to the
    // door after the loss.
    for (TriggerEmitter* a : {agent.get(), agent2.get()})
      if (a)
        if (auto* drag = a->getComponent<DraggableItem>()) drag->Disable();
    engine::tween::TweenSystem::of(context()).kill(this);
    Res(0.5f);
  } else if (StoryNames::Is(other, "doorTrig") && isDoorOpen) {
    StorySound::Play(*this, windowAudio);
    who.gameObject().setActive(false);
    // Each agent is hidden as it passes, and the second one through brings count to 2.
    if (++count == 2) Win();
  } else if (StoryNames::Is(other, "handle") && !isDoorOpen) {
    // Here the door waits for the handle's half-second travel, as OpenDoor runs from its
    // completion; this path therefore needs both handle and handleTarget.
    if (&who == agent.get()) {
      StorySound::Play(*this, salterAudio);
      engine::GameObject* h = handle.get();
      engine::GameObject* to = handleTarget.get();
      if (h && to)
        engine::tween::anchorPos(h->transform(), to->transform().anchoredPosition(), 0.5f).onComplete([this] {
          OpenDoor(0.75f, true);
        });
    } else {
      // The second agent opens it at once, without a sound.
      OpenDoor(0.5f, false);
      engine::GameObject* h = handle.get();
      engine::GameObject* to = handleTarget.get();
      if (h && to) engine::tween::anchorPos(h->transform(), to->transform().anchoredPosition(), 0.5f);
    }
  }
}

void SmithJoe30::OpenDoor(float rise, bool loud) {
  isDoorOpen = true;
  if (engine::GameObject* r = rock1.get()) r->transform().setAsLastSibling();
  for (const auto& rock : {rock1, rock2}) {
    engine::GameObject* r = rock.get();
    if (!r) continue;
    // The colliders go off at once, while the rocks are still in place, so they don't take
    // contacts during the rise.
    if (auto* c = r->getComponent<engine::Collider2D>()) c->setEnabled(false);
    // The fade below takes 0.75 seconds whatever the rise: with a rise of 0.5 the rock goes on
    // fading for 0.25 seconds after it stops.
    engine::tween::anchorPosY(r->transform(), 100, rise).setRelative();
    if (auto* image = r->getComponent<engine::Image>()) engine::tween::color(*image, {1, 1, 1, 0}, 0.75f);
  }
  if (engine::Image* d = door.get()) d->setSprite(door2.name);
  if (loud) StorySound::Play(*this, doorAudio);
}

void register_smith_joe30(engine::TypeRegistry& r) {
  r.type<SmithJoe30>("SmithJoe30")
      .base<LevelBase>()
      .field("doorAudio", &SmithJoe30::doorAudio)
      .field("salterAudio", &SmithJoe30::salterAudio)
      .field("windowAudio", &SmithJoe30::windowAudio)
      .field("guardDur", &SmithJoe30::guardDur)
      .field("guard1", &SmithJoe30::guard1)
      .field("guard2", &SmithJoe30::guard2)
      .field("guard1Target", &SmithJoe30::guard1Target)
      .field("guard2Target", &SmithJoe30::guard2Target)
      .field("agent", &SmithJoe30::agent)
      .field("agent2", &SmithJoe30::agent2)
      .field("radar1", &SmithJoe30::radar1)
      .field("radar2", &SmithJoe30::radar2)
      .field("guard1Pos", &SmithJoe30::guard1Pos)
      .field("guard2Pos", &SmithJoe30::guard2Pos)
      .field("handle", &SmithJoe30::handle)
      .field("handleTarget", &SmithJoe30::handleTarget)
      .field("isDoorOpen", &SmithJoe30::isDoorOpen)
      .field("door", &SmithJoe30::door)
      .field("door2", &SmithJoe30::door2)
      .field("rock1", &SmithJoe30::rock1)
      .field("rock2", &SmithJoe30::rock2)
      .field("count", &SmithJoe30::count);
}
