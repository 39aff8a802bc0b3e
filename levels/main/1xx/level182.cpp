/*
 * Wires three separate interactions in Start, of which the star's swipe decides the level. Swiped
 * runs once: it swaps the star for startSwiped, cross-fades the two horse pictures and asks for
 * the win. WizardPressed restarts an animation with its sound and does not look at over, so it
 * still answers after the win. The branch is left entirely to LevelDrops::GlideBack.
 */
#include "levels/main/1xx/level182.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level182::Start() {
  // GlideBack is called once here, and what it returns is kept in dalPos; nothing else in this
  // class moves the branch.
  if (DraggableItem* branch = SceneRefs::Need(dal, *this, "dal"))
    dalPos = LevelDrops::GlideBack(*this, *branch, kDriftSeconds);
  if (SwipeableItem* s = SceneRefs::Need(star, *this, "star")) s->onSwiped.addListener([this] { Swiped(); }, this);
  if (ButtonExtended* w = SceneRefs::Need(wiz, *this, "wiz"))
    w->onPress().addListener([this] { WizardPressed(); }, this);
}

void Level182::Swiped() {
  if (over) return;
  // Set before anything else happens, so a second swipe can neither restart the fades nor ask for
  // another win.
  over = true;
  if (SwipeableItem* s = star.get()) s->gameObject().setActive(false);
  if (engine::GameObject* g = SceneRefs::Need(startSwiped, *this, "startSwiped")) g->setActive(true);
  // Both fades are linear and equally long, so one picture gives way evenly to the other. They
  // take 0.5 s against a win delay of 1, which leaves the happy horse fully visible for a moment.
  if (engine::Image* sad = SceneRefs::Need(horseSad, *this, "horseSad"))
    engine::tween::color(*sad, {1, 1, 1, 0}, kFadeSeconds).setEase(engine::tween::Ease::Linear);
  if (engine::Image* happy = SceneRefs::Need(horseHappy, *this, "horseHappy"))
    engine::tween::color(*happy, engine::Color::white(), kFadeSeconds).setEase(engine::tween::Ease::Linear);
  LevelEffects::WinAfter(*this, kWinDelay);
}

void Level182::WizardPressed() {
  ButtonExtended* w = wiz.get();
  engine::Animator* a = w ? w->getComponent<engine::Animator>() : nullptr;
  // Covers a missing button as well as a button without an Animator: in both cases a is null and
  // the press does nothing.
  if (!a) return;
  // A clip that has run out has left the state, as the wizard is back at rest.
  if (a->isInState("anim") && !a->stateFinished()) return;
  PlayLevelClip(*this, wizSound);
  a->play("anim");
}

void register_level182(engine::TypeRegistry& r) {
  r.type<Level182>("Level182")
      .field("wizSound", &Level182::wizSound)
      .field("star", &Level182::star)
      .field("startSwiped", &Level182::startSwiped)
      .field("horseSad", &Level182::horseSad)
      .field("horseHappy", &Level182::horseHappy)
      .field("wiz", &Level182::wiz)
      .field("dal", &Level182::dal)
      .field("dalPos", &Level182::dalPos)
      .field("over", &Level182::over);
}
