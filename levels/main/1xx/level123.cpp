/*
 * Fires a cannon at the signs of an equation. Taps on the head choose curState, and the fuse plays
 * the animation state named after it. The hits come back as calls to Top1Hit and Top2Hit, which
 * remember their sign and rewrite the label. Whichever hit comes second calls Won, which sets
 * over, and from then on neither the hits nor the reload timer act on the fuse or the text.
 */
#include "levels/main/1xx/level123.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level123::Start() {
  if (auto* a = getComponent<engine::Animator>()) {
    animator_ = engine::Handle<engine::Animator>(a);
    // The animator is on only during a shot: Fire enables it and the reload timer turns it off
    // again.
    a->setEnabled(false);
  } else {
    engine::logError("{}: no animator on {} for the shots", name(), gameObject().name());
  }
  if (ButtonExtended* head = SceneRefs::Need(kafaBtn, *this, "kafaBtn")) head->onPress().addListener([this] { Turn(); }, this);
  if (ButtonExtended* fuse = SceneRefs::Need(fitilBtn, *this, "fitilBtn")) fuse->onPress().addListener([this] { Fire(); }, this);
}

void Level123::Turn() {
  // The aims run 1, 2, 3 and back to 1. The default is 3, so the first tap gives 1.
  curState = curState == 3 ? 1 : curState + 1;
  const engine::Handle<engine::GameObject>* heads[] = {&top1, &top2, &top3};
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* head = heads[i]->get()) head->setActive(i + 1 == curState);
}

void Level123::Fire() {
  engine::Animator* shot = animator_.get();
  ButtonExtended* fuse = fitilBtn.get();
  if (!shot || !fuse) return;
  shot->setEnabled(true);
  // One shot at a time: the fuse comes back with the timer below.
  fuse->setEnabled(false);
  PlayLevelClip(*this, topSound);
  // Aim 2 plays "top2". The aim is read here, so turning the head during the shot does not change
  // which state was started.
  shot->play("top" + std::to_string(curState));
  ExtensionMethods::WaitAndDo(this, kReloadTime, [this] {
    // After the win the fuse stays out, so no shot can win twice.
    if (ButtonExtended* f = fitilBtn.get(); f && !over) f->setEnabled(true);
    if (engine::Animator* a = animator_.get()) {
      // Back to "idle" before the animator goes off, so that it does not stop in the shot's state.
      a->play("idle");
      a->setEnabled(false);
    }
  });
}

void Level123::Show(const std::string& text) {
  if (engine::Label* label = SceneRefs::Need(t, *this, "t")) label->setText(text);
}

void Level123::Won() {
  over = true;
  // The winning hit usually falls within a reload, when the fuse is off already; setting over
  // first is what stops the timer from enabling it again.
  if (ButtonExtended* fuse = fitilBtn.get()) fuse->setEnabled(false);
  if (ButtonExtended* head = kafaBtn.get()) head->setEnabled(false);
  Show(t4);
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

// If aim 1 hits first, the label shows t2 and the flag is set; a later Top2Hit finds that flag and
// wins with t4. Hitting the same sign twice only shows the same text again.
void Level123::Top1Hit() {
  if (over) return;
  if (isTop2Hit)
    Won();
  else
    Show(t2);
  isTop1Hit = true;
}

// The mirror of Top1Hit: as the first hit it shows t3.
void Level123::Top2Hit() {
  if (over) return;
  if (isTop1Hit)
    Won();
  else
    Show(t3);
  isTop2Hit = true;
}

void register_level123(engine::TypeRegistry& r) {
  r.type<Level123>("Level123")
      .field("t", &Level123::t)
      .field("fitilBtn", &Level123::fitilBtn)
      .field("kafaBtn", &Level123::kafaBtn)
      .field("top1", &Level123::top1)
      .field("top2", &Level123::top2)
      .field("top3", &Level123::top3)
      .field("topSound", &Level123::topSound)
      .field("curState", &Level123::curState)
      .field("isTop1Hit", &Level123::isTop1Hit)
      .field("isTop2Hit", &Level123::isTop2Hit)
      .field("over", &Level123::over)
      .field("t2", &Level123::t2)
      .field("t3", &Level123::t3)
      .field("t4", &Level123::t4)
      .method("Top1Hit", &Level123::Top1Hit)
      .method("Top2Hit", &Level123::Top2Hit);
}
