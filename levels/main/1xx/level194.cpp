/*
 * Snaps the parts of a figure onto named spots and wins when the count of snapped parts reaches
 * kParts. Start subscribes the parts to one handler, Touched, which pairs the part with the name
 * of the spot's object and ignores wrong pairs. A right pair goes through Snap, which counts,
 * locks and places the part, and then through CheckWin. The body and the head also show further
 * spots, which sets the order of building.
 */
#include "levels/main/1xx/level194.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "levels/main/shared/drops.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level194::Start() {
  const std::pair<engine::Handle<TriggerEmitter>*, const char*> parts[] = {
      {&body, "body"}, {&head, "head"}, {&eye1, "eye1"}, {&eye2, "eye2"},
      {&arm1, "arm1"}, {&arm2, "arm2"}, {&nose, "nose"}};
  for (const auto& entry : parts) {
    // h points to a member of the level and not into this local table, so the lambda can still use
    // it after Start has returned.
    engine::Handle<TriggerEmitter>* h = entry.first;
    TriggerEmitter* part = LevelDrops::OnEnter(*h, *this, entry.second, [this, h](engine::Collider2D& spot) {
      if (TriggerEmitter* p = h->get()) Touched(*p, spot);
    });
    // The nose and the first eye are drawn on top once picked up.
    if (part && (h == &nose || h == &eye1))
      if (DraggableItem* item = LevelDrops::ItemOf(*part, *this)) {
        engine::Handle<TriggerEmitter> front(*part);
        item->DragStartedEvent.addListener([front] {
          if (TriggerEmitter* p = front.get()) p->transform().setAsLastSibling();
        }, this);
      }
  }
}

void Level194::Touched(TriggerEmitter& part, engine::Collider2D& spot) {
  const std::string_view name = spot.gameObject().name();
  if (&part == body.get() && name == "ballmedpos") {
    Snap(part, spot.gameObject());
    ShowAll({&headpos, &arm1pos, &arm2pos});
  } else if (&part == head.get() && name == "headpos") {
    Snap(part, spot.gameObject());
    ShowAll({&eyepos1, &eyepos2, &nosepos});
  } else if ((&part == arm1.get() && name == "arm1pos") || (&part == arm2.get() && name == "arm2pos") ||
             (&part == nose.get() && name == "nosepos")) {
    Snap(part, spot.gameObject());
  } else if (name == "eyepos" && (&part == eye1.get() || &part == eye2.get())) {
    // Both eyes answer to the one name eyepos, so either eye fits either spot. The flag is kept
    // per eye: an eye that has snapped and then touches another such spot must not count twice.
    bool& snapped = &part == eye1.get() ? eye1Snapped : eye2Snapped;
    if (snapped) return;
    snapped = true;
    Snap(part, spot.gameObject());
    // Hidden once used, so the other eye has to take the free spot.
    spot.gameObject().setActive(false);
  } else {
    // A wrong pair leaves before CheckWin, so it makes no sound.
    return;
  }
  CheckWin();
}

void Level194::Snap(TriggerEmitter& part, const engine::GameObject& spot) {
  ++count;
  if (DraggableItem* item = LevelDrops::ItemOf(part, *this)) {
    // Released before the move below, else the drag could carry the part off its spot.
    LevelDrops::ForceRelease(item);
    item->setEnabled(false);
  }
  LevelDrops::PutAt(part.transform(), spot.transform().position().xy());
}

void Level194::ShowAll(std::initializer_list<const engine::Handle<engine::GameObject>*> spots) {
  for (const auto* s : spots)
    if (engine::GameObject* g = s->get()) g->setActive(true);
}

void Level194::CheckWin() {
  PlayLevelClip(*this, snapSound);
  // Equality lets the win start at one value only: the sixth part gives 6 and just the sound, the
  // seventh gives 7 and the win.
  if (count == kParts) LevelEffects::WinAfter(*this, kWinDelay);
}

void register_level194(engine::TypeRegistry& r) {
  r.type<Level194>("Level194")
      .field("snapSound", &Level194::snapSound)
      .field("body", &Level194::body)
      .field("head", &Level194::head)
      .field("eye1", &Level194::eye1)
      .field("eye2", &Level194::eye2)
      .field("arm1", &Level194::arm1)
      .field("arm2", &Level194::arm2)
      .field("nose", &Level194::nose)
      .field("headpos", &Level194::headpos)
      .field("eyepos1", &Level194::eyepos1)
      .field("eyepos2", &Level194::eyepos2)
      .field("nosepos", &Level194::nosepos)
      .field("arm1pos", &Level194::arm1pos)
      .field("arm2pos", &Level194::arm2pos)
      .field("eye1Snapped", &Level194::eye1Snapped)
      .field("eye2Snapped", &Level194::eye2Snapped)
      .field("count", &Level194::count)
      .method("CheckWin", &Level194::CheckWin);
}
