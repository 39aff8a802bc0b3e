/*
 * Builds up a typed string key by key and compares it with the accepted answers after each press.
 * Start wires the phone to OpenPhone and the keypad to Key, which appends one character to str and
 * calls Check. Check either ends the level, clears a full but unmatched string, or leaves a
 * shorter one waiting for the next key.
 */
#include "levels/main/1xx/level176.h"

#include <algorithm>

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level176::Start() {
  if (ButtonExtended* p = SceneRefs::Need(phone, *this, "phone")) p->onPress().addListener([this] { OpenPhone(); }, this);
  std::vector<ButtonExtended*> keys = SceneRefs::NeedAll(btns, *this, "btns");
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i]) keys[i]->onPress().addListener([this, i] { Key(i); }, this);
}

void Level176::OpenPhone() {
  if (ButtonExtended* p = phone.get()) p->interactable = false;
  PlayLevelClip(*this, openPhoneSound);
  if (engine::GameObject* big = SceneRefs::Need(phoneBig, *this, "phoneBig")) big->setActive(true);
}

void Level176::Key(std::size_t i) {
  // An empty clip list just means silent keys; without this guard the pick would index into
  // nothing.
  if (!phoneButtonClickSound.empty()) {
    const int pick = context().random().range(0, static_cast<int>(phoneButtonClickSound.size()));
    PlayLevelClip(*this, phoneButtonClickSound[static_cast<std::size_t>(pick)]);
  }
  // Keys 10 and 11 need their own symbols because to_string would append two characters and upset
  // the length count in Check.
  str += i == 11 ? "#" : i == 10 ? "*" : std::to_string(i);
  Check();
}

void Level176::Check() {
  // The whole string must match. Typing 1, 2, 5 tests "1", "12" and "125" in turn, so a short
  // answer wins at once, and one longer than kMaxKeys cannot be reached by typing.
  if (std::find(correctAnswerAll.begin(), correctAnswerAll.end(), str) != correctAnswerAll.end()) {
    PlayLevelClip(*this, dialSound);
    if (engine::AudioSource* party = partySound.get()) party->stop();
    if (engine::GameObject* noise = noiese.get()) noise->setActive(false);
    if (engine::GameObject* big = phoneBig.get()) big->setActive(false);
    if (engine::Image* g = SceneRefs::Need(girl, *this, "girl")) g->setSprite(girlHappy.name);
    LevelEffects::WinAfter(*this, kWinDelay);
  } else if (str.size() >= kMaxKeys) {
    // Cleared right away rather than in the callback, so the next key starts a new number; the
    // callback has nothing left to reset.
    str.clear();
    LevelEffects::WrongAfter(*this, kWrongDelay, [] {});
  }
}

void register_level176(engine::TypeRegistry& r) {
  r.type<Level176>("Level176")
      .field("correctAnswerAll", &Level176::correctAnswerAll)
      .field("openPhoneSound", &Level176::openPhoneSound)
      .field("phoneButtonClickSound", &Level176::phoneButtonClickSound)
      .field("partySound", &Level176::partySound)
      .field("dialSound", &Level176::dialSound)
      .field("noiese", &Level176::noiese)
      .field("girl", &Level176::girl)
      .field("girlHappy", &Level176::girlHappy)
      .field("phone", &Level176::phone)
      .field("phoneBig", &Level176::phoneBig)
      .field("btns", &Level176::btns)
      .field("str", &Level176::str)
      .method("Check", &Level176::Check);
}
