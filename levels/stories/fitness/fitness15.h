#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class GameObject;
class Image;
class Label;
class TypeRegistry;
}  // namespace engine

// Her phone: the photo app opens her workout post, and likes given to it
// count up; the eleventh sends them running up to 1042 in a shower of
// hearts. Other apps only black the screen out for a second. No fail.
class Fitness15 : public LevelBase {
 public:
  engine::AudioClipRef tapAudio;
  std::vector<engine::Handle<ButtonExtended>> allButtons;  // every button on the phone
  engine::Handle<ButtonExtended> homeBtn;
  std::vector<engine::Handle<ButtonExtended>> uselessBtn;  // the other apps
  engine::Handle<ButtonExtended> instaBtn, plusButton, likeButton;
  engine::Handle<engine::Image> screen;
  engine::SpriteRef black, home, insta1, insta2;
  int count = 0;  // likes so far
  engine::Handle<engine::Label> counter;
  engine::Handle<engine::GameObject> heart;     // copied for each like
  engine::Handle<engine::GameObject> heartPos;  // the hearts' parent
  std::vector<engine::Handle<engine::GameObject>> inst;  // the hearts made

  static constexpr int kLikesToRun = 10, kRunFrom = 11, kRunTo = 1042, kShowerHearts = 10;
  static constexpr float kRunSeconds = 3, kBlackout = 1;

  void Start() override;

 private:
  void Home();
  void OtherApp();
  void PhotoApp();
  void Post();
  void Like();
  void AddHeart();
  void Screen(const engine::SpriteRef& sprite);
  void Tap();
};

// Registers Fitness15 and the fields a scene fills.
void register_fitness15(engine::TypeRegistry& r);
