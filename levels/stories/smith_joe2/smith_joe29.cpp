/*
 * Lets a drifting sign decide the level by whom it hits first. Start launches the drift, Update
 * only watches the sign's height to play a sound, and the first hero or Dracula touched settles
 * the result through Fall. The drift's end and the touch handler share the over flag, so that an
 * arrival after a hit changes nothing.
 */
#include "levels/stories/smith_joe2/smith_joe29.h"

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
#include "levels/stories/smith_joe/smith_joe11_sea.h"

namespace {
// Above this the sign stands long, below it short.
constexpr float kSignLine = -103;
}  // namespace

void SmithJoe29::Start() {
  TriggerEmitter* s = SceneRefs::Need(sign, *this, "sign");
  engine::GameObject* to = SceneRefs::Need(signTarget, *this, "signTarget");
  if (!s || !to) return;
  signRT = &s->gameObject();
  // Only x is tweened, which leaves the height free to change during the drift. The sign itself is
  // the tween id, and SignTouches uses it to stop the drift.
  engine::tween::anchorPosX(s->transform(), to->transform().anchoredPosition().x, signSpeed)
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(s)
      .onComplete([this] {
        // After Dracula is hit the sign keeps drifting and still arrives here; over keeps that
        // from losing the level.
        if (!over) Res(0);
      });
  s->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { SignTouches(c); }, this);
}

void SmithJoe29::Update() {
  engine::GameObject* s = signRT.get();
  if (!s) return;
  const float y = s->transform().anchoredPosition().y;
  // The flag makes each crossing sound once: rising from -110 to -100 clears it and plays
  // levHaUzaAudio, and further frames above the line do nothing. At exactly -103 neither branch
  // runs.
  if (isLevhaKisa && y > kSignLine) {
    isLevhaKisa = false;
    StorySound::Play(*this, levHaUzaAudio);
  } else if (!isLevhaKisa && y < kSignLine) {
    isLevhaKisa = true;
    StorySound::Play(*this, levHaKisalAudio);
  }
}

void SmithJoe29::SignTouches(engine::Collider2D& other) {
  if (over) return;
  const bool hero = StoryNames::Is(other, "agent") || StoryNames::Is(other, "Joe2");
  if (!hero && !StoryNames::Is(other, "dracula")) return;
  StorySound::Play(*this, hitHeadAudio);
  over = true;
  if (hero) {
    // The sign stops where it hit and the sea with it.
    if (TriggerEmitter* s = sign.get()) engine::tween::TweenSystem::of(context()).kill(s);
    if (SmithJoe11Sea* water = sea.get()) water->setEnabled(false);
  }
  engine::Transform* who = &other.transform();
  ExtensionMethods::WaitAndDo(this, 0.25f, [this, who, hero] { Fall(*who, !hero); });
}

void SmithJoe29::Fall(engine::Transform& who, bool won) {
  StorySound::Play(*this, fallAudio);
  engine::tween::singleJump(who, {who.anchoredPosition().x, -900}, 150, 1);
  // FastBeyond360 allows the full turn; a shortest-path rotation to 360 degrees would not move at
  // all. The result waits for this one-second spin, about 1.25 seconds after the touch.
  engine::tween::rotate(who, {0, 0, 360}, 1, engine::tween::RotateMode::FastBeyond360)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([this, won] {
        if (won)
          Win();
        else
          Res(0);
      });
}

void register_smith_joe29(engine::TypeRegistry& r) {
  r.type<SmithJoe29>("SmithJoe29")
      .base<LevelBase>()
      .field("isLevhaKisa", &SmithJoe29::isLevhaKisa)
      .field("levHaUzaAudio", &SmithJoe29::levHaUzaAudio)
      .field("levHaKisalAudio", &SmithJoe29::levHaKisalAudio)
      .field("fallAudio", &SmithJoe29::fallAudio)
      .field("hitHeadAudio", &SmithJoe29::hitHeadAudio)
      .field("sea", &SmithJoe29::sea)
      .field("signSpeed", &SmithJoe29::signSpeed)
      .field("sign", &SmithJoe29::sign)
      .field("signTarget", &SmithJoe29::signTarget)
      .field("signRT", &SmithJoe29::signRT);
}
