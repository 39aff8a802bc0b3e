/*
 * Makes the heroes paddle by turns with the monster's tentacles. A tentacle dragged onto either
 * hero is swapped for its held version and makes his button usable; each press then goes to
 * Stroke, which compares the presser with state, the last one to paddle. A change of hero leads to
 * Push, which moves the monster on, and a repeat fails the attempt. The fourth push wins, and over
 * shuts out further input after either ending.
 */
#include "levels/stories/smith_joe/smith_joe15.h"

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
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
constexpr float kMark = 112;  // the monster's way between two strokes
constexpr int kStrokes = 4;
}  // namespace

void SmithJoe15::Start() {
  if (ButtonExtended* s = SceneRefs::Need(smith, *this, "smith")) s->onPress().addListener([this] { Stroke(0); }, this);
  if (ButtonExtended* j = SceneRefs::Need(joe, *this, "joe")) j->onPress().addListener([this] { Stroke(1); }, this);
  // The drag listener copies whole because it outlives this call, and the key tells the two
  // tentacles' listeners apart.
  auto wire = [this](const engine::Handle<TriggerEmitter>& tent, engine::Handle<engine::GameObject> whole,
                     const char* field, int key) {
    TriggerEmitter* t = SceneRefs::Need(tent, *this, field);
    if (!t) return;
    t->OnTriggerEnter2d.addListener([this, t](engine::Collider2D& other) { Held(other, *t); }, this);
    if (auto* drag = t->getComponent<DraggableItem>())
      ExtensionMethods::AddListenerOnce(
          drag->DragStartedEvent, engine::ListenerKey::of(this, key),
          [whole] {
            if (engine::GameObject* w = whole.get()) w->setActive(false);
          },
          this);
  };
  wire(tent1, tent1W, "tent1", 0);
  wire(tent2, tent2W, "tent2", 1);
}

void SmithJoe15::Held(engine::Collider2D& other, TriggerEmitter& tentacle) {
  if (over) return;
  // Either tentacle fits either hero: what it touched decides, not which one it is.
  bool bySmith = StoryNames::Is(other, "smith");
  if (!bySmith && !StoryNames::Is(other, "joe")) return;
  engine::GameObject* held = SceneRefs::Need(bySmith ? smithSnapped : joeSnapped, *this, bySmith ? "smithSnapped" : "joeSnapped");
  AudioManager::PlaySnap();
  if (held) ExtensionMethods::ReplaceWith(tentacle.gameObject(), *held);
  if (ButtonExtended* b = (bySmith ? smith : joe).get()) b->interactable = true;
}

void SmithJoe15::Stroke(int who) {
  if (over) return;
  // Smith is 0 and Joe 1: after a stroke by 0, a press by 1 pushes on while another by 0 fails.
  if (state == who) {
    // The same hero twice: the monster turns over and the attempt fails.
    over = true;
    if (engine::GameObject* outer = mobOuter.get()) engine::tween::TweenSystem::of(context()).kill(outer);
    if (engine::GameObject* m = SceneRefs::Need(mob, *this, "mob"))
      engine::tween::rotate(m->transform(), {0, 0, 180}, 1, engine::tween::RotateMode::WorldAxisAdd)
          .onComplete([this] { Res(1); });
    return;
  }
  StorySound::Play(*this, kurekAudio);
  if (engine::GameObject* arm = (who == 0 ? smithArm : joeArm).get()) {
    // true finishes the old swing, which puts the arm back at rest; cut off midway, it would leave
    // the new swing starting from, and returning to, a tilted arm.
    engine::tween::TweenSystem::of(context()).kill(arm, true);
    engine::tween::rotate(arm->transform(), {0, 0, who == 0 ? 20.0f : -20.0f}, 0.33f)
        .setLoops(2, engine::tween::LoopType::Yoyo)
        .setEase(engine::tween::Ease::InOutSine)
        .setId(arm);
  }
  state = who;
  Push();
}

void SmithJoe15::Push() {
  engine::GameObject* outer = SceneRefs::Need(mobOuter, *this, "mobOuter");
  ++count;
  if (!outer) return;
  engine::tween::TweenSystem::of(context()).kill(outer);
  // The target is counted from zero, not from where the monster is, so a push cut short by the
  // next loses no ground: the strokes aim at x = 112, 224, 336 and 448.
  auto& push = engine::tween::anchorPosX(outer->transform(), kMark * static_cast<float>(count), 0.5f)
                   .setEase(engine::tween::Ease::InQuad)
                   .setId(outer);
  if (count != kStrokes) return;
  over = true;
  engine::Handle<engine::GameObject> o = outer;
  // Follows the last push only: from x = 448 the other 552 units at 200 a second take 2.76 s.
  push.onComplete([o] {
    if (o)
      engine::tween::anchorPosX(o->transform(), 1000, 200).setSpeedBased().setEase(engine::tween::Ease::Linear);
  });
  Win(nullptr, 2.5f);
}

// state and count are registered too, so a scene can set whom the first press is compared with and
// how many strokes are already counted.
void register_smith_joe15(engine::TypeRegistry& r) {
  r.type<SmithJoe15>("SmithJoe15")
      .base<LevelBase>()
      .field("kurekAudio", &SmithJoe15::kurekAudio)
      .field("tent1", &SmithJoe15::tent1)
      .field("tent2", &SmithJoe15::tent2)
      .field("tent1W", &SmithJoe15::tent1W)
      .field("tent2W", &SmithJoe15::tent2W)
      .field("smithSnapped", &SmithJoe15::smithSnapped)
      .field("joeSnapped", &SmithJoe15::joeSnapped)
      .field("joeArm", &SmithJoe15::joeArm)
      .field("smithArm", &SmithJoe15::smithArm)
      .field("mob", &SmithJoe15::mob)
      .field("state", &SmithJoe15::state)
      .field("smith", &SmithJoe15::smith)
      .field("joe", &SmithJoe15::joe)
      .field("mobOuter", &SmithJoe15::mobOuter)
      .field("count", &SmithJoe15::count);
}
