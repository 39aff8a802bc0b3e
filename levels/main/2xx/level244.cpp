/*
 * Tracks one wiping stroke of a dragged napkin and wins only when it meets the collider tagged
 * "Player" with all six germs counted. Start stores the scales and the napkin's place, then ties
 * Touched to the napkin's trigger and Released to the end of its drag. Touched builds the stroke
 * up in count, microbesCought and shrinks_, and Released takes it back. Once over is set, both do
 * nothing.
 */
#include "levels/main/2xx/level244.h"

#include <algorithm>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"
#include "levels/main/shared/mechanisms.h"

void Level244::Start() {
  // microbesSclaes and shrinks_ get one slot per entry here, empty entries included, so one index
  // finds a germ, its scale and its tween.
  std::vector<engine::GameObject*> germs = SceneRefs::NeedAll(microbes, *this, "microbes");
  microbesSclaes.assign(germs.size(), 1);
  shrinks_.assign(germs.size(), {});
  for (std::size_t i = 0; i < germs.size(); ++i) {
    if (!germs[i]) continue;
    engine::Transform& t = germs[i]->transform();
    LevelMechanisms::Bob(*this, t, *germs[i], kBob, kBobSeconds);
    // Germs may differ in size, so each grows back to the scale it had in the scene and not to 1.
    microbesSclaes[i] = t.localScale().x;
  }
  TriggerEmitter* napkin = LevelDrops::OnEnter(napkinTE, *this, "napkinTE",
                                               [this](engine::Collider2D& other) { Touched(other); });
  if (!napkin) return;
  // Read before any drag can move the napkin; Released sends it back to this point.
  napkinPos = napkin->transform().anchoredPosition();
  if (DraggableItem* item = LevelDrops::ItemOf(*napkin, *this))
    item->DragEndedEvent.addListener([this] { Released(); }, this);
}

void Level244::Touched(engine::Collider2D& other) {
  TriggerEmitter* napkin = napkinTE.get();
  if (over || !napkin) return;
  engine::GameObject& g = other.gameObject();
  if (LevelDrops::Tagged(other, "Enemy")) {
    // Compares by object identity; it serves both the list of caught germs and the search in
    // microbes.
    auto same = [&g](const auto& h) { return h.get() == &g; };
    // A germ met twice in one stroke counts once, so count reaches six only with six different
    // germs.
    if (std::any_of(microbesCought.begin(), microbesCought.end(), same)) return;
    microbesCought.emplace_back(g);
    if (auto* image = napkin->getComponent<engine::Image>()) image->setSprite(napkinDirty.name);
    ++count;
    auto& wipe = engine::tween::scale(g.transform(), 0, kShrinkSeconds).setId(&g);
    auto germ = std::find_if(microbes.begin(), microbes.end(), same);
    if (germ != microbes.end()) {
      auto& slot = shrinks_[static_cast<std::size_t>(germ - microbes.begin())];
      // The slot may still hold the growing back from the last release, which would pull the scale
      // the other way. Killing just that tween leaves the germ's bobbing alone.
      slot.kill();
      slot = wipe;
    }
    PlayLevelClip(*this, ses);
  } else if (LevelDrops::Tagged(other, "Player") && count == kGerms) {
    // Set before the delayed win, so a drag end during the wait can't grow the germs back.
    over = true;
    napkin->gameObject().setActive(false);
    LevelEffects::WinAfter(*this, kWinDelay);
  }
}

void Level244::Released() {
  if (over) return;
  // Goes over all germs, touched or not; for an untouched one the tween ends at the scale it
  // already has.
  for (std::size_t i = 0; i < microbes.size(); ++i) {
    engine::GameObject* germ = microbes[i].get();
    if (!germ) continue;
    shrinks_[i].kill();
    shrinks_[i] = engine::tween::scale(germ->transform(), microbesSclaes[i], resetDur);
  }
  TriggerEmitter* napkin = napkinTE.get();
  if (!napkin) return;
  auto* collider = napkin->getComponent<engine::Collider2D>();
  auto* item = napkin->getComponent<DraggableItem>();
  // On its way back the napkin may cross germs, and with its collider on that would count as a new
  // stroke. Dragging is off too, so nothing competes with the return.
  if (collider) collider->setEnabled(false);
  if (item) item->setEnabled(false);
  // The callback looks the napkin up again through this handle, since it may be gone by the time
  // the tween ends.
  engine::Handle<TriggerEmitter> h(*napkin);
  engine::tween::anchorPos(napkin->transform(), napkinPos, resetDur).onComplete([this, h] {
    TriggerEmitter* n = h.get();
    if (!n) return;
    if (auto* d = n->getComponent<DraggableItem>()) d->setEnabled(true);
    if (auto* c = n->getComponent<engine::Collider2D>()) c->setEnabled(true);
    if (auto* image = n->getComponent<engine::Image>()) image->setSprite(napkinClean.name);
  });
  // The stroke is forgotten at once, not when the napkin arrives. Letting go after four germs
  // takes count from 4 to 0, and the next stroke needs all six again.
  count = 0;
  microbesCought.clear();
}

void register_level244(engine::TypeRegistry& r) {
  r.type<Level244>("Level244")
      .field("ses", &Level244::ses)
      .field("resetDur", &Level244::resetDur)
      .field("napkinClean", &Level244::napkinClean)
      .field("napkinDirty", &Level244::napkinDirty)
      .field("napkinTE", &Level244::napkinTE)
      .field("microbes", &Level244::microbes)
      .field("count", &Level244::count);
}
