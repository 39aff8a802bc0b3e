/*
 * Leads a chain of fires in which each link needs the one before. The feather catches light at
 * "sunTrigBig" and, once lit, lights the pit at "fireTrig"; a delayed call to Smoke then raises
 * the smoke from there. The smoke dragged to "sunTrigSmall" plays the "win" animation, and Win
 * ends the level. No separate flags record the progress: OnFeather reads whether the two flame
 * objects are active.
 */
#include "levels/stories/tom/tom17.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Tom17::Start() {
  DraggableItem* f = SceneRefs::Need(feather, *this, "feather");
  if (f) {
    ExtensionMethods::AddListenerOnce(f->DragStartedEvent, engine::ListenerKey::of(this, 0),
                                      [this] {
                                        StorySound::Play(*this, featherBlinkAudio);
                                        if (DraggableItem* d = feather.get())
                                          if (auto* image = d->gameObject().getComponent<engine::Image>())
                                            image->setColor(engine::Color::white());
                                      },
                                      this);
    if (auto* t = f->gameObject().getComponent<TriggerEmitter>())
      t->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnFeather(other); }, this);
  }
  if (TriggerEmitter* s = SceneRefs::Need(smoke, *this, "smoke"))
    s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnSmoke(other); }, this);
}

void Tom17::OnFeather(engine::Collider2D& other) {
  engine::GameObject* flame = featherFire.get();
  engine::GameObject* pit = pitFire.get();
  if (!flame || !pit) return;
  if (StoryNames::Is(other, "sunTrigBig")) {
    flame->setActive(true);
    return;
  }
  // An unlit feather does nothing at the pit, and a pit already burning is left alone, so a
  // feather brought back doesn't schedule Smoke again.
  if (!StoryNames::Is(other, "fireTrig") || !flame->activeSelf() || pit->activeSelf()) return;
  pit->setActive(true);
  // The position is copied by value for use a second later, so the callback holds no reference to
  // the collider.
  const engine::Vec3 from = other.transform().position();
  ExtensionMethods::WaitAndDo(this, kSmokeAfter, [this, from] { Smoke(from); });
}

// The smoke fades in and rises from the pit to where it stands.
void Tom17::Smoke(engine::Vec3 from) {
  TriggerEmitter* s = smoke.get();
  if (!s) return;
  StorySound::Play(*this, smokeAudio);
  s->gameObject().setActive(true);
  if (auto* image = s->gameObject().getComponent<engine::Image>())
    engine::tween::color(*image, engine::Color::white(), kSmokeRiseSeconds);
  engine::Transform& t = s->transform();
  // The resting place has to be read before the smoke is put at the pit; read afterwards, it would
  // equal from and the smoke wouldn't rise.
  const engine::Vec3 stands = t.position();
  t.setPosition(from);
  engine::tween::move(t, stands, kSmokeRiseSeconds).onComplete([this] {
    // Dragging is allowed when the rise is over, so that the player and the tween don't both move
    // the smoke.
    if (TriggerEmitter* risen = smoke.get())
      if (auto* d = risen->gameObject().getComponent<DraggableItem>()) d->setEnabled(true);
  });
}

void Tom17::OnSmoke(engine::Collider2D& other) {
  TriggerEmitter* s = smoke.get();
  if (!s || !StoryNames::Is(other, "sunTrigSmall")) return;
  // The smoke is taken out of the player's hands before the animation starts.
  s->setEnabled(false);
  if (auto* d = s->gameObject().getComponent<DraggableItem>()) d->Disable();
  if (auto* a = getComponent<engine::Animator>()) a->play("win");
}

// Called by the animation through the type registry and not by OnSmoke, so the win waits for the
// animation to reach that point.
void Tom17::Win() { GameManager::WinGame(transform(), kWinAfter); }
void Tom17::PlayBird() { StorySound::Play(*this, birdAudio); }

void register_tom17(engine::TypeRegistry& r) {
  r.type<Tom17>("Tom17")
      .field("nightAudio", &Tom17::nightAudio)
      .field("featherBlinkAudio", &Tom17::featherBlinkAudio)
      .field("smokeAudio", &Tom17::smokeAudio)
      .field("birdAudio", &Tom17::birdAudio)
      .field("feather", &Tom17::feather)
      .field("featherFire", &Tom17::featherFire)
      .field("pitFire", &Tom17::pitFire)
      .field("smoke", &Tom17::smoke)
      .method("Win", &Tom17::Win)
      .method("PlayBird", &Tom17::PlayBird);
}
