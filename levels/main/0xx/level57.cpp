/*
 * Fades the black image out on the first trigger contact, then reveals the room and shows the win.
 * `whited` lets the sequence start once, and Lit finishes it, either when the tween completes or
 * at once if there is no black image.
 */
#include "levels/main/0xx/level57.h"

#include "core/level_base/scene_refs.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level57::OnTriggerEnter2D(engine::Collider2D&) {
  if (whited) return;
  whited = true;
  PlayLevelClip(*this, ses);
  engine::Image* dark = SceneRefs::Need(black, *this, "black");
  if (!dark) {
    Lit();
    return;
  }
  // The target is black with alpha 0, so a black image changes only in transparency. The callback
  // holds a handle instead of `this`, because the level may be gone when the fade ends.
  engine::tween::color(*dark, engine::Color{0, 0, 0, 0}, fadeSeconds)
      .setEase(engine::tween::Ease::Linear)
      .onComplete([self = engine::Handle<Level57>(this)] {
        if (Level57* level = self.get()) level->Lit();
      });
}

void Level57::Lit() {
  for (auto& h : texts)
    if (engine::Label* text = h.get()) text->setColor(engine::Color{0, 0, 0, 1});
  if (engine::Image* dark = black.get()) dark->gameObject().setActive(false);
  if (auto* image = getComponent<engine::Image>()) image->setEnabled(false);
  engine::Button* c = SceneRefs::Need(cat, *this, "cat");
  engine::GameObject* parent = c ? c->gameObject().parent() : nullptr;
  // A missing cat and a missing parent both end here; this message covers only the parent.
  if (!parent) {
    if (c) engine::logError("{}: the cat has no parent to show the win under", name());
    return;
  }
  LevelEffects::Win(LevelEffects::correctPrefab(), c->gameObject(), *parent);
}

void register_level57(engine::TypeRegistry& r) {
  r.type<Level57>("Level57")
      .field("ses", &Level57::ses)
      .field("texts", &Level57::texts)
      .field("cat", &Level57::cat)
      .field("black", &Level57::black)
      .field("whited", &Level57::whited)
      .field("fadeSeconds", &Level57::fadeSeconds);
}
