/*
 * Plays rounds of mole tapping until stones have filled enough holes, then moves on to the lion
 * and the meat. OnMole lowers the tapped mole and, after a delay, NextMole raises another or, with
 * fewer than two holes left, calls ScareTheLion, which at last lets the meat be dragged. holes and
 * moles are parallel lists matched by index, so an entry must leave both together. currentHoleGO
 * is the hole with a mole out, and is null between a tap and the next mole.
 */
#include "levels/stories/tom/tom18.h"

#include <algorithm>
#include <cstddef>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom18::Start() {
  // The first mole starts out, so its hole is closed to stones until it is tapped.
  if (!holes.empty()) currentHoleGO = holes.front();
  for (auto& h : stones)
    if (TriggerEmitter* stone = SceneRefs::Need(h, *this, "stones"))
      stone->OnTriggerEnter2d.addListener([this, stone](engine::Collider2D& other) { OnStone(*stone, other); }, this);
  for (auto& h : moles)
    if (ButtonExtended* mole = SceneRefs::Need(h, *this, "moles")) mole->onPress().addListener([this, mole] { OnMole(*mole); }, this);
  if (TriggerEmitter* m = SceneRefs::Need(meat, *this, "meat"))
    m->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnMeat(other); }, this);
}

void Tom18::OnStone(TriggerEmitter& stone, engine::Collider2D& other) {
  engine::GameObject* hole = &other.gameObject();
  // An occupied hole refuses the stone, which stays draggable and can be tried again.
  if (!hole->compareTag("Player") || hole == currentHoleGO.get()) return;
  auto it = std::find_if(holes.begin(), holes.end(), [hole](const auto& h) { return h.get() == hole; });
  // Filled holes have left the list, so a second stone on one is ignored.
  if (it == holes.end()) return;
  stone.transform().setPosition(hole->transform().position());
  stone.setEnabled(false);
  AudioManager::PlaySnap();
  if (auto* d = stone.gameObject().getComponent<DraggableItem>()) d->Disable();
  if (auto* image = stone.gameObject().getComponent<engine::Image>()) image->setRaycastTarget(false);
  // The index is taken before erase, which invalidates the iterator, and is then used for moles
  // too. With holes A, B, C and a stone in B, index 1 goes from both lists, and C and its mole
  // both become index 1.
  const auto index = it - holes.begin();
  holes.erase(it);
  if (static_cast<std::size_t>(index) < moles.size()) moles.erase(moles.begin() + index);
}

void Tom18::OnMole(ButtonExtended& mole) {
  mole.interactable = false;
  // The tapped mole's hole can take a stone from now until NextMole picks again.
  currentHoleGO = nullptr;
  StorySound::Play(*this, iceriAudio);
  engine::Transform& t = mole.transform();
  engine::tween::sizeDelta(t, {t.sizeDelta().x, 0}, kMoleSeconds).setEase(engine::tween::Ease::InBack);
  ExtensionMethods::WaitAndDo(this, kNextMoleAfter, [this] { NextMole(); });
}

void Tom18::NextMole() {
  // This check also keeps the loop below finite: with one hole left and currentHole at 0, no other
  // index could be drawn.
  if (holes.size() < 2) {
    ScareTheLion();
    return;
  }
  const int n = static_cast<int>(holes.size());
  int pick = currentHole;
  while (pick == currentHole) pick = context().random().range(0, n);
  currentHole = pick;
  currentHoleGO = holes[static_cast<std::size_t>(pick)];
  ButtonExtended* mole = static_cast<std::size_t>(pick) < moles.size() ? moles[static_cast<std::size_t>(pick)].get() : nullptr;
  StorySound::Play(*this, disariAudio);
  if (!mole) return;
  engine::Transform& t = mole->transform();
  // The tween outlives this call, so it keeps a handle and checks it when the rise is over. Until
  // then the mole can't be tapped.
  engine::Handle<ButtonExtended> up(mole);
  engine::tween::sizeDelta(t, {t.sizeDelta().x, kMoleUp}, kMoleSeconds)
      .setEase(engine::tween::Ease::OutBack)
      .onComplete([up] {
        if (ButtonExtended* m = up.get()) m->interactable = true;
      });
}

void Tom18::ScareTheLion() {
  StorySound::Play(*this, scareAudio);
  if (engine::GameObject* last = specialMole.get()) {
    engine::Transform& t = last->transform();
    engine::tween::sizeDelta(t, {t.sizeDelta().x, kMoleUp}, kMoleSeconds);
  }
  TomPieces::Swap(lion1, lion2);
  ExtensionMethods::WaitAndDo(this, kRoarAfter, [this] {
    StorySound::Play(*this, kukreAudio);
    TomPieces::Swap(lion2, lion3);
    // A relative, speed-based move: 5000 units from where the lion stands, at 200 a second, take
    // 25 seconds.
    if (engine::GameObject* runner = lion3.get())
      engine::tween::anchorPosX(runner->transform(), kLionRun, kLionSpeed).setRelative().setSpeedBased();
    if (DraggableItem* d = TomPieces::DragOf(meat)) d->Enable();
  });
}

void Tom18::OnMeat(engine::Collider2D& other) {
  TriggerEmitter* m = meat.get();
  if (over || !m || !StoryNames::Is(other, "TomSide")) return;
  // Set at the first delivery, so that later trigger events can't win again.
  over = true;
  m->setEnabled(false);
  AudioManager::PlaySnap();
  m->gameObject().setActive(false);
  if (engine::Image* face = SceneRefs::Need(tomFace, *this, "tomFace")) face->setSprite(tomHappySprite.name);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_tom18(engine::TypeRegistry& r) {
  r.type<Tom18>("Tom18")
      .field("iceriAudio", &Tom18::iceriAudio)
      .field("disariAudio", &Tom18::disariAudio)
      .field("scareAudio", &Tom18::scareAudio)
      .field("kukreAudio", &Tom18::kukreAudio)
      .field("stones", &Tom18::stones)
      .field("holes", &Tom18::holes)
      .field("moles", &Tom18::moles)
      .field("specialMole", &Tom18::specialMole)
      .field("lion1", &Tom18::lion1)
      .field("lion2", &Tom18::lion2)
      .field("lion3", &Tom18::lion3)
      .field("tomFace", &Tom18::tomFace)
      .field("tomHappySprite", &Tom18::tomHappySprite)
      .field("meat", &Tom18::meat);
}
