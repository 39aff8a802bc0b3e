/*
 * Fades the first child's image while the object is pressed, and wins if the fade runs to its end.
 * OnPointerDown starts the sound and the tween, OnPointerUp undoes both, and tw is the link that
 * lets either one cancel a running fade.
 */
#include "levels/main/0xx/level37_1.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

void Level37_1::Start() {
  AS = getComponent<engine::AudioSource>();
  engine::GameObject* first = gameObject().child(0);
  t = first ? first->getComponent<engine::Image>() : nullptr;
  if (!t) engine::logError("{}: its first child has no image to fade", name());
}

void Level37_1::OnPointerDown(engine::PointerEventData*) {
  // A second finger leaves a sound that is already playing alone.
  if (engine::AudioSource* source = AS.get(); source && !source->isPlaying()) source->play();
  engine::Image* image = t.get();
  if (!image) return;
  // A second finger starts the fade again rather than running two: the
  // first one's fade would otherwise still win after its finger let go.
  tw.kill();
  // Each press gets the full fadeSeconds: with 2 s, a second finger after 1 s moves the win from 2
  // s to 3 s.
  tw = engine::tween::color(*image, engine::Color{1, 1, 1, 0}, fadeSeconds).onComplete([this] {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) {
      engine::logError("{}: no parent to show the win in", name());
      return;
    }
    // The effect goes to the parent because this object is switched off right after.
    LevelEffects::Win(LevelEffects::correctPrefab(), *parent, *parent);
    gameObject().setActive(false);
  });
}

void Level37_1::OnPointerUp(engine::PointerEventData*) {
  if (engine::AudioSource* source = AS.get(); source && source->isPlaying()) source->stop();
  if (engine::Image* image = t.get()) image->setColor(engine::Color{1, 1, 1, 1});
  // Without this the fade would go on over the restored colour and win with no finger down.
  tw.kill();
}

void register_level37_1(engine::TypeRegistry& r) {
  r.type<Level37_1>("Level37_1")
      .field("AS", &Level37_1::AS)
      .field("t", &Level37_1::t)
      .field("fadeSeconds", &Level37_1::fadeSeconds);
}
