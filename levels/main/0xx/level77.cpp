/*
 * Plays the pairs game and then the swipe that ends it. A card press goes to Flip, which shows the
 * face and keeps the first card in firstSelection; the second press locks the cards and hands both
 * to Compare after a delay. Compare hides a matching pair or turns both cards back, and when
 * pairsLeft reaches 0 it reveals the odd card and the two marks. From then on splitFinger_ and
 * splitStarted carry the swipe from the start mark to Split, which shows the split card and wins.
 */
#include "levels/main/0xx/level77.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_utility.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level77::Start() {
  // Play goes on after this message, because Flip ignores a press on a card whose index has no
  // face.
  if (sprites.size() < items.size())
    engine::logError("{}: {} cards but only {} faces", name(), items.size(), sprites.size());
  if (ButtonExtended* start = SceneRefs::Need(splitStartBtn, *this, "splitStartBtn")) {
    start->onPressExtended().addListener(
        [this](const engine::PointerEventData& e) {
          // Kept so that Split can look up where this same finger is when the end mark is entered.
          splitFinger_ = e.pointerId;
          setSplitStarted(true);
        },
        this);
    // Only the finger that pressed the mark ends the swipe by lifting.
    start->onReleaseExtended().addListener(
        [this](const engine::PointerEventData& e) {
          if (e.pointerId != splitFinger_) return;
          splitFinger_ = -1;
          setSplitStarted(false);
        },
        this);
  }
  if (ButtonExtended* end = SceneRefs::Need(splitEndBtn, *this, "splitEndBtn"))
    end->onEnter().addListener([this] { Split(); }, this);
  for (std::size_t i = 0; i < items.size(); ++i) {
    int card = static_cast<int>(i);
    SceneRefs::OnClick(items[i], *this, "items", [this, card](engine::Button&) { Flip(card); });
  }
}

void Level77::ShowFace(int i, const engine::SpriteRef& sprite) {
  if (engine::Button* b = items[static_cast<std::size_t>(i)].get())
    if (auto* image = b->getComponent<engine::Image>()) image->setSprite(sprite.name);
}

void Level77::Flip(int i) {
  // Refusing a card without a face here also protects Compare, which later uses the same two
  // indices on items and sprites without checking them.
  if (i < 0 || i >= static_cast<int>(items.size()) || i >= static_cast<int>(sprites.size())) return;
  PlayClipOn(audioSource.get(), flipOn);
  ShowFace(i, sprites[static_cast<std::size_t>(i)]);
  // Keeps the open first card from being pressed again; it would otherwise be compared with itself
  // and count as a pair.
  if (engine::Button* b = items[static_cast<std::size_t>(i)].get()) b->setInteractable(false);
  if (firstSelection == -1) {
    firstSelection = i;
    return;
  }
  int f = firstSelection;
  // firstSelection keeps its value until Compare runs, so a third press during the wait would
  // start another comparison against the same first card. Locking the cards prevents that.
  LockItems();
  ExtensionMethods::WaitAndDo(this, kCompareSeconds, [this, f, i] { Compare(f, i); });
}

void Level77::Compare(int f, int i) {
  auto card = [this](int k) { return items[static_cast<std::size_t>(k)].get(); };
  // Cards match by the sprite name of their faces, not by position, so the order of the pairs in
  // the scene is free as long as sprites follows items.
  if (sprites[static_cast<std::size_t>(f)].name == sprites[static_cast<std::size_t>(i)].name) {
    if (engine::Button* b = card(f)) b->gameObject().setActive(false);
    if (engine::Button* b = card(i)) b->gameObject().setActive(false);
    PlayClipOn(audioSource.get(), paired);
    // Starting from 4, the fourth match brings the count from 1 to 0. This path returns before
    // ReleaseItems, so the odd card stays locked while the swipe is awaited.
    if (--pairsLeft == 0) {
      if (kOddCard < static_cast<int>(items.size()) && kOddCard < static_cast<int>(sprites.size()))
        ShowFace(kOddCard, sprites[kOddCard]);
      if (ButtonExtended* s = splitStartBtn.get()) s->gameObject().setActive(true);
      if (ButtonExtended* e = splitEndBtn.get()) e->gameObject().setActive(true);
      return;
    }
  } else {
    ShowFace(f, itemBack);
    ShowFace(i, itemBack);
    PlayClipOn(audioSource.get(), flipOff);
  }
  firstSelection = -1;
  // Also undoes the lock Flip put on each of the two cards, so a mismatched pair can be turned
  // again.
  ReleaseItems();
}

void Level77::Split() {
  if (over || !splitStarted()) return;
  // The finger that entered must be the one that pressed the start mark:
  // another finger put straight on the end mark is no swipe.
  ButtonExtended* end = splitEndBtn.get();
  const engine::PointerEventData* finger = engine::EventSystem::of(context()).pointer(splitFinger_);
  // The enter event passes no pointer to its listener, so the current position of the finger that
  // pressed the start mark is tested against the end mark's rectangle.
  if (!end || !finger || !engine::rect_utility::rectangleContainsScreenPoint(end->transform(), finger->position, nullptr)) return;
  // Keeps a finger that leaves the end mark and enters it again during kWinDelay from starting a
  // second win.
  over = true;
  PlayClipOn(audioSource.get(), flipOn);
  if (engine::GameObject* root = itemsRoot.get()) root->setActive(false);
  if (engine::GameObject* s = splitted.get()) s->setActive(true);
  ExtensionMethods::WaitAndDo(this, kWinDelay,
                              [this] { LevelEffects::WinInside(LevelEffects::correctPrefab(), gameObject()); });
}

void Level77::SetItemsInteractable(bool on) {
  for (auto& h : items)
    if (engine::Button* b = h.get()) b->setInteractable(on);
}

void Level77::LockItems() { SetItemsInteractable(false); }
void Level77::ReleaseItems() { SetItemsInteractable(true); }

void register_level77(engine::TypeRegistry& r) {
  r.type<Level77>("Level77")
      .field("audioSource", &Level77::audioSource)
      .field("flipOn", &Level77::flipOn)
      .field("flipOff", &Level77::flipOff)
      .field("paired", &Level77::paired)
      .field("itemsRoot", &Level77::itemsRoot)
      .field("splitted", &Level77::splitted)
      .field("items", &Level77::items)
      .field("itemBack", &Level77::itemBack)
      .field("sprites", &Level77::sprites)
      .field("splitStartBtn", &Level77::splitStartBtn)
      .field("splitEndBtn", &Level77::splitEndBtn)
      .field("over", &Level77::over)
      .property("splitStarted", &Level77::splitStarted, &Level77::setSplitStarted)
      .field("firstSelection", &Level77::firstSelection)
      .field("pairsLeft", &Level77::pairsLeft);
}
