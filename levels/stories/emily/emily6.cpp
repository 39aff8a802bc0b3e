/*
 * Lets items fall in a loop while the player drags the bottom bread to catch the fillings and then
 * the top bread. Update moves what is loose, OnCaught judges each touch and Stack fixes a piece to
 * the bread. snappeds marks the pieces already caught. over halts falling and catching, for good
 * after a win or until Reset after a failed try.
 */
#include "levels/stories/emily/emily6.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"

void Emily6::Start() {
  for (const auto& item : allItems)
    if (const engine::GameObject* piece = item.get()) startPoses[piece] = piece->transform().anchoredPosition();
  DraggableItem* b = SceneRefs::Need(bot, *this, "bot");
  if (!b) return;
  botRT = &b->gameObject();
  if (auto* trigger = b->gameObject().getComponent<TriggerEmitter>())
    trigger->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnCaught(other); }, this);
}

void Emily6::Update() {
  if (over) return;
  const engine::GameObject* c = canvas.get();
  const float height = c ? c->transform().rect().height : 0;
  const DraggableItem* b = bot.get();
  const float fall = speed * context().time().deltaTime;
  for (const auto& item : allItems) {
    engine::GameObject* piece = item.get();
    if (!piece || snappeds.count(piece)) continue;
    if (b && piece == &b->gameObject() && b->dragging) continue;
    engine::Transform& t = piece->transform();
    engine::Vec2 p = t.anchoredPosition();
    p.y -= fall;
    // Gone past the bottom, it falls again from the top.
    const float own = t.rect().height;
    // Adding the canvas height plus the piece's own keeps any overshoot: with height 800 and own
    // 100 the limit is -450, and a piece at -455 goes to 445.
    if (p.y < -height / 2 - own / 2) p.y += height + own;
    t.setAnchoredPosition(p);
  }
}

void Emily6::OnCaught(engine::Collider2D& other) {
  engine::GameObject& piece = other.gameObject();
  // startPoses doubles as the list of known items, so a touch by anything outside allItems is
  // ignored.
  if (over || snappeds.count(&piece) || !startPoses.count(&piece)) return;
  if (!StoryNames::Is(piece, "breadTop")) {
    // Stack runs before the count rises: with an offset of 30 the first filling sits at 30, the
    // second at 60.
    Stack(piece);
    ++count;
    AudioManager::PlaySnap();
    return;
  }
  // The count must match exactly; extra fillings are still stacked, and then the top bread fails
  // too.
  if (count == kFillings) {
    AudioManager::PlaySnap();
    Stack(piece);
    over = true;
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  // The top bread too early or too late: the sandwich falls apart.
  over = true;
  count = 0;
  if (DraggableItem* b = bot.get()) b->setEnabled(false);
  StoryEnd::WrongThen(gameObject(), std::nullopt, [this] { Reset(); });
}

void Emily6::Stack(engine::GameObject& piece) {
  engine::GameObject* bread = botRT.get();
  if (!bread) return;
  piece.setParent(bread, true);
  piece.transform().setAnchoredPosition({0, offset * static_cast<float>(count + 1)});
  snappeds.insert(&piece);
}

void Emily6::Reset() {
  DraggableItem* b = bot.get();
  if (b) b->HandlePointerUp(nullptr);
  for (const auto& item : allItems) {
    engine::GameObject* piece = item.get();
    auto start = piece ? startPoses.find(piece) : startPoses.end();
    if (start == startPoses.end()) continue;
    // The parent is set first, since an anchored position is measured from it. The saved places
    // fit only if the items began as children of this object.
    piece->setParent(&gameObject(), true);
    piece->transform().setAnchoredPosition(start->second);
    if (auto* collider = piece->getComponent<engine::Collider2D>()) collider->setEnabled(true);
  }
  // Emptying snappeds lets the caught pieces fall and be caught again once over is cleared.
  snappeds.clear();
  over = false;
  if (b) b->setEnabled(true);
}

void register_emily6(engine::TypeRegistry& r) {
  r.type<Emily6>("Emily6")
      .field("allItems", &Emily6::allItems)
      .field("bot", &Emily6::bot)
      .field("canvas", &Emily6::canvas)
      .field("speed", &Emily6::speed)
      .field("offset", &Emily6::offset);
}
