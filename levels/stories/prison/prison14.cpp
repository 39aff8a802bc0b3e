/*
 * The switches behave in two ways, chosen by isScared: before it is set a tap fails the level,
 * afterwards a tap toggles the switch and tests the pattern. The flag is set along the path from
 * the mouse's button through MouseOut and a short wait to Scared. No separate state is kept for
 * the switches: the sprite each one shows is its state.
 */
#include "levels/stories/prison/prison14.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison14::Start() {
  // Heard once, so the mouse and the scare that follows cannot be started twice.
  if (ButtonExtended* hole = SceneRefs::Need(mouseBtn, *this, "mouseBtn"))
    ExtensionMethods::AddListenerOnce(hole->onPress(), [this] { MouseOut(); });
  for (const auto& b : btns)
    if (engine::Image* image = SceneRefs::Need(b, *this, "btns"))
      if (auto* button = image->gameObject().getComponent<ButtonExtended>())
        button->onPress().addListener([this, image] { SwitchTapped(*image); }, this);
}

// A failing tap sets over, and after that the mouse stays in. Taps during the 0.3 seconds before
// Scared still fail, because the flag is not yet set.
void Prison14::MouseOut() {
  if (over) return;
  StorySound::Play(*this, mouseAppearAudio);
  if (engine::GameObject* m = mouse.get()) m->setActive(true);
  ExtensionMethods::WaitAndDo(this, kScareAfter, [this] { Scared(); });
}

void Prison14::Scared() {
  StorySound::Play(*this, scareAudio);
  // Set before the jump starts, so the switches already toggle while the guard is still in the
  // air.
  isScared = true;
  if (guyFace1 && guyFace2) ExtensionMethods::ReplaceWith(*guyFace1, *guyFace2);
  engine::GameObject* g = SceneRefs::Need(guy, *this, "guy");
  if (!g) return;
  // Two yoyo loops go up to 50 in half a second and back in another half, so the paper drops and
  // he runs after 1 second.
  tw::anchorPosY(g->transform(), kJumpY, kJumpSeconds).setLoops(2, tw::LoopType::Yoyo).onComplete([this] {
    engine::GameObject* p = paper.get();
    engine::GameObject* landing = paper2.get();
    if (p) {
      // Moved under the level with its world position kept, so it no longer follows its former
      // parent when that moves.
      p->transform().setParent(&transform(), true);
      if (auto* image = p->getComponent<engine::Image>()) image->setSprite(paperS2.name);
      tw::scale(p->transform(), kPaperScale, kPaperSeconds);
      if (landing) tw::anchorPos(p->transform(), landing->transform().anchoredPosition(), kPaperSeconds);
    }
    // The run is speed based: at 200 units a second, a start at 0 would take 25 seconds to reach
    // -5000.
    if (engine::GameObject* runner = guy.get())
      tw::anchorPosY(runner->transform(), kRunToY, guySpeed).setSpeedBased().setEase(tw::Ease::Linear);
  });
}

// Used on both the fail and the win, so no further tap can change a switch once the outcome is
// settled.
void Prison14::SwitchesOff() {
  for (const auto& b : btns)
    if (engine::Image* image = b.get())
      if (auto* button = image->gameObject().getComponent<ButtonExtended>()) button->interactable = false;
}

// Even indices must show spriteOn and odd ones spriteOff, compared by name. A missing image or an
// empty list counts as not open, so an incomplete scene cannot open the door.
bool Prison14::PatternOpen() const {
  for (size_t k = 0; k < btns.size(); ++k) {
    engine::Image* image = btns[k].get();
    const std::string& want = k % 2 == 0 ? spriteOn.name : spriteOff.name;
    if (!image || image->sprite() != want) return false;
  }
  return !btns.empty();
}

void Prison14::SwitchTapped(engine::Image& button) {
  if (over) return;
  StorySound::Play(*this, btnAudio);
  // The fail comes a second later, so the switches and over are set first: in that second neither
  // another tap nor the mouse has an effect.
  if (!isScared) {
    SwitchesOff();
    if (engine::GameObject* h = head.get()) h->transform().setLocalScale({-1, 1, 1});
    over = true;
    Res(kFailAfter);
    return;
  }
  // A sprite that is not spriteOff becomes spriteOff, including one that is neither of the two.
  button.setSprite(button.sprite() == spriteOff.name ? spriteOn.name : spriteOff.name);
  // Tested after every toggle, so the tap that completes the pattern opens the door. With six
  // switches all off, tapping 0, 2 and 4 is enough.
  if (!PatternOpen()) return;
  SwitchesOff();
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  if (door1 && door2) ExtensionMethods::ReplaceWith(*door1, *door2);
  StorySound::Play(*this, doorAudio);
  Win();
}

// isScared is registered too: a scene that sets it lets the switches toggle from the start.
void register_prison14(engine::TypeRegistry& r) {
  r.type<Prison14>("Prison14")
      .base<LevelBase>()
      .field("doorAudio", &Prison14::doorAudio)
      .field("btnAudio", &Prison14::btnAudio)
      .field("scareAudio", &Prison14::scareAudio)
      .field("mouseAppearAudio", &Prison14::mouseAppearAudio)
      .field("mouseBtn", &Prison14::mouseBtn)
      .field("mouse", &Prison14::mouse)
      .field("btns", &Prison14::btns)
      .field("spriteOff", &Prison14::spriteOff)
      .field("spriteOn", &Prison14::spriteOn)
      .field("head", &Prison14::head)
      .field("guy", &Prison14::guy)
      .field("guyFace1", &Prison14::guyFace1)
      .field("guyFace2", &Prison14::guyFace2)
      .field("guySpeed", &Prison14::guySpeed)
      .field("door1", &Prison14::door1)
      .field("door2", &Prison14::door2)
      .field("isScared", &Prison14::isScared)
      .field("paperS2", &Prison14::paperS2)
      .field("paper", &Prison14::paper)
      .field("paper2", &Prison14::paper2)
      .field("face1", &Prison14::face1)
      .field("face2", &Prison14::face2);
}
