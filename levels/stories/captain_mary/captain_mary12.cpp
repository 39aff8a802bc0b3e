/*
 * Traces a beam through up to three segments, refl1 to refl3, and wins when the last one reaches
 * "glass1". LateUpdate rebuilds the chain from the start each time: it casts a ray along a
 * segment, stretches the segment to what was hit and starts the next one there. HatOff changes
 * what the rays can hit by enabling the collider of a head once its hat is swiped away.
 */
#include "levels/stories/captain_mary/captain_mary12.h"

#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary12::Start() {
  for (auto* hat : SceneRefs::NeedAll(hats, *this, "hats")) {
    if (!hat) continue;
    // The swipe may come much later, so the listener keeps a handle and looks the hat up again.
    engine::Handle<SwipeableItem> h(hat);
    ExtensionMethods::AddListenerOnce(hat->onSwiped, [this, h] {
      if (SwipeableItem* s = h.get()) HatOff(*s);
    });
  }
  SceneRefs::Need(refl1, *this, "refl1");
  SceneRefs::Need(refl2, *this, "refl2");
  SceneRefs::Need(refl3, *this, "refl3");
}

void CaptainMary12::HatOff(SwipeableItem& hat) {
  StorySound::Play(*this, hatAudio);
  hat.setEnabled(false);
  engine::Transform& t = hat.transform();
  // The thrown hat stays on screen, so its picture must stop catching touches meant for what lies
  // under it.
  if (t.childCount() > 0)
    if (auto* image = t.child(0)->gameObject().getComponent<engine::Image>()) image->setRaycastTarget(false);
  // The bald head under it now sends the beam on.
  if (engine::Transform* head = t.parent())
    if (auto* c = head->gameObject().getComponent<engine::Collider2D>()) c->setEnabled(true);
  // Has to come after the head's collider is enabled, since the head is found as the hat's parent.
  t.setParent(&transform());
  // Normalizing leaves only the direction to chance; each hat flies kHatThrow far.
  const engine::Vec2 away = context().random().insideUnitCircle().normalized() * kHatThrow;
  engine::tween::anchorPos(t, away, kHatSeconds).setRelative().setTarget(this);
}

// The ray follows the segment's own right axis, so turning a segment turns the beam. Returns the
// number of hits; entries past it may be left over from an earlier cast and must not be read.
int CaptainMary12::Cast(engine::Transform& from, Hits& into) {
  const engine::Vec3 o = from.position(), d = from.right();
  return engine::PhysicsSystem::of(context()).raycast({o.x, o.y}, {d.x, d.y}, 1e6f, into.data(),
                                                      static_cast<int>(into.size()));
}

// Sets the width to the distance between the two anchored positions, not to the point of impact:
// from (0, 0) to a body at (300, 400) it is 500. Both must be anchored in the same frame for that
// to fit.
void CaptainMary12::Measure(engine::Transform& segment, const engine::RaycastHit2D& hit) {
  engine::Rigidbody2D* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
  if (!body) return;
  const float length = engine::Vec2::distance(segment.anchoredPosition(), body->transform().anchoredPosition());
  segment.setSizeDelta({length, segment.sizeDelta().y});
}

void CaptainMary12::StartAt(engine::GameObject& segment, const engine::RaycastHit2D& hit) {
  // Called again each time the beam holds, so the sound is tied to the change from hidden to
  // shown.
  if (!segment.activeSelf()) StorySound::Play(*this, lightAudio);
  segment.setActive(true);
  engine::Transform& on = hit.collider->transform();
  if (on.childCount() > 0) segment.transform().setPosition(on.child(0)->position());
}

// For a segment that ends on nothing. The height comes from refl1, so the parts of the beam look
// equally thick.
void CaptainMary12::Open(engine::Transform& segment) {
  engine::GameObject* first = refl1.get();
  const float height = first ? first->transform().sizeDelta().y : segment.sizeDelta().y;
  segment.setSizeDelta({kOpen, height});
}

void CaptainMary12::LateUpdate() {
  engine::GameObject* s1 = refl1.get();
  engine::GameObject* s2 = refl2.get();
  engine::GameObject* s3 = refl3.get();
  if (!s1 || !s2 || !s3) return;
  engine::Transform& t1 = s1->transform();
  // No head lies at the start of the first segment, so here a single hit is enough and index 0 is
  // the target.
  if (Cast(t1, res) == 0) {
    t1.setSizeDelta({kOpen, t1.sizeDelta().y});
    s2->setActive(false);
    s3->setActive(false);
    return;
  }
  Measure(t1, res[0]);
  StartAt(*s2, res[0]);
  // The second segment starts inside the head it comes from: that is its first hit.
  engine::Transform& t2 = s2->transform();
  // One hit means only its own head, so the beam runs open and the third segment goes dark. With
  // two, index 1 is the next target.
  if (Cast(t2, res2) < 2) {
    Open(t2);
    s3->setActive(false);
    return;
  }
  Measure(t2, res2[1]);
  StartAt(*s3, res2[1]);
  engine::Transform& t3 = s3->transform();
  if (Cast(t3, res3) >= 2 && StoryNames::Is(*res3[1].collider, "glass1")) {
    Measure(t3, res3[1]);
    Lit();
    return;
  }
  Open(t3);
}

// Runs again for as long as the beam rests on the glass; the part below the over test happens
// once.
void CaptainMary12::Lit() {
  for (DraggableItem* g : SceneRefs::NeedAll(guys, *this, "guys"))
    if (g) g->Disable();
  if (engine::GameObject* g = SceneRefs::Need(glass2, *this, "glass2")) g->setActive(true);
  if (over) return;
  over = true;
  StorySound::Play(*this, lightAudio);
  Win(nullptr, 1.5f);
}

void register_captain_mary12(engine::TypeRegistry& r) {
  r.type<CaptainMary12>("CaptainMary12")
      .base<LevelBase>()
      .field("hatAudio", &CaptainMary12::hatAudio)
      .field("lightAudio", &CaptainMary12::lightAudio)
      .field("refl1", &CaptainMary12::refl1)
      .field("shine2", &CaptainMary12::shine2)
      .field("refl2", &CaptainMary12::refl2)
      .field("shine3", &CaptainMary12::shine3)
      .field("refl3", &CaptainMary12::refl3)
      .field("shine4", &CaptainMary12::shine4)
      .field("hats", &CaptainMary12::hats)
      .field("guys", &CaptainMary12::guys)
      .field("glass1", &CaptainMary12::glass1)
      .field("glass2", &CaptainMary12::glass2);
}
