/*
 * Runs a lock puzzle from the chisel to the open door. Start wires the listeners: the chisel's
 * trigger brings up the close-up, and each pin reports its release by index. PinReleased settles
 * the pin, records it in snaps and asks InOrder whether the set pins follow kOrder; a wrong pin
 * leads to DropAll, the last right one to Open, which plays the timed ending up to Win. LateUpdate
 * keeps the springs stretched to the pins. snaps and pins share one index, so Start sizes snaps
 * before it wires the pins.
 */
#include "levels/stories/prison/prison9.h"

#include <algorithm>
#include <iterator>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

namespace {

void SetY(engine::GameObject& g, float y) { g.transform().setAnchoredPosition({g.transform().anchoredPosition().x, y}); }

// Where k stands in the order; past the end for a pin the order never names.
int Place(int k) {
  // With kOrder {1, 3, 2, 0}, pin 3 has place 1 and pin 0 has place 3; an unlisted pin 4 gets 4,
  // the length of the order, which InOrder turns down.
  const int* at = std::find(std::begin(Prison9::kOrder), std::end(Prison9::kOrder), k);
  return static_cast<int>(at - std::begin(Prison9::kOrder));
}

}  // namespace

void Prison9::Start() {
  snaps.assign(pins.size(), false);
  if (TriggerEmitter* c = SceneRefs::Need(chisel, *this, "chisel"))
    c->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!StoryNames::Is(other, "chiselTrig")) return;
          if (TriggerEmitter* used = chisel.get()) used->gameObject().setActive(false);
          if (engine::GameObject* closeUp = pop.get()) closeUp->setActive(true);
          StorySound::Play(*this, openDoorAudio);
        },
        this);
  if (engine::GameObject* big = SceneRefs::Need(chiselBig, *this, "chiselBig"))
    t = tw::rotate(big->transform(), {0, 0, -5}, chiselBigAnimDur)
            .setEase(tw::Ease::InOutQuad)
            .setLoops(-1, tw::LoopType::Yoyo);
  for (int k = 0; k < static_cast<int>(pins.size()); ++k)
    if (engine::GameObject* pin = SceneRefs::Need(pins[k], *this, "pins"))
      if (auto* drag = pin->getComponent<DraggableItem>())
        drag->DragEndedEvent.addListener([this, k] { PinReleased(k); }, this);
}

void Prison9::LateUpdate() {
  for (size_t k = 0; k < yays.size() && k < pins.size(); ++k) {
    engine::GameObject* spring = yays[k].get();
    engine::GameObject* pin = pins[k].get();
    if (!spring || !pin) continue;
    engine::Transform& s = spring->transform();
    // A spring anchored at y 300 gets a height of 150 over a pin at 150, and 310 once that pin is
    // down at -10.
    s.setSizeDelta({s.sizeDelta().x, s.anchoredPosition().y - pin->transform().anchoredPosition().y});
  }
}

// Each other pin must be set exactly when its place comes before k's. For k = 3 (place 1), pin 1
// must be set and pins 0 and 2 must not; k itself is skipped, as PinReleased has already marked
// it.
bool Prison9::InOrder(int k) const {
  const int place = Place(k);
  if (place >= static_cast<int>(std::size(kOrder))) return false;
  for (int j = 0; j < static_cast<int>(snaps.size()); ++j)
    if (j != k && snaps[j] != (Place(j) < place)) return false;
  return true;
}

void Prison9::PinReleased(int k) {
  engine::GameObject* pin = pins[k].get();
  if (!pin) return;
  // Pulling a set pin back below the threshold clears only its own flag, without a sound; the
  // others stay up.
  if (pin->transform().anchoredPosition().y < kSetFrom) {
    snaps[k] = false;
    SetY(*pin, kDownY);
    return;
  }
  SetY(*pin, kSetY);
  snaps[k] = true;
  // Releasing an early pin high again fails too once later ones are set: with 1 and 3 up, pin 1
  // (place 0) finds 3 set and everything drops.
  if (!InOrder(k)) {
    StorySound::Play(*this, yayOpenAudio);
    DropAll();
    return;
  }
  StorySound::Play(*this, yayCloseAudio);
  if (k == kOrder[std::size(kOrder) - 1]) Open();
}

void Prison9::DropAll() {
  for (size_t j = 0; j < pins.size(); ++j) {
    snaps[j] = false;
    if (engine::GameObject* pin = pins[j].get()) SetY(*pin, kDownY);
  }
}

void Prison9::Open() {
  // Dragging goes off first, so that the pins stay put during the ending.
  for (const auto& p : pins)
    if (engine::GameObject* pin = p.get())
      if (auto* drag = pin->getComponent<DraggableItem>()) drag->setEnabled(false);
  // From here to Win takes 0.75 + 1 + 0.75 = 2.5 seconds; objects are looked up through their
  // handles at each step, as they may go during the waits.
  ExtensionMethods::WaitAndDo(this, kToDoorAfter, [this] {
    if (engine::GameObject* closeUp = pop.get()) closeUp->setActive(false);
    StorySound::Play(*this, goToDoorAudio);
    engine::GameObject* a = SceneRefs::Need(andy, *this, "andy");
    engine::GameObject* door = SceneRefs::Need(andyTarget, *this, "andyTarget");
    if (!a || !door) return;
    tw::anchorPos(a->transform(), door->transform().anchoredPosition(), kWalkSeconds)
        .setEase(tw::Ease::InOutSine)
        .onComplete([this] {
          ExtensionMethods::WaitAndDo(this, kOpenAfter, [this] {
            StorySound::Play(*this, openDoorAudio);
            if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
            if (door1 && door2) ExtensionMethods::ReplaceWith(*door1, *door2);
            Win();
          });
        });
  });
}

void register_prison9(engine::TypeRegistry& r) {
  r.type<Prison9>("Prison9")
      .base<LevelBase>()
      .field("openDoorAudio", &Prison9::openDoorAudio)
      .field("goToDoorAudio", &Prison9::goToDoorAudio)
      .field("yayOpenAudio", &Prison9::yayOpenAudio)
      .field("yayCloseAudio", &Prison9::yayCloseAudio)
      .field("andy", &Prison9::andy)
      .field("andyTarget", &Prison9::andyTarget)
      .field("chisel", &Prison9::chisel)
      .field("pop", &Prison9::pop)
      .field("face1", &Prison9::face1)
      .field("face2", &Prison9::face2)
      .field("door1", &Prison9::door1)
      .field("door2", &Prison9::door2)
      .field("yays", &Prison9::yays)
      .field("pins", &Prison9::pins)
      .field("chiselBig", &Prison9::chiselBig)
      .field("chiselBigAnimDur", &Prison9::chiselBigAnimDur);
}
