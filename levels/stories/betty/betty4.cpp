/*
 * Lets Betty drift down the screen once she has touched the wood, and ends the level on what she
 * touches next. Start checks the references, starts the looping scenery and adds the trigger
 * listener last; ready_ stays false if a needed reference is missing, which keeps Update idle.
 * Touched swaps her look to betty2, and Update takes betty2 being active as the sign to move her,
 * so there is no separate flag for holding the wood.
 */
#include "levels/stories/betty/betty4.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"

using engine::tween::Ease;
using engine::tween::LoopType;

void Betty4::Start() {
  TriggerEmitter* her = SceneRefs::Need(betty, *this, "betty");
  // The size is tested before looks[0] and looks[1] are read; Touched later uses both entries and
  // betty2 without testing them.
  if (betty1.size() != 2) {
    engine::logError("{}: betty1 needs 2 looks, has {}", name(), betty1.size());
    return;
  }
  const auto looks = SceneRefs::NeedAll(betty1, *this, "betty1");
  if (!her || !looks[0] || !looks[1] || !SceneRefs::Need(betty2, *this, "betty2")) return;
  // Replaces whatever the scene put in bettyRT, so Update moves the object whose trigger is
  // listened to.
  bettyRT = &her->gameObject();
  ready_ = true;

  engine::Random& random = context().random();
  for (const auto& h : seaLines) {
    engine::Image* line = h.get();
    if (!line) continue;
    // With seaLineDur at 1 a line fades in until 0.5 s and out until 1 s while sinking 120, then
    // stays hidden for another second. Each loop thus takes 2 s, and the random delay staggers the
    // lines.
    engine::tween::Sequence& flow = engine::tween::sequence();
    flow.append(engine::tween::color(*line, {1, 1, 1, 1}, seaLineDur * 0.5f).setEase(Ease::Linear))
        .append(engine::tween::color(*line, {1, 1, 1, 0}, seaLineDur * 0.5f).setEase(Ease::Linear))
        .insert(0, engine::tween::anchorPosY(line->transform(), -120, seaLineDur).setRelative().setEase(Ease::Linear))
        .appendInterval(seaLineDur)
        .setLoops(-1, LoopType::Restart)
        .setDelay(random.range(0.f, 1.f))
        .setTarget(line);
  }
  if (engine::GameObject* b = bettyBody.get()) {
    // The legs of 1 s and 0.75 s make full swings of 2 s and 1.5 s, so bob and tilt meet again
    // only every 6 s.
    engine::tween::anchorPosY(b->transform(), 30, 1).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
    engine::tween::rotate(b->transform(), {0, 0, 10}, 0.75f).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
  }
  // One swing there and back takes 1 s, so a start between 0 and 1 can put a rock anywhere in its
  // cycle.
  for (const auto& h : rocks)
    if (engine::GameObject* rock = h.get())
      engine::tween::rotate(rock->transform(), {0, 0, 5}, 0.5f)
          .setRelative()
          .setEase(Ease::InOutSine)
          .setLoops(-1, LoopType::Yoyo)
          .goTo(random.range(0.f, 1.f), true);
  her->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Touched(c); }, this);
}

void Betty4::Touched(engine::Collider2D& other) {
  if (over) return;
  if (StoryNames::Is(other, "wood")) {
    other.gameObject().setActive(false);
    AudioManager::PlaySnap();
    // Both looks without the wood have to go: the first is hidden here, the second gives way to
    // betty2.
    betty1[0]->setActive(false);
    ExtensionMethods::ReplaceWith(*betty1[1], *betty2);
  } else if (StoryNames::Is(other, "winTrig")) {
    Win();  // she drifts on
  } else if (StoryNames::Has(other, "rock")) {
    // Stops the drift in Update and makes later touches count for nothing.
    over = true;
    Res(0.5f);
  }
}

void Betty4::Update() {
  if (!ready_ || over) return;
  engine::GameObject* holding = betty2.get();
  engine::GameObject* rect = bettyRT.get();
  if (!holding || !rect || !holding->activeSelf()) return;
  engine::Transform& t = rect->transform();
  // Scaled by frame time: at 100 units per second a frame of 1/60 s moves her about 1.67 down.
  t.setAnchoredPosition(t.anchoredPosition() - engine::Vec2{0, bettySpeed * context().time().deltaTime});
}

void register_betty4(engine::TypeRegistry& r) {
  r.type<Betty4>("Betty4")
      .base<LevelBase>()
      .field("rocks", &Betty4::rocks)
      .field("bettySpeed", &Betty4::bettySpeed)
      .field("bettyRT", &Betty4::bettyRT)
      .field("betty1", &Betty4::betty1)
      .field("betty2", &Betty4::betty2)
      .field("betty", &Betty4::betty)
      .field("bettyBody", &Betty4::bettyBody)
      .field("seaLines", &Betty4::seaLines)
      .field("seaLineDur", &Betty4::seaLineDur);
}
