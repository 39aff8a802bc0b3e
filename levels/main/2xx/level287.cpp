/*
 * Plays a board where the ordinary squares lose and one covered corner wins. A press on a square
 * goes to PlaceX, which shows both marks and a line, then hands over to ClearBoard after the wrong
 * effect. The corner's button opens and shuts with the trigger under the O piece, and
 * PlaceOnCorner ends the level. Two flags keep these paths apart: answering_ lasts from a wrong
 * move to the clearing, over_ stays set after the win.
 */
#include "levels/main/2xx/level287.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"

namespace {
void ShowAt(engine::GameObject* mark, const engine::GameObject& square) {
  if (!mark) return;
  LevelDrops::PutAt(mark->transform(), square.transform().position().xy());
  mark->setActive(true);
}
}  // namespace

void Level287::Start() {
  // Kept so that PlaceX can put the piece back after it has been dragged.
  if (engine::GameObject* o = SceneRefs::Need(oCorner, *this, "oCorner")) oCornerPos = o->transform().anchoredPosition();
  std::vector<ButtonExtended*> squares = SceneRefs::NeedAll(btns, *this, "btns");
  for (std::size_t i = 0; i < squares.size(); ++i)
    if (squares[i]) squares[i]->onPress().addListener([this, i] { PlaceX(static_cast<int>(i)); }, this);
  if (ButtonExtended* corner = SceneRefs::Need(specialBtn, *this, "specialBtn"))
    corner->onPress().addListener([this] { PlaceOnCorner(); }, this);
  // No count of what lies there: each entry shuts the corner, each exit opens it.
  LevelDrops::OnEnter(oTrig, *this, "oTrig", [this](engine::Collider2D&) {
    if (ButtonExtended* corner = specialBtn.get()) corner->interactable = false;
  });
  LevelDrops::OnExit(oTrig, *this, "oTrig", [this](engine::Collider2D&) {
    if (ButtonExtended* corner = specialBtn.get()) corner->interactable = true;
  });
}

// Covers only the squares in btns. The corner's button is switched separately, by the trigger and
// by the win.
void Level287::SetButtons(bool on) {
  for (const auto& h : btns)
    if (ButtonExtended* b = h.get()) b->interactable = on;
}

void Level287::ShowLine(std::size_t index, bool on) {
  if (index < lines.size())
    if (engine::GameObject* line = lines[index].get()) line->setActive(on);
}

void Level287::PlaceX(int index) {
  auto i = static_cast<std::size_t>(index);
  // A negative index turns into a huge unsigned number and fails the range test, so it is ignored
  // like one past the end.
  ButtonExtended* square = over_ || i >= btns.size() ? nullptr : btns[i].get();
  if (!square) return;
  AudioManager::PlaySnap();
  // The squares stay shut until ClearBoard, so one answer is shown at a time.
  SetButtons(false);
  answering_ = true;
  ShowAt(hiddenX.get(), square->gameObject());
  // O takes square 0, or square 2 when X took 0.
  std::size_t oSquare = i == 0 ? 2 : 0;
  if (ButtonExtended* answer = oSquare < btns.size() ? btns[oSquare].get() : nullptr)
    ShowAt(hiddenO.get(), answer->gameObject());
  ShowLine(i == 0 ? 1 : 0, true);
  // A wrong move also undoes the drag: the piece covers the corner again and has to be moved away
  // anew.
  if (engine::GameObject* o = oCorner.get()) o->transform().setAnchoredPosition(oCornerPos);
  LevelEffects::WrongAfter(*this, kAnswerSeconds, [this] { ClearBoard(); });
}

void Level287::ClearBoard() {
  for (const auto* mark : {&hiddenO, &hiddenX})
    if (engine::GameObject* g = mark->get()) g->setActive(false);
  SetButtons(true);
  for (std::size_t i = 0; i < lines.size(); ++i) ShowLine(i, false);
  answering_ = false;
}

void Level287::PlaceOnCorner() {
  // The flags are tested as well as the button, because dragging the piece off the corner makes it
  // pressable even while an answer is showing.
  if (over_ || answering_) return;
  ButtonExtended* corner = specialBtn.get();
  if (!corner) return;
  // Set before the win is scheduled, so a second press or a late PlaceX does nothing.
  over_ = true;
  AudioManager::PlaySnap();
  corner->interactable = false;
  SetButtons(false);
  ShowAt(hiddenX.get(), corner->gameObject());
  ShowLine(2, true);
  LevelEffects::WinAfter(*this, kAnswerSeconds);
}

void register_level287(engine::TypeRegistry& r) {
  r.type<Level287>("Level287")
      .field("lines", &Level287::lines)
      .field("oCorner", &Level287::oCorner)
      .field("oTrig", &Level287::oTrig)
      .field("btns", &Level287::btns)
      .field("hiddenO", &Level287::hiddenO)
      .field("hiddenX", &Level287::hiddenX)
      .field("specialBtn", &Level287::specialBtn)
      .method("PlaceX", &Level287::PlaceX);
}
