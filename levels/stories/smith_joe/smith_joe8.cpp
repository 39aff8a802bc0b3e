/*
 * Runs a room as a chain of presses and picture placing that ends at a door. The vase and the book
 * swap themselves for lists of objects, while trigger contacts between pieces and places fill and
 * empty the slots in placeds. Entered tests isWin after filling a slot, and a match starts a
 * delayed shelf slide whose end makes the door pressable. LateUpdate holds placed pictures over
 * their places in the meantime. Start must run first, because it builds the two lists that the
 * trigger callbacks index.
 */
#include "levels/stories/smith_joe/smith_joe8.h"

#include <algorithm>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

void showAll(const std::vector<engine::Handle<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (engine::GameObject* g = o.get()) g->setActive(true);
}

}  // namespace

void SmithJoe8::Start() {
  for (const auto& p : puzzles) {
    DraggableItem* item = p.get();
    if (!item) continue;
    // The callback keeps a handle and looks the item up again at the drag, so it can check that
    // the item is still there.
    engine::Handle<DraggableItem> held = item;
    item->DragStartedEvent.addListener(
        [this, held] {
          // The dragged piece goes in front, and the frame in front of it.
          if (DraggableItem* d = held.get()) d->transform().setAsLastSibling();
          if (engine::GameObject* f = frame.get()) f->transform().setAsLastSibling();
        },
        this);
  }
  if (ButtonExtended* v = SceneRefs::Need(vase, *this, "vase")) v->onPress().addListener([this] { VasePressed(); }, this);
  if (ButtonExtended* b = SceneRefs::Need(book1, *this, "book1"))
    b->onPress().addListener([this] { BookPressed(); }, this);
  if (ButtonExtended* d = SceneRefs::Need(door1, *this, "door1"))
    d->onPress().addListener([this] { DoorPressed(); }, this);

  // Slot k belongs to places[k], and a null slot means that the place is free.
  placeds.assign(places.size(), nullptr);
  pieceContents.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    TriggerEmitter* piece = pieces[i].get();
    engine::GameObject* content = piece && piece->gameObject().childCount() > 0 ? piece->gameObject().child(0) : nullptr;
    // Added before the null check so that pieceContents[i] keeps matching pieces[i]; skipping a
    // missing piece here would shift the later entries and break isWin.
    pieceContents.emplace_back(content);
    if (!piece) continue;
    if (auto* drag = piece->gameObject().getComponent<DraggableItem>()) {
      engine::Handle<TriggerEmitter> held = piece;
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [held] {
        if (TriggerEmitter* p = held.get())
          if (auto* image = p->gameObject().getComponent<engine::Image>()) image->setNativeSize();
      });
    }
    // The callbacks carry the index, not the piece, so pieces must keep its order and size after
    // Start.
    piece->OnTriggerEnter2d.addListener([this, i](engine::Collider2D& c) { Entered(i, c); }, this);
    piece->OnTriggerExit2d.addListener([this, i](engine::Collider2D& c) { Left(i, c); }, this);
  }
}

// The crack's active flag is the press counter: while it is hidden a press shows it, and the next
// press breaks the vase.
void SmithJoe8::VasePressed() {
  engine::GameObject* c = SceneRefs::Need(crack, *this, "crack");
  ButtonExtended* v = vase.get();
  if (!c || !v) return;
  // The first press only cracks it.
  if (!c->activeSelf()) {
    c->setActive(true);
    return;
  }
  StorySound::Play(*this, vazoBreakAudio);
  v->gameObject().setActive(false);
  showAll(vase2);
}

void SmithJoe8::BookPressed() {
  ButtonExtended* b = book1.get();
  if (!b) return;
  StorySound::Play(*this, bookOpenAUdio);
  b->gameObject().setActive(false);
  showAll(book2);
}

void SmithJoe8::DoorPressed() {
  ButtonExtended* d = door1.get();
  engine::GameObject* open = SceneRefs::Need(door2, *this, "door2");
  if (!d || !open) return;
  StorySound::Play(*this, doorOpenAudio);
  // The swap comes after both handles are checked, so a missing open door leaves the closed one in
  // place and the level unwon.
  ExtensionMethods::ReplaceWith(d->gameObject(), *open);
  Win();
}

int SmithJoe8::placeOf(const engine::Collider2D& other) const {
  for (std::size_t k = 0; k < places.size(); ++k)
    if (places[k].get() == &other.gameObject()) return static_cast<int>(k);
  return -1;
}

// Straightens the piece, then claims the place's slot for the piece's picture if the slot is free.
// The rotation is reset even when the slot is taken or the place is not listed.
void SmithJoe8::Entered(std::size_t piece, engine::Collider2D& other) {
  TriggerEmitter* p = pieces[piece].get();
  if (!p || !StoryNames::Has(other, "place")) return;
  p->transform().setEulerAngles({0, 0, 0});
  // A "place" the scene did not list has no slot to fill.
  const int k = placeOf(other);
  if (k < 0) return;
  auto& slot = placeds[static_cast<std::size_t>(k)];
  // The first picture in keeps the slot; a second piece over the same place changes nothing there
  // until Left has cleared it and the piece enters again.
  if (slot.get()) return;
  // The slot holds the piece's child, not the piece, so the picture can rest in the frame while
  // the piece itself moves on.
  slot = pieceContents[piece];
  AudioManager::PlaySnap();
  if (!isWin()) return;
  for (const auto& each : pieces)
    if (TriggerEmitter* e = each.get()) e->setEnabled(false);
  // The timer does not test isWin again, so once it is set the shelf slides whatever the pieces
  // do. The door becomes pressable at the end of the slide, 0.5 + 1 = 1.5 after the last picture
  // fits.
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    engine::GameObject* s = shelf.get();
    engine::GameObject* to = shelfTarget.get();
    if (!s || !to) return;
    StorySound::Play(*this, shelfSlideAudio);
    engine::tween::anchorPos(s->transform(), to->transform().anchoredPosition(), 1).setTarget(this).onComplete([this] {
      if (ButtonExtended* d = door1.get()) d->interactable = true;
    });
  });
}

void SmithJoe8::Left(std::size_t piece, engine::Collider2D& other) {
  if (!StoryNames::Has(other, "place")) return;
  const int k = placeOf(other);
  if (k < 0) return;
  auto& slot = placeds[static_cast<std::size_t>(k)];
  engine::GameObject* content = pieceContents[piece].get();
  // A piece may clear a slot only if its own picture is in it. If piece 2 brushes place 0 while
  // picture 0 is there, its leaving finds another picture in the slot and returns.
  if (!content || slot.get() != content) return;
  slot = nullptr;
  // The picture is a child of its piece, so a zero local position puts it back on the piece after
  // LateUpdate had held it at the place.
  content->transform().setLocalPosition({0, 0, 0});
}

void SmithJoe8::LateUpdate() {
  // A placed picture stays in its place while its piece is dragged on.
  const std::size_t n = std::min({pieces.size(), placeds.size(), places.size()});
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* placed = placeds[i].get();
    engine::GameObject* place = places[i].get();
    // The world position is written again each frame because the picture, as a child, would
    // otherwise move with its piece.
    if (placed && place) placed->transform().setPosition(place->transform().position());
  }
}

// Picture k must sit in place k for k = 0, 1 and 2; further pieces and places do not count.
// Pictures 0 and 1 swapped give false, and so does a missing picture, since the null test keeps an
// empty slot from matching an empty content.
bool SmithJoe8::isWin() const {
  if (placeds.size() < 3 || pieceContents.size() < 3) return false;
  for (std::size_t k = 0; k < 3; ++k)
    if (!pieceContents[k].get() || placeds[k].get() != pieceContents[k].get()) return false;
  return true;
}

void register_smith_joe8(engine::TypeRegistry& r) {
  r.type<SmithJoe8>("SmithJoe8")
      .base<LevelBase>()
      .field("doorOpenAudio", &SmithJoe8::doorOpenAudio)
      .field("shelfSlideAudio", &SmithJoe8::shelfSlideAudio)
      .field("vazoBreakAudio", &SmithJoe8::vazoBreakAudio)
      .field("bookOpenAUdio", &SmithJoe8::bookOpenAUdio)
      .field("puzzles", &SmithJoe8::puzzles)
      .field("frame", &SmithJoe8::frame)
      .field("vase", &SmithJoe8::vase)
      .field("crack", &SmithJoe8::crack)
      .field("vase2", &SmithJoe8::vase2)
      .field("book1", &SmithJoe8::book1)
      .field("book2", &SmithJoe8::book2)
      .field("shelf", &SmithJoe8::shelf)
      .field("shelfTarget", &SmithJoe8::shelfTarget)
      .field("door1", &SmithJoe8::door1)
      .field("door2", &SmithJoe8::door2)
      .field("pieces", &SmithJoe8::pieces)
      .field("places", &SmithJoe8::places);
}
