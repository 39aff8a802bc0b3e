/*
 * Has the player light a fire pit with burning wood and then use it to throw Joe's shadow on a
 * wall. Touched handles the wood: it catches fire at the pump, and carried burning to the pit it
 * lights the fire and makes the pit draggable. Update places and sizes the shadow each frame from
 * where the fire and Joe stand, and wins once the shadow has stayed large enough for long enough.
 */
#include "levels/stories/joe/joe20.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// Gives null when there are too few children, so callers can test the result instead of counting
// first.
engine::GameObject* ChildAt(engine::GameObject& g, int i) {
  engine::Transform* c = g.transform().childCount() > i ? g.transform().child(i) : nullptr;
  return c ? &c->gameObject() : nullptr;
}

}  // namespace

void Joe20::Start() {
  if (TriggerEmitter* w = SceneRefs::Need(wood, *this, "wood")) {
    woodPos = w->transform().anchoredPosition();
    w->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Touched(c); }, this);
  }
}

void Joe20::Touched(engine::Collider2D& c) {
  TriggerEmitter* w = wood.get();
  engine::GameObject* flame = w ? ChildAt(w->gameObject(), 0) : nullptr;
  if (!flame) return;
  if (StoryNames::Is(c, "pump")) {
    flame->setActive(true);
    return;
  }
  // The flame's own active state is the record of whether the wood burns. Cold wood does nothing
  // at the pit, and putting the flame out below keeps this step from running again.
  if (!StoryNames::Is(c, "firePit") || !flame->activeSelf()) return;
  AudioManager::PlaySnap();
  flame->setActive(false);
  // Dragging ends before the wood goes back, so that the finger no longer holds it as it returns
  // to its first place.
  if (auto* drag = w->gameObject().getComponent<DraggableItem>()) drag->Disable();
  w->transform().setAnchoredPosition(woodPos);
  if (engine::GameObject* pit = SceneRefs::Need(firePit, *this, "firePit")) {
    if (auto* drag = pit->getComponent<DraggableItem>()) drag->Enable();
    if (engine::GameObject* fire = ChildAt(*pit, 1)) fire->setActive(true);
  }
  if (engine::GameObject* s = shadow.get()) s->setActive(true);
  StorySound::Play(*this, shadowAudio);
}

void Joe20::Update() {
  engine::GameObject* s = shadow.get();
  engine::GameObject* j = joe.get();
  engine::GameObject* pit = firePit.get();
  if (!s || !j || !pit) return;
  // Where the ray from the fire through Joe meets the wall, and how big.
  const engine::Vec2 jp = j->transform().anchoredPosition();
  const engine::Vec2 d = jp - pit->transform().anchoredPosition();
  engine::Vec2 sp = s->transform().anchoredPosition();
  // The fire right on Joe casts no ray at all: the shadow stays where it was.
  if (const float x = d.x * (sp.y - jp.y) / d.y + jp.x; !std::isnan(x)) {
    sp.x = std::clamp(x, kShadowLeft, kShadowRight);
    s->transform().setAnchoredPosition(sp);
  }
  // The nearer the fire is below Joe, the larger the shadow: a height gap of 80 gives 1.2, 130
  // gives 0.85, and 180 or more gives 0.5.
  const float size = std::clamp(0.5f + 0.7f * (1 - (d.y - 80) / 100), 0.5f, 1.2f);
  s->transform().setLocalScale({size, size, size});
  if (over) return;
  engine::Image* p = pumpkin.get();
  if (size < kScared) {
    if (p) p->setSprite(pumpkinNormal.name);
    // The scare has to be unbroken: one frame with too small a shadow starts the count again from
    // zero.
    timer = 0;
    return;
  }
  if (p) p->setSprite(pumpkinSad.name);
  timer += context().time().deltaTime;
  if (timer < kScareSeconds) return;
  // From here on the shadow still follows the fire, but the pumpkin and the timer are left as they
  // are.
  over = true;
  if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joehappy.name);
  GameManager::WinGame(transform(), 0);
}

void register_joe20(engine::TypeRegistry& r) {
  r.type<Joe20>("Joe20")
      .field("shadowAudio", &Joe20::shadowAudio)
      .field("wood", &Joe20::wood)
      .field("woodPos", &Joe20::woodPos)
      .field("pumpkin", &Joe20::pumpkin)
      .field("pumpkinSad", &Joe20::pumpkinSad)
      .field("pumpkinNormal", &Joe20::pumpkinNormal)
      .field("joeFace", &Joe20::joeFace)
      .field("joehappy", &Joe20::joehappy)
      .field("shadow", &Joe20::shadow)
      .field("joe", &Joe20::joe)
      .field("firePit", &Joe20::firePit)
      .field("timer", &Joe20::timer)
      .field("over", &Joe20::over);
}
