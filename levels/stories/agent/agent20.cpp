/*
 * Sends one reused bullet across the scene again and again and lets its trigger contacts decide
 * the level. Start wires the boxes, the bullet and the agent's body and schedules the first Shoot;
 * after that OnBullet drives the cycle, firing anew at the level's end, failing on the body, or
 * turning the bullet round with Fly when count equals kShieldContacts. That count is kept by the
 * boxes' collision events. A bullet reaching Eddie leads to EddieFalls and the win, and over stops
 * later shots and contacts.
 */
#include "levels/stories/agent/agent20.h"

#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/rotateable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Agent20::Start() {
  // Both lists are rebuilt from empty, so running Start again would not double their entries.
  boxesDI.clear();
  boxesC.clear();
  for (engine::Rigidbody2D* box : SceneRefs::NeedAll(boxes, *this, "boxes")) {
    if (!box) continue;
    auto* drag = box->gameObject().getComponent<DraggableItem>();
    // An entry is added even when the box lacks the component, which keeps boxesDI and boxesC in
    // step with each other.
    boxesDI.emplace_back(drag);
    boxesC.emplace_back(box->gameObject().getComponent<engine::Collider2D>());
    // From its first drag on the box falls and stacks under physics.
    if (drag)
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [b = engine::Handle<engine::Rigidbody2D>(box)] {
        if (engine::Rigidbody2D* body = b.get()) {
          body->setVelocity({0, 0});
          body->setKinematic(false);
        }
      });
    if (auto* trigger = box->gameObject().getComponent<TriggerEmitter>()) {
      trigger->OnCollisionEnter2d.addListener([this, box](engine::Collision2D& c) { OnBoxHit(*box, c); }, this);
      trigger->OnCollisionExit2d.addListener(
          [this](engine::Collision2D& c) {
            // Mirrors the increment in OnBoxHit with the same name test. If the two tests
            // differed, count would drift away from the real contacts.
            if (StoryNames::Has(c, "box")) --count;
          },
          this);
    }
  }
  if (TriggerEmitter* b = SceneRefs::Need(bullet, *this, "bullet")) {
    bulletRT = b->gameObject();
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnBullet(other); }, this);
  }
  if (RotateableItem* body = SceneRefs::Need(agentBody, *this, "agentBody")) {
    if (auto* button = body->gameObject().getComponent<ButtonExtended>())
      button->onRelease().addListener(
          [this] {
            // He straightens up at once.
            if (RotateableItem* b = agentBody.get()) {
              // The angle is the number Update reads and the rotation is what the player sees, so
              // both are reset together. After a deep bend, an angle of 0 is above kUpAngle, and
              // the next Update plays the sound of standing up.
              b->angle = 0;
              b->transform().setLocalEulerAngles({0, 0, 0});
            }
          },
          this);
    else
      engine::logError("{}: no ButtonExtended on the agent's body", name());
  }
  // Only the first shot is timed; later ones follow when the bullet reaches the trigger
  // "levelEnd".
  ExtensionMethods::WaitAndDo(this, kFirstShot, [this] { Shoot(); });
}

void Agent20::Fly(float toX) {
  engine::GameObject* b = bulletRT.get();
  if (!b) return;
  // All flights share the bullet as id, so the old one is stopped first. Otherwise two tweens
  // would pull x in different directions after a rebound.
  engine::tween::TweenSystem::of(context()).kill(engine::tween::TweenId(b));
  // The picture is turned to face its flight: 0 degrees to the right, 180 to the left.
  b->transform().setLocalEulerAngles({0, 0, toX > 0 ? 0.0f : 180.0f});
  // The third value is a speed here, not a duration. From x 0, the reach of 5000 at 150 units per
  // second would last about 33 s, so the target is a far point and contacts are what normally end
  // a flight.
  engine::tween::anchorPosX(b->transform(), toX, bulletSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(engine::tween::TweenId(b));
}

void Agent20::Shoot() {
  if (over) return;
  engine::GameObject* b = bulletRT.get();
  engine::GameObject* muzzle = SceneRefs::Need(bulletPos, *this, "bulletPos");
  if (!b || !muzzle) return;
  // Fly animates x alone, so the height set here holds for the whole flight, and the bullet must
  // be at the muzzle before the new tween starts.
  b->transform().setAnchoredPosition(muzzle->transform().anchoredPosition());
  Fly(kReach);
  StorySound::Play(*this, bulletAudio);
}

void Agent20::Update() {
  const RotateableItem* body = agentBody.get();
  if (!body) return;
  // Two separate limits stop the sounds from chattering around one angle. Going from 0 to -30
  // changes nothing, -55 counts as bent, back at -30 he is still bent, and at -10 he is up again.
  // The flag only picks sounds here; whether he is hit depends on the bullet's contact with
  // "body".
  if (body->angle < kBentAngle && isUp) {
    isUp = false;
    StorySound::Play(*this, agentDownAudio);
  } else if (body->angle > kUpAngle && !isUp) {
    isUp = true;
    StorySound::Play(*this, agentUpAudio);
  }
}

void Agent20::OnBoxHit(engine::Rigidbody2D& box, const engine::Collision2D& c) {
  if (!StoryNames::Has(c, "box")) return;
  const engine::Vec2 mine = box.transform().anchoredPosition();
  const engine::Vec2 other = c.collider->transform().anchoredPosition();
  // Only the upper box of a pair makes the sound. A box at (40, 180) on one at (0, 100) is 80
  // higher and 40 aside, within both limits; the lower box's own report gives -80 and stays
  // silent. The contact is counted either way.
  if (mine.y - other.y > kOnTop && std::abs(mine.x - other.x) < kAbove) AudioManager::PlaySnap();
  ++count;
}

void Agent20::OnBullet(engine::Collider2D& other) {
  // Contacts can still arrive during the delay before the win, and this keeps them from failing a
  // decided level.
  if (over) return;
  engine::GameObject* b = bulletRT.get();
  auto& tweens = engine::tween::TweenSystem::of(context());
  if (StoryNames::Is(other, "body")) {
    if (b) tweens.kill(engine::tween::TweenId(b));
    over = true;
    Res(0);
  } else if (StoryNames::Is(other, "levelEnd")) {
    Shoot();
  } else if (StoryNames::Is(other, "eddie")) {
    // The flight is stopped before the fall begins, so the bullet does not travel on behind the
    // scene.
    if (b) tweens.kill(engine::tween::TweenId(b));
    EddieFalls();
  } else if (StoryNames::Has(other, "box") && count == kShieldContacts) {
    StorySound::Play(*this, bulletHitMetalAudio);
    Fly(-kReach);  // back towards Eddie
  }
}

void Agent20::EddieFalls() {
  for (const auto& look : agentsad)
    if (engine::GameObject* g = look.get()) g->setActive(false);
  if (engine::GameObject* happy = SceneRefs::Need(agentHappy, *this, "agentHappy")) happy->setActive(true);
  StorySound::Play(*this, dieAudio);
  if (engine::GameObject* e = SceneRefs::Need(eddie, *this, "eddie")) {
    if (auto* image = e->getComponent<engine::Image>()) image->setSprite(eddieDead.name);
    // Two yoyo loops are one jump: half a second to y 150 and half a second back, which together
    // match the one second of the turn to 90 degrees.
    engine::tween::anchorPosY(e->transform(), kEddieJump, kEddieJumpSeconds).setLoops(2, engine::tween::LoopType::Yoyo);
    engine::tween::localRotate(e->transform(), {0, 0, kEddieTurn}, kEddieTurnSeconds);
  }
  // Set before the delayed win, so no new shot starts during those 2.5 s.
  over = true;
  Win(nullptr, kWinAfter);
}

// The running state, such as count, isUp and the lists taken in Start, is not registered, so it
// begins from the defaults in the class.
void register_agent20(engine::TypeRegistry& r) {
  r.type<Agent20>("Agent20")
      .base<LevelBase>()
      .field("dieAudio", &Agent20::dieAudio)
      .field("agentDownAudio", &Agent20::agentDownAudio)
      .field("agentUpAudio", &Agent20::agentUpAudio)
      .field("bulletHitMetalAudio", &Agent20::bulletHitMetalAudio)
      .field("bulletAudio", &Agent20::bulletAudio)
      .field("boxes", &Agent20::boxes)
      .field("bullet", &Agent20::bullet)
      .field("bulletPos", &Agent20::bulletPos)
      .field("bulletSpeed", &Agent20::bulletSpeed)
      .field("agentBody", &Agent20::agentBody)
      .field("agentsad", &Agent20::agentsad)
      .field("agentHappy", &Agent20::agentHappy)
      .field("eddie", &Agent20::eddie)
      .field("eddieDead", &Agent20::eddieDead);
}
