/*
 * Counts pages torn off by swipes and wins on the second, while a clock hand can be turned
 * separately. Start subscribes Torn to each page and stores how the ripped picture rests, which
 * Torn needs as the end of its flight. The hand works through the pressing flag: the button
 * listeners from Awake set and clear it, and Update reads it each frame.
 */
#include "levels/main/2xx/level273.h"

#include <cmath>

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

namespace {
constexpr float kRadToDeg = 57.29577951f;
}  // namespace

void Level273::Awake() {
  cam = engine::Camera::main();
  engine::GameObject* hand = SceneRefs::Need(yelkovan, *this, "yelkovan");
  auto* button = hand ? hand->getComponent<ButtonExtended>() : nullptr;
  if (!button) {
    if (hand) engine::logError("{}: the minute hand has no ButtonExtended", name());
    // Without the button nothing sets pressing, so Update leaves the hand alone while the pages
    // still work.
    return;
  }
  button->onPress().addListener(
      [this] {
        pressing = true;
        if (engine::AudioSource* tick = ses.get()) tick->play();
      },
      this);
  button->onRelease().addListener(
      [this] {
        pressing = false;
        if (engine::AudioSource* tick = ses.get()) tick->stop();
      },
      this);
}

void Level273::Start() {
  if (engine::Image* rip = SceneRefs::Need(pageRipped, *this, "pageRipped")) {
    // Taken before the first tear, because Torn moves and recolours this same image and must bring
    // it back to these values.
    ripPos_ = rip->transform().position();
    ripColor_ = rip->color();
  }
  for (SwipeableItem* page : SceneRefs::NeedAll(pages, *this, "pages"))
    if (page) page->onSwiped.addListener([this, page] { Torn(*page); }, this);
}

void Level273::Update() {
  engine::GameObject* hand = yelkovan.get();
  if (!pressing || !hand) return;
  // A camera that came after the level's own object still counts.
  if (!cam) cam = engine::Camera::main();
  if (!cam) return;
  engine::Vec3 finger = cam->screenToWorldPoint(engine::Vec3(engine::Input::get().mousePosition()));
  engine::Vec3 at = hand->transform().position();
  engine::Vec2 d{finger.x - at.x, finger.y - at.y};
  // A finger exactly on the pivot gives no direction, so the hand keeps its last angle.
  if (d.x == 0 && d.y == 0) return;
  // The angle is counted from the positive x axis: a finger straight above gives atan2(1, 0), or
  // 90 degrees, and one straight to the left gives 180.
  hand->transform().setEulerAngles({0, 0, std::atan2(d.y, d.x) * kRadToDeg});
}

void Level273::Torn(SwipeableItem& page) {
  ++count;
  page.gameObject().setActive(false);
  if (engine::Image* rip = pageRipped.get()) {
    // The torn page flies from where it hung to its resting place, fading
    // from white to its own colour.
    engine::Transform& t = rip->transform();
    // One picture serves every page, so a second tear within kFlySeconds must end the first
    // flight. Both tweens below take the object as their target, which is the key used here.
    engine::tween::TweenSystem::of(context()).kill(&rip->gameObject());
    engine::Vec3 from = page.transform().position();
    t.setPosition({from.x, from.y, ripPos_.z});
    rip->setColor({1, 1, 1, 1});
    engine::tween::color(*rip, ripColor_, kFlySeconds).setTarget(&rip->gameObject());
    engine::tween::move(t, ripPos_, kFlySeconds).setTarget(&rip->gameObject());
  }
  PlayLevelClip(*this, ses2);
  // Testing for equality makes the win start once: a third page would bring count to 3 and return
  // here.
  if (count != kPagesToTear) return;
  LevelEffects::WinAfter(*this, kWinDelay);
  if (engine::GameObject* sad = SceneRefs::Need(guySad, *this, "guySad")) sad->setActive(false);
  if (engine::GameObject* happy = SceneRefs::Need(guyHappy, *this, "guyHappy")) happy->setActive(true);
}

void register_level273(engine::TypeRegistry& r) {
  r.type<Level273>("Level273")
      .field("ses2", &Level273::ses2)
      .field("canvas", &Level273::canvas)
      .field("pages", &Level273::pages)
      .field("pageRipped", &Level273::pageRipped)
      .field("guySad", &Level273::guySad)
      .field("guyHappy", &Level273::guyHappy)
      .field("ses", &Level273::ses)
      .field("yelkovan", &Level273::yelkovan);
}
