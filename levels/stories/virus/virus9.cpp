/*
 * Runs a chase in which the boy follows the burger until a timer runs out or his trigger is
 * entered. Start only wires events; the first drag calls Chase, which sets started and so lets
 * Update move him and count time. Update ends in a win and Caught in a reload, and both set over
 * to stop the chase.
 */
#include "levels/stories/virus/virus9.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"

void Virus9::Start() {
  DraggableItem* b = SceneRefs::Need(burger, *this, "burger");
  if (!b) return;
  // Kept separately because Update needs the burger's object for its position, while burger itself
  // serves dragging.
  burgerRT = b->gameObject();
  ExtensionMethods::AddListenerOnce(b->DragStartedEvent, this, &Virus9::Chase);
  if (engine::Image* kid = SceneRefs::Need(boy, *this, "boy")) {
    if (auto* emitter = kid->gameObject().getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Caught(); }, this);
    else
      engine::logError("Virus9: the boy has no TriggerEmitter");
  }
}

void Virus9::Chase() {
  RunningSound(true);
  started = true;
  Look(0);
}

void Virus9::Update() {
  if (over || !started) return;
  engine::Image* kid = boy.get();
  engine::GameObject* food = burgerRT.get();
  if (!kid || !food) return;
  engine::Transform& t = kid->transform();
  const engine::Vec2 to = food->transform().anchoredPosition() - t.anchoredPosition();
  const float left = to.length();
  // On the burger already: no direction to run in.
  const engine::Vec2 step = left > 0 ? to * (speed * context().time().deltaTime / left) : engine::Vec2{};
  t.setAnchoredPosition(t.anchoredPosition() + step);
  // Mirrors the boy by his horizontal direction; this replaces his whole scale, so a size set in
  // the scene is not kept.
  t.setLocalScale({step.x > 0 ? 1.0f : -1.0f, 1, 1});
  timer += context().time().deltaTime;
  // The later limit is tested first, as it also satisfies the earlier one. With timerMax 5 he
  // tires at 5 seconds and gives up at 7.
  if (timer >= timerMax + kGiveUpAfter) {
    // Switched off before the win is announced, so touching a boy who has given up does not lead
    // to Caught.
    if (auto* emitter = kid->gameObject().getComponent<TriggerEmitter>()) emitter->setEnabled(false);
    over = true;
    Look(2);
    RunningSound(false);
    GameManager::WinGame(transform(), kWinAfter);
  } else if (timer >= timerMax) {
    Look(1);
  }
}

void Virus9::Caught() {
  RunningSound(false);
  if (resetted) return;
  if (DraggableItem* b = burger.get()) b->Disable();
  over = true;
  StoryEnd::Reload(resetted, gameObject());
}

void Virus9::Look(size_t sprite) {
  engine::Image* kid = boy.get();
  if (!kid) return;
  // A missing sprite is logged and the current one stays, so the chase itself goes on.
  if (sprite >= boySprites.size()) {
    engine::logError("Virus9: no boy sprite {}", sprite);
    return;
  }
  kid->setSprite(boySprites[sprite].name);
}

// The level's own source: the boy's running steps.
void Virus9::RunningSound(bool on) {
  if (auto* steps = getComponent<engine::AudioSource>()) on ? steps->play() : steps->stop();
}

void register_virus9(engine::TypeRegistry& r) {
  r.type<Virus9>("Virus9")
      .field("speed", &Virus9::speed)
      .field("items", &Virus9::items)
      .field("burger", &Virus9::burger)
      .field("boy", &Virus9::boy)
      .field("boySprites", &Virus9::boySprites)
      .field("started", &Virus9::started)
      .field("timer", &Virus9::timer)
      .field("timerMax", &Virus9::timerMax)
      .field("over", &Virus9::over);
}
