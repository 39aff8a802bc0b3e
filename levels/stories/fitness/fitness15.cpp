/*
 * Acts as a small phone: a tap changes the sprite of one screen image and shows or hides the
 * buttons that go with it. Home leads to PhotoApp, that to Post, and Post shows the like button;
 * the home button stays up on this path as the way back. Like adds hearts and raises count until
 * the likes pass kLikesToRun, when two tweens take over and the end of the counter's tween wins.
 */
#include "levels/stories/fitness/fitness15.h"

#include <memory>
#include <string>

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

namespace {

void ShowButton(const engine::Handle<ButtonExtended>& b, bool on) {
  if (ButtonExtended* button = b.get()) button->gameObject().setActive(on);
}

}  // namespace

void Fitness15::Start() {
  // Ties one button to one method; the name passed in is for SceneRefs::Need, and a button it
  // doesn't return is left out.
  const auto wire = [this](const engine::Handle<ButtonExtended>& b, const char* what, void (Fitness15::*then)()) {
    if (ButtonExtended* button = SceneRefs::Need(b, *this, what))
      button->onPress().addListener([this, then] { (this->*then)(); }, this);
  };
  wire(homeBtn, "homeBtn", &Fitness15::Home);
  for (auto& b : uselessBtn) wire(b, "uselessBtn", &Fitness15::OtherApp);
  wire(instaBtn, "instaBtn", &Fitness15::PhotoApp);
  wire(plusButton, "plusButton", &Fitness15::Post);
  wire(likeButton, "likeButton", &Fitness15::Like);
}

void Fitness15::Home() {
  Tap();
  Screen(home);
  for (auto& b : uselessBtn) ShowButton(b, true);
  ShowButton(instaBtn, true);
  ShowButton(plusButton, false);
  ShowButton(likeButton, false);
  if (engine::Label* c = counter.get()) c->gameObject().setActive(false);
  // The hearts go; the likes stay counted.
  for (auto& h : inst)
    if (h) context().destroy(*h);
  inst.clear();
}

void Fitness15::OtherApp() {
  Tap();
  Screen(black);
  // With the buttons hidden, no tap can change the screen before the wait ends and puts the home
  // screen back over it.
  for (auto& b : allButtons) ShowButton(b, false);
  ExtensionMethods::WaitAndDo(this, kBlackout, [this] {
    ShowButton(homeBtn, true);
    for (auto& b : uselessBtn) ShowButton(b, true);
    ShowButton(instaBtn, true);
    Screen(home);
  });
}

void Fitness15::PhotoApp() {
  Tap();
  Screen(insta1);
  for (auto& b : uselessBtn) ShowButton(b, false);
  ShowButton(instaBtn, false);
  ShowButton(plusButton, true);
}

void Fitness15::Post() {
  Tap();
  Screen(insta2);
  ShowButton(instaBtn, false);
  ShowButton(plusButton, false);
  ShowButton(likeButton, true);
  if (engine::Label* c = counter.get()) c->gameObject().setActive(true);
}

void Fitness15::Like() {
  Tap();
  AddHeart();
  ++count;
  if (engine::Label* c = counter.get()) c->setText(std::to_string(count));
  // Likes 1 to 10 return here; the eleventh goes on to the run.
  if (count <= kLikesToRun) return;
  // Shared with the setter, which is called with fractional values and has to remember the last
  // whole number between calls.
  auto seen = std::make_shared<int>(0);
  engine::tween::to<float>([] { return 0.f; },
                           [this, seen](const float& v) {
                             const int whole = static_cast<int>(v);
                             // The value runs from 0 to 10 in 3 seconds, so a heart comes about
                             // every 0.3 s. At 0.7 the whole part is still 0 and nothing is added;
                             // at 1.02 it is 1 and one heart is. A long frame that jumps from 2.9
                             // to 4.1 adds one, not two.
                             if (whole == *seen) return;
                             *seen = whole;
                             AddHeart();
                           },
                           static_cast<float>(kShowerHearts), kRunSeconds)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(this);
  // Hidden once the run starts, so another like can't start a second run.
  for (auto& b : allButtons) ShowButton(b, false);
  // Starts at 11, the number the last tap left on the counter, so the figure doesn't jump; count
  // itself stays as it was.
  engine::tween::to<float>([] { return static_cast<float>(kRunFrom); },
                           [this](const float& v) {
                             if (engine::Label* c = counter.get()) c->setText(std::to_string(static_cast<int>(v)));
                           },
                           static_cast<float>(kRunTo), kRunSeconds)
      .setTarget(this)
      .onComplete([this] { Win(); });
}

void Fitness15::AddHeart() {
  engine::GameObject* h = heart.get();
  engine::GameObject* at = heartPos.get();
  auto* scenes = context().system<engine::SceneManager>();
  if (!h || !at || !scenes) return;
  // The position of the original is put back on the copy once it has its new parent, so the copy
  // sits at the same offset under heartPos.
  const engine::Vec2 place = h->transform().anchoredPosition();
  engine::GameObject& copy = scenes->instantiate(*h, at);
  copy.transform().setAnchoredPosition(place);
  copy.setActive(true);
  inst.emplace_back(&copy);
}

void Fitness15::Screen(const engine::SpriteRef& sprite) {
  if (engine::Image* s = screen.get()) s->setSprite(sprite.name);
}

void Fitness15::Tap() { StorySound::Play(*this, tapAudio); }

void register_fitness15(engine::TypeRegistry& r) {
  r.type<Fitness15>("Fitness15")
      .base<LevelBase>()
      .field("tapAudio", &Fitness15::tapAudio)
      .field("allButtons", &Fitness15::allButtons)
      .field("homeBtn", &Fitness15::homeBtn)
      .field("uselessBtn", &Fitness15::uselessBtn)
      .field("instaBtn", &Fitness15::instaBtn)
      .field("plusButton", &Fitness15::plusButton)
      .field("likeButton", &Fitness15::likeButton)
      .field("screen", &Fitness15::screen)
      .field("black", &Fitness15::black)
      .field("home", &Fitness15::home)
      .field("insta1", &Fitness15::insta1)
      .field("insta2", &Fitness15::insta2)
      .field("count", &Fitness15::count)
      .field("counter", &Fitness15::counter)
      .field("heart", &Fitness15::heart)
      .field("heartPos", &Fitness15::heartPos);
}
