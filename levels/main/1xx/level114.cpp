/*
 * Labels the letter buttons, then picks one piece and its placed picture by the current language
 * and waits for that piece to enter a collider tagged "Player". Placed swaps the piece for the
 * picture and raises the win after a short delay. The piece's own active state serves as the mark
 * that this has happened, so no separate flag is kept.
 */
#include "levels/main/1xx/level114.h"

#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level114::Start() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Button* key = buttons[i].get();
    if (!key) {
      engine::logError("{}: letter button {} is missing", name(), i);
      continue;
    }
    // The letter comes from the index: 0 gives 'A', 1 gives 'B', 25 gives 'Z'. A missing button is
    // skipped but keeps its index, so the letters after it do not shift.
    LevelMechanisms::LabelKey(*key, std::string(1, static_cast<char>('A' + i)));
    key->onClick().addListener([] { PlayButtonClick(); }, this);
  }

  // These point at member handles, not at the objects, so the listener may keep shown and look the
  // picture up only when the piece lands.
  const engine::Handle<TriggerEmitter>* piece = nullptr;
  const engine::Handle<engine::GameObject>* shown = nullptr;
  // Comes after the keys are labelled, so a language without a piece still gets its letters and
  // click sounds.
  switch (Strings::curLang()) {
    case Language::EN: piece = &g_en, shown = &gPlaced_en; break;
    case Language::TR: piece = &g_tr, shown = &gPlaced_tr; break;
    case Language::DE: piece = &g_de, shown = &gPlaced_de; break;
    default: return;  // no piece of this language: nothing to place
  }
  if (TriggerEmitter* p = SceneRefs::Need(*piece, *this, "g")) {
    p->OnTriggerEnter2d.addListener(
        [this, p, shown](engine::Collider2D& other) {
          if (other.gameObject().compareTag("Player")) Placed(*p, *shown);
        },
        this);
  }
}

void Level114::Placed(TriggerEmitter& piece, const engine::Handle<engine::GameObject>& shown) {
  // A piece already placed is inactive; a second enter stops here and cannot start another win.
  if (!piece.gameObject().activeSelf()) return;
  AudioManager::PlaySnap();
  piece.gameObject().setActive(false);
  if (engine::GameObject* g = SceneRefs::Need(shown, *this, "gPlaced")) g->setActive(true);
  // The delay leaves the placed letter in view for half a second before the win appears.
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void register_level114(engine::TypeRegistry& r) {
  r.type<Level114>("Level114")
      .field("buttons", &Level114::buttons)
      .field("g_en", &Level114::g_en)
      .field("gPlaced_en", &Level114::gPlaced_en)
      .field("g_tr", &Level114::g_tr)
      .field("gPlaced_tr", &Level114::gPlaced_tr)
      .field("g_de", &Level114::g_de)
      .field("gPlaced_de", &Level114::gPlaced_de);
}
