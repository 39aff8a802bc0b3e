/*
 * Carries the puzzle's state in two flags, ketSnapped and anvilTouch, which the trigger listeners
 * set and the drag-end listeners read. While ketSnapped holds, LateUpdate shows the piece's
 * picture on its spot although the piece itself is still in the player's hand; dropKet then brings
 * the piece there too. dropAnvil needs both flags, and starts the fall and the delayed win.
 * Start's wiring order is part of the logic, because several listeners share the same drag-end
 * event.
 */
#include "levels/main/1xx/level116.h"

#include <utility>

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/mechanisms.h"

namespace {

constexpr float kFallSeconds = 1;

// Logs only for an item that exists but has no emitter; a missing item just gives null, and the
// caller then skips its trigger wiring.
TriggerEmitter* emitterOf(DraggableItem* item, const engine::Component& owner, const char* field) {
  if (!item) return nullptr;
  auto* e = item->getComponent<TriggerEmitter>();
  if (!e) engine::logError("{}: '{}' needs a TriggerEmitter beside its DraggableItem", owner.name(), field);
  return e;
}

bool tagged(const engine::Collider2D& c, const char* tag) { return c.gameObject().tag() == tag; }

}  // namespace

void Level116::Start() {
  DraggableItem* piece = SceneRefs::Need(ket, *this, "ket");
  DraggableItem* weight = SceneRefs::Need(anvil, *this, "anvil");
  if (auto* e = emitterOf(piece, *this, "ket")) {
    e->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& other) {
          if (!tagged(other, "Player")) return;
          AudioManager::PlaySnap();
          // The piece is not moved yet, since it may still be dragged; the flag alone makes
          // LateUpdate hold the picture on the spot.
          ketSnapped = true;
        },
        this);
    e->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (!tagged(other, "Player")) return;
          // LateUpdate has left the picture away from its parent. Once the flag is cleared nothing
          // would bring it back, so it is returned here.
          imageHome();
          ketSnapped = false;
        },
        this);
  }
  // The snap comes before the piece shows its resting detail again.
  if (piece) piece->DragEndedEvent.addListener([this] { dropKet(); }, this);
  if (auto* e = emitterOf(weight, *this, "anvil")) {
    // Or-ing keeps a touch that already counts: if the anvil is on its "Enemy" target and then
    // enters some other collider, true | false stays true, where a plain assignment would lose it.
    e->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { anvilTouch |= tagged(other, "Enemy"); },
                                    this);
    e->OnTriggerExit2d.addListener(
        [this](engine::Collider2D& other) {
          if (tagged(other, "Enemy")) anvilTouch = false;
        },
        this);
  }
  // The names follow the registered fields, so the second has the dotless letter although the
  // member is spelled epil.
  const std::pair<engine::Handle<DraggableItem>*, const char*> items[] = {
      {&brid, "brid"}, {&epil, "epıl"}, {&ket, "ket"}, {&anvil, "anvil"}};
  // This loop has to stay between the two drag-end registrations: above the first it would turn
  // the order round for ket, and below the second for the anvil.
  for (const auto& [item, field] : items)
    if (auto* d = SceneRefs::Need(*item, *this, field)) LevelMechanisms::HideFirstChildWhileDragged(*this, *d);
  // The drop comes after the anvil has shown its resting detail again.
  if (weight) weight->DragEndedEvent.addListener([this] { dropAnvil(); }, this);
}

void Level116::LateUpdate() {
  if (!ketSnapped) return;
  engine::Image* picture = ketImage.get();
  engine::GameObject* spot = ketOnTaht.get();
  // Set again every frame, because the picture is a child of the piece and would otherwise move
  // off with it.
  if (picture && spot) picture->transform().setPosition(spot->transform().position());
}

void Level116::imageHome() {
  if (engine::Image* picture = ketImage.get()) picture->transform().setLocalPosition({0, 0, 0});
}

// A drop away from the spot leaves the piece where it was released. On the spot, piece and picture
// are made to agree: with the spot at x = 4 and the piece let go at x = 3, the picture already
// stands at 4; the piece moves to 4 and the picture's local offset returns to zero, so nothing
// seems to jump.
void Level116::dropKet() {
  if (!ketSnapped) return;
  DraggableItem* piece = ket.get();
  engine::GameObject* spot = SceneRefs::Need(ketOnTaht, *this, "ketOnTaht");
  if (!piece || !spot) return;
  piece->transform().setPosition(spot->transform().position());
  imageHome();
}

// An anvil dropped too early or off its target simply stays there and can be dragged again.
void Level116::dropAnvil() {
  // Disabling the anvil below raises its drag end once more.
  if (falling_ || !ketSnapped || !anvilTouch) return;
  DraggableItem* weight = anvil.get();
  engine::GameObject* fall = SceneRefs::Need(anvilFallPos, *this, "anvilFallPos");
  if (!weight || !fall) return;
  // Set after the lookups, so a missing object leaves the level unchanged, and before Disable,
  // whose extra drag end would otherwise start a second fall. It is not cleared again.
  falling_ = true;
  if (auto* animator = getComponent<engine::Animator>())
    animator->play("anim");
  else
    engine::logError("{}: no animator to play 'anim' on", name());
  weight->Disable();
  // Hidden only after Disable: the drag end raised there also runs the listener that shows this
  // first child again, which would undo an earlier hiding.
  if (engine::GameObject* first = weight->gameObject().child(0)) first->setActive(false);
  // The can stays under the falling anvil.
  if (DraggableItem* piece = ket.get()) piece->Disable();
  engine::tween::move(weight->transform(), fall->transform().position(), kFallSeconds)
      .setEase(engine::tween::Ease::InCirc)
      .setId(&weight->gameObject());
  // Counted from the drop, not from the landing: the fall takes 1 s of the 3 s, which leaves 2 s
  // to see the result.
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void register_level116(engine::TypeRegistry& r) {
  r.type<Level116>("Level116")
      .field("brid", &Level116::brid)
      .field("epıl", &Level116::epil)
      .field("ket", &Level116::ket)
      .field("ketImage", &Level116::ketImage)
      .field("anvil", &Level116::anvil)
      .field("ketOnTaht", &Level116::ketOnTaht)
      .field("anvilFallPos", &Level116::anvilFallPos)
      .field("ketSnapped", &Level116::ketSnapped)
      .field("anvilTouch", &Level116::anvilTouch);
}
