/*
 * Checks a submitted count against the answer for the current language and explains the solution
 * before the win. Start hands the buttons and currentCount to the shared counter, whose callback
 * leads to Submit. A wrong count shows the wrong effect and leaves the button usable for another
 * try; the right one locks it and goes on to ShowExplanation. The win hangs on the end of that
 * fade, so both explainStuff and inputField must resolve for the level to be won.
 */
#include "levels/main/0xx/level3.h"

#include <memory>
#include <vector>

#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/language_dicts.h"
#include "core/localization/strings.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

// With multiAnswer off the language plays no part and correctAnswer counts, 8 unless the scene
// sets another. With it on, the language picks the field: Polish reads correctAnswer_pl, 6 by
// default, and Turkish correctAnswer_tr, 4 by default.
int Level3::ExpectedAnswer() const {
  if (!multiAnswer) return correctAnswer;
  // Built once and shared by all instances: it holds pointers to members, not numbers, so the
  // values are still read from the component at hand.
  static const LanguageFields<Level3, int> kAnswers{
      {Language::TR, &Level3::correctAnswer_tr}, {Language::ES, &Level3::correctAnswer_es},
      {Language::PT, &Level3::correctAnswer_pt}, {Language::IT, &Level3::correctAnswer_it},
      {Language::DE, &Level3::correctAnswer_de}, {Language::FR, &Level3::correctAnswer_fr},
      {Language::RU, &Level3::correctAnswer_ru}, {Language::VN, &Level3::correctAnswer_vn},
      {Language::KR, &Level3::correctAnswer_kr}, {Language::PL, &Level3::correctAnswer_pl},
      {Language::HI, &Level3::correctAnswer_hi}, {Language::IN, &Level3::correctAnswer_in},
      {Language::MS, &Level3::correctAnswer_ms}, {Language::AR, &Level3::correctAnswer_ar}};
  // English has no row in the table; its field goes in as the separate last argument. A new
  // language needs a field, a row above and a line in the registration.
  return languageField(*this, kAnswers, Strings::curLang(), &Level3::correctAnswer_en);
}

void Level3::Start() {
  LevelMechanisms::WireCounter(*this, currentCount, inputField, plusButton, minusButton, submitButton,
                               [this](engine::Button& b, int count) { Submit(b, count); });
}

void Level3::Submit(engine::Button& submit, int count) {
  if (count != ExpectedAnswer()) {
    if (auto* f = inputField.get()) LevelEffects::Wrong(LevelEffects::wrongPrefab(), f->gameObject(), gameObject());
    return;
  }
  // Locked before the fade starts, so another tap can't start a second fade and a second win.
  submit.setInteractable(false);
  ShowExplanation();
}

void Level3::ShowExplanation() {
  engine::GameObject* stuff = SceneRefs::Need(explainStuff, *this, "explainStuff");
  if (!stuff) return;
  stuff->setActive(true);
  // The tween keeps a copy of setAlpha after this method has returned, so the list is shared and
  // not a local. It holds handles, which lets setAlpha skip a graphic that is gone by then.
  auto graphics = std::make_shared<std::vector<engine::Handle<engine::Graphic>>>();
  for (auto* i : stuff->getComponentsInChildren<engine::Image>(true)) graphics->emplace_back(i);
  for (auto* l : stuff->getComponentsInChildren<engine::Label>(true)) graphics->emplace_back(l);
  auto setAlpha = [graphics](const float& a) {
    for (auto& g : *graphics)
      if (auto* p = g.get()) p->setAlpha(a);
  };
  // Applied at once, so the group just switched on is not seen at full strength before the first
  // tween step.
  setAlpha(0.0f);
  // The getter gives 0 whatever the graphics show, and each step writes one alpha to all of them.
  // A graphic the scene set to 0.5 therefore also ends at 1.
  engine::tween::to<float>([] { return 0.0f; }, setAlpha, 1.0f, fadeSeconds)
      .setTarget(this)
      .onComplete([this] {
        if (auto* f = inputField.get()) LevelEffects::Win(LevelEffects::correctPrefab(), f->gameObject(), gameObject());
      });
}

void register_level3(engine::TypeRegistry& r) {
  r.type<Level3>("Level3")
      .field("multiAnswer", &Level3::multiAnswer)
      .field("correctAnswer", &Level3::correctAnswer)
      .field("correctAnswer_en", &Level3::correctAnswer_en)
      .field("correctAnswer_tr", &Level3::correctAnswer_tr)
      .field("correctAnswer_es", &Level3::correctAnswer_es)
      .field("correctAnswer_pt", &Level3::correctAnswer_pt)
      .field("correctAnswer_it", &Level3::correctAnswer_it)
      .field("correctAnswer_de", &Level3::correctAnswer_de)
      .field("correctAnswer_fr", &Level3::correctAnswer_fr)
      .field("correctAnswer_ru", &Level3::correctAnswer_ru)
      .field("correctAnswer_vn", &Level3::correctAnswer_vn)
      .field("correctAnswer_kr", &Level3::correctAnswer_kr)
      .field("correctAnswer_pl", &Level3::correctAnswer_pl)
      .field("correctAnswer_hi", &Level3::correctAnswer_hi)
      .field("correctAnswer_in", &Level3::correctAnswer_in)
      .field("correctAnswer_ms", &Level3::correctAnswer_ms)
      .field("correctAnswer_ar", &Level3::correctAnswer_ar)
      .field("explainStuff", &Level3::explainStuff)
      .field("inputField", &Level3::inputField)
      .field("plusButton", &Level3::plusButton)
      .field("minusButton", &Level3::minusButton)
      .field("submitButton", &Level3::submitButton)
      .field("currentCount", &Level3::currentCount)
      .field("fadeSeconds", &Level3::fadeSeconds);
}
