/*
 * Decides what a trigger contact means by the other object's tag and by `count`. A contact not
 * tagged "Enemy" lowers `count` after coolDelay, and an "Enemy" contact reads it to choose between
 * the angry reaction and the win. Because of the delay, reaching the "Enemy" before the timer has
 * run still meets the old count. `over` latches the win, and contacts after it are ignored.
 */
#include "levels/main/0xx/level52_soup.h"

#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

void Level52_soup::Start() {
  audioSource = engine::Handle<engine::AudioSource>(getComponent<engine::AudioSource>());
  // Read at start, because dragging moves the soup and the return tween needs a fixed place to go
  // back to.
  home_ = transform().anchoredPosition();
  auto* drag = getComponent<DraggableItem>();
  if (!drag) {
    engine::logError("{}: the soup needs its DraggableItem", name());
    return;
  }
  LevelMechanisms::WireReturn(*this, *drag, gameObject(), [this] {
    engine::tween::anchorPos(transform(), home_, returnSeconds).setId(&gameObject());
  });
}

void Level52_soup::say(const engine::AudioClipRef& clip) {
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  // Stopping comes before the empty check, so an empty clip still cuts off the one playing.
  source->stop();
  if (!clip.empty()) {
    source->setClip(engine::AudioSystem::of(context()).clip(clip.name));
    source->play();
  }
}

void Level52_soup::OnTriggerEnter2D(engine::Collider2D& other) {
  if (over) return;
  if (other.gameObject().tag() != "Enemy") {
    // Each contact runs its own timer, and touching the same object twice counts twice. From 2,
    // the second timer reaches 0 and hides the steam; a third gives -1, which hides nothing again
    // and still passes as cooled below.
    ExtensionMethods::WaitAndDo(this, coolDelay, [this] {
      if (--count == 0)
        if (auto* steam = heat.get()) steam->setActive(false);
    });
    return;
  }
  engine::Image* boy = timmy.get();
  if (count > 0) {
    say(angryAudio);
    if (boy) boy->setSprite(angry.name);
    return;
  }
  say(smilingAudio);
  // Set before the win delay, so another contact in that time cannot start a second win.
  over = true;
  if (boy) boy->setSprite(smiling.name);
  if (auto* drag = getComponent<DraggableItem>()) drag->HandlePointerUp(nullptr);
  ExtensionMethods::WaitAndDo(this, winDelay, [this] {
    if (engine::GameObject* parent = gameObject().parent())
      LevelEffects::WinInside(LevelEffects::correctPrefab(), *parent);
    else
      engine::logError("{}: no parent to show the win under", name());
  });
}

void register_level52_soup(engine::TypeRegistry& r) {
  r.type<Level52_soup>("Level52_soup")
      .field("timmy", &Level52_soup::timmy)
      .field("angry", &Level52_soup::angry)
      .field("smiling", &Level52_soup::smiling)
      .field("heat", &Level52_soup::heat)
      .field("count", &Level52_soup::count)
      .field("angryAudio", &Level52_soup::angryAudio)
      .field("smilingAudio", &Level52_soup::smilingAudio)
      .field("over", &Level52_soup::over)
      .field("audioSource", &Level52_soup::audioSource)
      .field("returnSeconds", &Level52_soup::returnSeconds)
      .field("coolDelay", &Level52_soup::coolDelay)
      .field("winDelay", &Level52_soup::winDelay);
}
