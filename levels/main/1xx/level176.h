#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Image;
class TypeRegistry;
}  // namespace engine

// Noisy party: the phone opens to a keypad; an accepted number stops the
// party and makes the girl happy. Three keys without a match are a wrong
// number, which only clears what was typed.
class Level176 : public engine::Component {
 public:
  std::vector<std::string> correctAnswerAll;  // compared as typed
  engine::AudioClipRef openPhoneSound;
  std::vector<engine::AudioClipRef> phoneButtonClickSound;
  engine::Handle<engine::AudioSource> partySound;
  engine::AudioClipRef dialSound;
  engine::Handle<engine::GameObject> noiese;
  engine::Handle<engine::Image> girl;
  engine::SpriteRef girlHappy;
  engine::Handle<ButtonExtended> phone;
  engine::Handle<engine::GameObject> phoneBig;
  // 0..9 the digits, 10 "*", 11 "#".
  std::vector<engine::Handle<ButtonExtended>> btns;
  std::string str;

  static constexpr std::size_t kMaxKeys = 3;
  static constexpr float kWinDelay = 1.5f, kWrongDelay = 0.2f;

  void Start() override;
  void Check();

 private:
  void OpenPhone();
  void Key(std::size_t i);
};

// Registers Level176 and the fields a scene fills.
void register_level176(engine::TypeRegistry& r);
