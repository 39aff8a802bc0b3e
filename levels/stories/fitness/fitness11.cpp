/*
 * Taken puts a dumbbell into the touched hand and, by the moon's size as Update last saw it,
 * either sets the arm trembling or calls Lift. A trembling arm shows faceRed, which doubles as
 * state: while it is shown Panting goes on, and Update lifts the placed arms as soon as the moon
 * is big enough, hiding the face so that this is not repeated at the next update. Lift counts, and
 * the second lift wins.
 */
#include "levels/stories/fitness/fitness11.h"

#include "core/audio_manager/audio_manager.h"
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
#include "levels/stories/fitness/shared/fitness_pieces.h"
#include "levels/stories/shared/story_sound.h"


void Fitness11::Start() {
  for (TriggerEmitter* d : SceneRefs::NeedAll(dumbles, *this, "dumbles")) {
    if (!d) continue;
    engine::GameObject* piece = &d->gameObject();
    engine::Handle<engine::GameObject> h(piece);
    d->OnTriggerEnter2d.addListener(
        [this, h](engine::Collider2D& other) {
          if (engine::GameObject* g = h.get()) Taken(*g, other);
        },
        this);
  }
}

void Fitness11::Taken(engine::GameObject& dumbbell, engine::Collider2D& hand) {
  const bool right = StoryNames::Is(hand, "trig1");
  if (!right && !StoryNames::Is(hand, "trig2")) return;
  // The hand decides, not the dumbbell: trig1 gives Side(0), so the right arm and
  // dumblesPlaced[0], whichever dumbbell was brought.
  const Hand h = Side(right ? 0 : 1);
  // Checked before anything changes, so a badly filled scene leaves dumbbell and hand as they
  // were.
  if (h.placed >= dumblesPlaced.size() || !dumblesPlaced[h.placed]) {
    engine::logError("{}: dumblesPlaced needs two objects", name());
    return;
  }
  // A filled hand must not take the second dumbbell.
  hand.setEnabled(false);
  AudioManager::PlaySnap();
  ExtensionMethods::ReplaceWith(dumbbell, *dumblesPlaced[h.placed]);
  engine::GameObject* arm = h.arm.get();
  if (!arm) return;
  arm->transform().setLocalEulerAngles({0, 0, h.hold});
  if (isMoonScaled) {
    Lift(h);
    return;
  }
  // The tremble adds to the hold angle just set: 295 to 296 and back for the right arm, without
  // end.
  engine::tween::localRotate(arm->transform(), {0, 0, kTremble}, kTrembleSeconds,
                             engine::tween::RotateMode::LocalAxisAdd)
      .setEase(engine::tween::Ease::Linear)
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setId(h.arm);
  // Shown before Panting starts, since that routine ends when it finds the face hidden.
  if (engine::GameObject* f = faceRed.get()) f->setActive(true);
  if (!panted_) {
    panted_ = true;
    c = context().scheduler().start(this, Panting());
  }
}

void Fitness11::Lift(const Hand& h) {
  engine::GameObject* arm = h.arm.get();
  if (!arm) return;
  context().scheduler().start(this, Swish());
  engine::tween::localRotate(arm->transform(), {0, 0, h.lift}, kLiftSeconds, engine::tween::RotateMode::LocalAxisAdd)
      .setEase(engine::tween::Ease::InOutQuint)
      .setLoops(-1, engine::tween::LoopType::Yoyo);
  if (++count != 2) return;
  over = true;
  if (engine::GameObject* f = faceRed.get()) f->setActive(false);
  Win();
}

void Fitness11::Update() {
  engine::GameObject* m = moon.get();
  // Example: one arm trembles, the moon reaches 2.4, the face is hidden and count becomes 1; a
  // second dumbbell then goes straight from Taken to Lift and makes it 2.
  isMoonScaled = m && m->transform().localScale().x >= kMoonScale;
  if (!isMoonScaled || !FitnessPieces::Shown(faceRed)) return;
  faceRed->setActive(false);
  auto& tweens = engine::tween::TweenSystem::of(context());
  // Every trembling arm lifts now, and one that already lifts counts again.
  for (std::size_t i = 0; i < 2 && i < dumblesPlaced.size(); ++i) {
    const Hand h = Side(i);
    if (!FitnessPieces::Shown(dumblesPlaced[i])) continue;
    if (h.arm) tweens.kill(h.arm, true);
    Lift(h);
  }
}

// Has no end of its own, and each Lift starts another.
engine::Routine Fitness11::Swish() {
  for (;;) {
    StorySound::Play(*this, swishAudio, kSwishDelay);
    co_await engine::WaitSeconds{kSwishEvery};
  }
}

engine::Routine Fitness11::Panting() {
  for (;;) {
    if (!FitnessPieces::Shown(faceRed)) co_return;
    StorySound::Play(*this, breatheAudio);
    co_await engine::WaitSeconds{kBreathEvery};
  }
}

void register_fitness11(engine::TypeRegistry& r) {
  r.type<Fitness11>("Fitness11")
      .base<LevelBase>()
      .field("swishAudio", &Fitness11::swishAudio)
      .field("breatheAudio", &Fitness11::breatheAudio)
      .field("armL", &Fitness11::armL)
      .field("armR", &Fitness11::armR)
      .field("faceRed", &Fitness11::faceRed)
      .field("dumbles", &Fitness11::dumbles)
      .field("dumblesPlaced", &Fitness11::dumblesPlaced)
      .field("isMoonScaled", &Fitness11::isMoonScaled)
      .field("moon", &Fitness11::moon)
      .field("count", &Fitness11::count);
}
