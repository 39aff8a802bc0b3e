/*
 * Turns the gift's first contact into a happy child, a sound and a delayed win.
 */
#include "levels/main/0xx/level84.h"

#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"

namespace {

// Seconds between the contact and the win effect, so the child's new picture is seen first.
constexpr float kWinDelay = 0.5f;

}  // namespace

// The listener ignores which collider was touched: no tag is checked, so any contact that raises
// the event counts as giving.
void Level84::Start() {
  if (auto* g = SceneRefs::Need(gift, *this, "gift"))
    g->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Give(); }, this);
}

void Level84::Give() {
  TriggerEmitter* g = gift.get();
  // The gift's object goes away with the first contact; a later one from a
  // physics step already under way must not win twice.
  if (!g || !g->gameObject().activeSelf()) return;
  // This is also what the check above relies on, so it comes before the rest of the work. A
  // missing picture or audio source does not hold up the win.
  g->gameObject().setActive(false);
  if (auto* k = SceneRefs::Need(kid, *this, "kid")) k->setSprite(kidHappy.name);
  if (auto* source = getComponent<engine::AudioSource>()) source->play();
  ExtensionMethods::WaitAndDo(this, kWinDelay, [this] {
    LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject());
  });
}

void register_level84(engine::TypeRegistry& r) {
  r.type<Level84>("Level84")
      .field("kid", &Level84::kid)
      .field("kidHappy", &Level84::kidHappy)
      .field("gift", &Level84::gift);
}
