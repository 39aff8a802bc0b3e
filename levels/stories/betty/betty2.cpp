/*
 * Handles bailing out a boat and then plugging its leak. The bucket's state is its sprite:
 * BucketAt fills it at the water and empties it at the sea, and the sprite decides which of the
 * two a touch may do. The water level is likewise read from which of water1 and water2 is active.
 * The second fill enables dragging the plug, and PlugAt ends the level when the plug reaches its
 * hole.
 */
#include "levels/stories/betty/betty2.h"

#include "core/audio_manager/audio_manager.h"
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

using engine::tween::Ease;
using engine::tween::LoopType;

void Betty2::Start() {
  // The rocking never stops; with the default values the boat takes 2 seconds to reach y -40 and 2
  // more to come back.
  if (engine::GameObject* b = SceneRefs::Need(boat, *this, "boat"))
    engine::tween::anchorPosY(b->transform(), boatYChange, boatYChangeDur)
        .setEase(Ease::InOutQuad)
        .setLoops(-1, LoopType::Yoyo);
  // The bucket and the plug come to the front at their first drag, the rod at every one.
  if (TriggerEmitter* k = SceneRefs::Need(kova, *this, "kova")) {
    k->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { BucketAt(c); }, this);
    if (auto* drag = k->getComponent<DraggableItem>())
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this, k] { ToFront(k->gameObject()); });
  }
  if (TriggerEmitter* p = SceneRefs::Need(plug, *this, "plug")) {
    p->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { PlugAt(c); }, this);
    if (auto* drag = p->getComponent<DraggableItem>())
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this, p] { ToFront(p->gameObject()); });
  }
  if (DraggableItem* rod = SceneRefs::Need(olta, *this, "olta"))
    rod->DragStartedEvent.addListener([this, rod] { ToFront(rod->gameObject()); }, this);
}

// The parent is set first because the sibling order counts only among the children of one parent.
void Betty2::ToFront(engine::GameObject& piece) {
  piece.transform().setParent(&transform(), true);
  piece.transform().setAsLastSibling();
}

void Betty2::BucketAt(engine::Collider2D& other) {
  TriggerEmitter* k = kova.get();
  engine::Image* look = kovaNormal.get();
  // While the pouring picture is shown the normal one is inactive, so touches during that time are
  // ignored.
  if (!k || !look || !look->gameObject().activeSelf()) return;
  if (StoryNames::Is(other, "water") && look->sprite() == kovaNormalEmpty.name) {
    look->setSprite(kovaNormalFull.name);
    StorySound::Play(*this, kovaFillAudio);
    engine::Transform& t = k->transform();
    // A pulse cut off halfway would leave the bucket enlarged, and the next one would take that as
    // the size to return to. Hence the scale is put back to 1 before the new pulse, which goes to
    // 1.3 and back in 0.6 seconds.
    engine::tween::TweenSystem::of(context()).kill(k);
    t.setLocalScale({1, 1, 1});
    engine::tween::scale(t, 1.3f, 0.3f).setLoops(2, LoopType::Yoyo).setId(k);
    // The first fill swaps the high water for the low. The second finds water1 inactive, removes
    // the low water and frees the plug, so the plug comes loose at the second fill, before that
    // bucket is poured out.
    if (water1 && water1->activeSelf()) {
      if (water2) ExtensionMethods::ReplaceWith(*water1, *water2);
    } else if (water2 && water2->activeSelf()) {
      other.setEnabled(false);  // the boat is dry: no third fill here
      water2->setActive(false);
      if (TriggerEmitter* p = plug.get())
        if (auto* drag = p->getComponent<DraggableItem>()) drag->Enable();
    }
  } else if (StoryNames::Is(other, "sea") && look->sprite() == kovaNormalFull.name) {
    StorySound::Play(*this, kovaEmptyAudio);
    // The sprite changes before the picture is hidden, so the bucket is already empty when it
    // comes back.
    look->setSprite(kovaNormalEmpty.name);
    engine::GameObject* pouring = kovaEmptying.get();
    // With no pouring picture the bucket just stays in view, empty and ready for use.
    if (!pouring) return;
    ExtensionMethods::ReplaceWith(look->gameObject(), *pouring);
    // The pouring picture stays for 1 second; both handles are tested again, as either object may
    // be gone by then.
    ExtensionMethods::WaitAndDo(this, 1, [this] {
      if (kovaEmptying && kovaNormal) ExtensionMethods::ReplaceWith(*kovaEmptying, kovaNormal->gameObject());
    });
  }
}

// Does not check the water itself: it relies on the plug's DraggableItem staying off until the
// second fill.
void Betty2::PlugAt(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "plugTrig")) return;
  TriggerEmitter* p = plug.get();
  engine::GameObject* placed = SceneRefs::Need(plugPlugged, *this, "plugPlugged");
  // Leaving before any change means that the loose plug does not vanish when there is no placed
  // one to show for it.
  if (!p || !placed) return;
  ExtensionMethods::ReplaceWith(p->gameObject(), *placed);
  AudioManager::PlaySnap();
  if (waterDrop) waterDrop->setActive(false);
  if (betty && betty2) ExtensionMethods::ReplaceWith(*betty, *betty2);
  StorySound::Play(*this, smileAudio);
  Win();
}

void register_betty2(engine::TypeRegistry& r) {
  r.type<Betty2>("Betty2")
      .base<LevelBase>()
      .field("kovaFillAudio", &Betty2::kovaFillAudio)
      .field("kovaEmptyAudio", &Betty2::kovaEmptyAudio)
      .field("smileAudio", &Betty2::smileAudio)
      .field("boat", &Betty2::boat)
      .field("boatYChange", &Betty2::boatYChange)
      .field("boatYChangeDur", &Betty2::boatYChangeDur)
      .field("betty", &Betty2::betty)
      .field("betty2", &Betty2::betty2)
      .field("kova", &Betty2::kova)
      .field("kovaNormal", &Betty2::kovaNormal)
      .field("kovaNormalEmpty", &Betty2::kovaNormalEmpty)
      .field("kovaNormalFull", &Betty2::kovaNormalFull)
      .field("kovaEmptying", &Betty2::kovaEmptying)
      .field("water1", &Betty2::water1)
      .field("water2", &Betty2::water2)
      .field("plug", &Betty2::plug)
      .field("plugPlugged", &Betty2::plugPlugged)
      .field("waterDrop", &Betty2::waterDrop)
      .field("olta", &Betty2::olta);
}
