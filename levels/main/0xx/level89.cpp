/*
 * Lets apples be swapped by a tap and starts a short chain of events when the worm touches
 * something. Bait hides the worm, exchanges the bare rod for the baited one and sends the fish to
 * it; the end of that movement calls Caught, which changes the guy's picture and shows the win.
 * The apples do not take part in the chain: tapping them only switches objects.
 */
#include "levels/main/0xx/level89.h"

#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {

constexpr float kSwimSeconds = 2;

}  // namespace

void Level89::Start() {
  // Groups references to the handle fields, so the three apples can share one loop; the name is
  // what the wiring reports for a missing button.
  struct Apple {
    engine::Handle<engine::Button>& off;
    engine::Handle<engine::GameObject>& on;
    const char* field;
  };
  for (const Apple& a : {Apple{apple1Off, apple1On, "apple1Off"}, Apple{apple2Off, apple2On, "apple2Off"},
                         Apple{apple3Off, apple3On, "apple3Off"}}) {
    // The handle is copied because the click handler outlives the loop and its temporary table.
    engine::Handle<engine::GameObject> on = a.on;
    // Hides the tapped apple and shows its counterpart. Each handler knows only its own pair, so
    // the order of taps does not matter.
    SceneRefs::OnClick(a.off, *this, a.field, [this, on](engine::Button& b) {
      b.gameObject().setActive(false);
      if (engine::GameObject* shown = SceneRefs::Need(on, *this, "appleOn")) shown->setActive(true);
    });
  }
  // As no collider is looked at, the first contact of any kind that raises the event uses up the
  // worm.
  if (TriggerEmitter* worm = SceneRefs::Need(kurt, *this, "kurt"))
    worm->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Bait(); }, this);
}

void Level89::Bait() {
  TriggerEmitter* worm = kurt.get();
  // Gone with its first contact; another from the same physics step is late.
  if (!worm || !worm->gameObject().activeSelf()) return;
  PlayLevelClip(*this, snapSound);
  // The check at the top reads this state, so a second contact cannot start another swim.
  worm->gameObject().setActive(false);
  if (engine::GameObject* bare = SceneRefs::Need(oltaOff, *this, "oltaOff")) bare->setActive(false);
  engine::GameObject* baited = SceneRefs::Need(oltaOn, *this, "oltaOn");
  // The baited rod is the target of the swim; without it or the fish the chain stops here and
  // Caught is not called.
  if (!baited) return;
  baited->setActive(true);
  engine::GameObject* f = SceneRefs::Need(fish, *this, "fish");
  if (!f) return;
  // The target position is read once, at the start: a rod that moved during the two seconds would
  // not be followed.
  engine::tween::move(f->transform(), baited->transform().position(), kSwimSeconds)
      .setEase(engine::tween::Ease::InOutQuad)
      .onComplete([this] { Caught(); });
}

// Runs when the swim is complete. A missing guy costs only the changed picture, while the win
// effect needs the baited rod.
void Level89::Caught() {
  if (engine::Image* g = SceneRefs::Need(guy, *this, "guy")) g->setSprite(guyHappy.name);
  if (engine::GameObject* baited = oltaOn.get())
    LevelEffects::Win(LevelEffects::correctPrefab(), *baited, gameObject());
}

void register_level89(engine::TypeRegistry& r) {
  r.type<Level89>("Level89")
      .field("snapSound", &Level89::snapSound)
      .field("apple1Off", &Level89::apple1Off)
      .field("apple2Off", &Level89::apple2Off)
      .field("apple3Off", &Level89::apple3Off)
      .field("apple1On", &Level89::apple1On)
      .field("apple2On", &Level89::apple2On)
      .field("apple3On", &Level89::apple3On)
      .field("kurt", &Level89::kurt)
      .field("fish", &Level89::fish)
      .field("oltaOff", &Level89::oltaOff)
      .field("oltaOn", &Level89::oltaOn)
      .field("guy", &Level89::guy)
      .field("guyHappy", &Level89::guyHappy);
}
