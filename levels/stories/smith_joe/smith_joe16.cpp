/*
 * Drives a two-stage chase: trigger callbacks hold the rules and Update does the moving. Entries
 * and exits of the two vampires keep a pair of flags, Joe's first entry into the area starts the
 * pursuit and makes Smith draggable, and Smith's entry at the door reads the flags to choose
 * between win and failure. The handler that settles the level sets over, which stops the pursuit
 * and makes JoeIn and SmithIn return at once.
 */
#include "levels/stories/smith_joe/smith_joe16.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"

namespace {
constexpr const char* kArea = "vampireAreaTrig";

// An empty handle or an object without a draggable is passed over, so callers need no checks of
// their own.
void SetDrag(const engine::Handle<TriggerEmitter>& who, bool on) {
  if (TriggerEmitter* t = who.get())
    if (auto* d = t->getComponent<DraggableItem>()) d->setEnabled(on);
}
}  // namespace

void SmithJoe16::Start() {
  // One lambda serves both vampires: the pointer to member picks the flag to write. A flag changes
  // on a crossing and keeps its value until the next one.
  auto watch = [this](const engine::Handle<TriggerEmitter>& v, bool SmithJoe16::*far, const char* field) {
    TriggerEmitter* t = SceneRefs::Need(v, *this, field);
    if (!t) return;
    t->OnTriggerEnter2d.addListener(
        [this, far](engine::Collider2D& other) {
          if (StoryNames::Is(other, kArea)) this->*far = false;
        },
        this);
    t->OnTriggerExit2d.addListener(
        [this, far](engine::Collider2D& other) {
          if (StoryNames::Is(other, kArea)) this->*far = true;
        },
        this);
  };
  watch(vamp1, &SmithJoe16::isVamp1Far, "vamp1");
  watch(vamp2, &SmithJoe16::isVamp2Far, "vamp2");
  if (TriggerEmitter* v = vamp1.get()) vamp1RT = &v->gameObject();
  if (TriggerEmitter* v = vamp2.get()) vamp2RT = &v->gameObject();
  if (TriggerEmitter* j = SceneRefs::Need(joe, *this, "joe")) {
    joeRT = &j->gameObject();
    j->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { JoeIn(other); }, this);
  }
  if (TriggerEmitter* s = SceneRefs::Need(smith, *this, "smith"))
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { SmithIn(other); }, this);
}

void SmithJoe16::Update() {
  engine::GameObject* j = joeRT.get();
  if (!isFollowing || over || !j) return;
  engine::Vec2 to = j->transform().anchoredPosition();
  // The unit direction is scaled by this step, so pace does not depend on distance: at speed 200
  // and a frame of 0.02 s a vampire moves 4 units.
  float step = vampSpeed * context().time().deltaTime;
  for (const auto* v : {&vamp1RT, &vamp2RT})
    if (engine::GameObject* o = v->get()) {
      engine::Transform& t = o->transform();
      t.setAnchoredPosition(t.anchoredPosition() + (to - t.anchoredPosition()).normalized() * step);
    }
}

void SmithJoe16::JoeIn(engine::Collider2D& other) {
  if (over) return;
  // The test of isFollowing sends a second entry into the area to the branch below, since the
  // area's own name contains "vamp". A vampire touching Joe before the chase has begun lands there
  // too.
  if (StoryNames::Is(other, kArea) && !isFollowing) {
    isFollowing = true;
    SetDrag(smith, true);
  } else if (StoryNames::Has(other, "vamp")) {
    // Caught, or back in the area with the vampires behind him.
    over = true;
    Res(1);
    StopDrags();
  }
}

void SmithJoe16::SmithIn(engine::Collider2D& other) {
  if (over || !StoryNames::Is(other, "doorTrig")) return;
  bool far = isVampFar();
  over = true;
  StopDrags();
  TriggerEmitter* s = smith.get();
  if (!s) return;
  if (far) {
    if (engine::GameObject* to = SceneRefs::Need(smithTarget, *this, "smithTarget"))
      engine::tween::move(s->transform(), to->transform().position(), 0.5f);
    Win(nullptr, 1);
    return;
  }
  // With over set, Update no longer steers the vampires towards Joe, so these tweens can bring
  // them to Smith.
  for (const auto* v : {&vamp1RT, &vamp2RT})
    if (engine::GameObject* o = v->get()) engine::tween::move(o->transform(), s->transform().position(), 0.25f);
  Res(0.5f);
}

void SmithJoe16::StopDrags() {
  SetDrag(joe, false);
  SetDrag(smith, false);
}

void register_smith_joe16(engine::TypeRegistry& r) {
  r.type<SmithJoe16>("SmithJoe16")
      .base<LevelBase>()
      .field("vamp1", &SmithJoe16::vamp1)
      .field("vamp2", &SmithJoe16::vamp2)
      .field("isVamp1Far", &SmithJoe16::isVamp1Far)
      .field("isVamp2Far", &SmithJoe16::isVamp2Far)
      .field("isFollowing", &SmithJoe16::isFollowing)
      .field("vampSpeed", &SmithJoe16::vampSpeed)
      .field("joe", &SmithJoe16::joe)
      .field("smith", &SmithJoe16::smith)
      .field("vamp1RT", &SmithJoe16::vamp1RT)
      .field("vamp2RT", &SmithJoe16::vamp2RT)
      .field("joeRT", &SmithJoe16::joeRT)
      .field("smithTarget", &SmithJoe16::smithTarget);
}
