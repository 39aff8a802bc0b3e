/*
 * Once the phone is upside down, Level19 shrinks the tears with a tween, and when that completes
 * Smile swaps the sprite and the sound and wins. Level19_gozyasi scrolls its image on its own, and
 * the two classes never call each other.
 */
#include "levels/main/0xx/level19.h"

#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/context/context.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level19::Update() {
  if (!LevelMechanisms::OrientationOnce(gameEnd, LevelMechanisms::kPortraitUpsideDown)) return;
  engine::RawImage* tears = SceneRefs::Need(gozyasi, *this, "gozyasi");
  if (!tears) return;
  engine::Transform* rect = &tears->gameObject().transform();
  // Read once, because each step scales this starting height: 200 becomes 100 at f = 0.5. Scaling
  // the current height instead would compound from step to step.
  float height = rect->sizeDelta().y;
  // The rectangle shortens and shows as much less of the texture, so the
  // tears are cut, not squeezed.
  engine::tween::to<float>(
      [] { return 1.0f; },
      [this, rect, height](const float& f) {
        // Fetched again on each step, as the image may go away during the tween; rect belongs to
        // the same object, so it is used only after this check.
        engine::RawImage* t = gozyasi.get();
        if (!t) return;
        rect->setSizeDelta({rect->sizeDelta().x, height * f});
        engine::Rect uv = t->uvRect();
        // y is passed through unchanged, so a scroll that moves it during the tween is not undone.
        t->setUvRect({0, uv.y, uv.width, f});
      },
      0.0f, shrinkSeconds)
      .setTarget(this)
      .onComplete([this] { Smile(); });
}

void Level19::Smile() {
  if (auto* b = SceneRefs::Need(baby, *this, "baby")) b->setSprite(babySmiling.name);
  if (auto* source = getComponent<engine::AudioSource>()) {
    // Stopped and taken out of looping before the clip changes, so the smile sound plays once.
    source->stop();
    source->setLoop(false);
    source->setClip(smileSound.empty() ? nullptr : engine::AudioSystem::of(context()).clip(smileSound.name));
    source->play();
  }
  LevelEffects::Win(corr, gameObject(), gameObject());
}

void Level19_gozyasi::Start() { rawImage = getComponent<engine::RawImage>(); }

void Level19_gozyasi::Update() {
  engine::RawImage* image = rawImage.get();
  if (!image) return;
  engine::Rect uv = image->uvRect();
  // Scaled by the frame time, so the pace does not depend on the frame rate: speed 1 and a frame
  // of 0.02 s add 0.02.
  uv.y += speed * context().time().deltaTime;
  image->setUvRect(uv);
}

void register_level19(engine::TypeRegistry& r) {
  r.type<Level19>("Level19")
      .field("corr", &Level19::corr)
      .field("gozyasi", &Level19::gozyasi)
      .field("gameEnd", &Level19::gameEnd)
      .field("baby", &Level19::baby)
      .field("babySmiling", &Level19::babySmiling)
      .field("smileSound", &Level19::smileSound)
      .field("shrinkSeconds", &Level19::shrinkSeconds);
  r.type<Level19_gozyasi>("Level19_gozyasi").field("speed", &Level19_gozyasi::speed);
}
