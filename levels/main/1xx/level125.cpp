/*
 * Spells a word from three buttons that must be tapped in order. A correct tap rewrites the label
 * with one more part and hides its button, and that hidden button is the only sign that the part
 * is placed: the next handler checks it. A tap out of order disables the buttons until the wrong
 * effect has gone, then shows them all and clears the label. The third part schedules the win.
 */
#include "levels/main/1xx/level125.h"

#include "core/audio_manager/audio_manager.h"
#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

void Level125::Start() {
  SceneRefs::OnClick(vic, *this, "vic", [this](engine::Button& b) { Vic(b); });
  SceneRefs::OnClick(to, *this, "to", [this](engine::Button& b) { To(b); });
  SceneRefs::OnClick(ry, *this, "ry", [this](engine::Button& b) { Ry(b); });
}

// Joins the current language's texts from the first part on, so a count of 2 gives "victory_1"
// followed by "victory_2". A missing key is logged and leaves its part out.
std::string Level125::Word(int count) const {
  std::string word;
  const auto& texts = Strings::cur();
  for (int i = 1; i <= count; ++i) {
    std::string key = "victory_" + std::to_string(i);
    auto it = texts.find(key);
    if (it == texts.end())
      engine::logError("{}: no text under '{}'", name(), key);
    else
      word += it->second;
  }
  return word;
}

void Level125::Write(int count, engine::Button& piece) {
  // The label gets the whole word so far, not just the new part, so nothing depends on what it
  // held before.
  if (engine::Label* label = SceneRefs::Need(t, *this, "t")) Strings::SetText(*label, Word(count));
  piece.gameObject().setActive(false);
  AudioManager::PlaySnap();
}

void Level125::Vic(engine::Button& piece) { Write(1, piece); }

void Level125::To(engine::Button& piece) {
  engine::Button* first = vic.get();
  // Still shown means not yet placed. A button missing from the scene does not block the next one.
  if (first && first->gameObject().activeSelf()) return Wrong(piece);
  Write(2, piece);
}

void Level125::Ry(engine::Button& piece) {
  // Checking the second piece is enough, since it hides only once the first is gone.
  engine::Button* second = to.get();
  if (second && second->gameObject().activeSelf()) return Wrong(piece);
  Write(3, piece);
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

// Switching off leaves hidden pieces hidden and shown ones in view; switching on also brings the
// placed ones back.
void Level125::SetPiecesOn(bool on) {
  for (const auto* h : {&vic, &to, &ry}) {
    engine::Button* b = h->get();
    if (!b) continue;
    b->setEnabled(on);
    if (on) b->gameObject().setActive(true);
  }
}

void Level125::Wrong(engine::Button& piece) {
  SetPiecesOn(false);
  // Holds a handle instead of this, because the effect may end after the level is gone; the
  // restart then does nothing.
  auto restart = [h = engine::Handle<Level125>(this)] {
    Level125* self = h.get();
    if (!self) return;
    self->SetPiecesOn(true);
    if (engine::Label* label = self->t.get()) label->setText("");
  };
  if (AutoDestroySelf* effect = LevelEffects::Show(LevelEffects::wrongPrefab(), piece.gameObject(), gameObject()))
    effect->OnDestroyed(restart);
  else
    restart();
}

void register_level125(engine::TypeRegistry& r) {
  r.type<Level125>("Level125")
      .field("t", &Level125::t)
      .field("vic", &Level125::vic)
      .field("to", &Level125::to)
      .field("ry", &Level125::ry);
}
