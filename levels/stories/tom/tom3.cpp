/*
 * Makes a win depend on timing: pressing the remote opens a window of kWatchSeconds, and
 * isGuyDistracted tells OnFish whether the fish arrived inside it. Inside the window the level is
 * won; outside it the fish slides back and can be tried again. OnRemote and OnFish share that flag
 * and the three heads, which ShowHead switches as a group.
 */
#include "levels/stories/tom/tom3.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void Tom3::Start() {
  TriggerEmitter* f = SceneRefs::Need(fish, *this, "fish");
  ButtonExtended* remote = SceneRefs::Need(button, *this, "button");
  // Both pieces are needed for the puzzle, so with one absent no listener is attached.
  if (!f || !remote) return;
  fishStartPos = f->transform().anchoredPosition();
  fishDI = f->gameObject().getComponent<DraggableItem>();
  remote->onPress().addListener([this] { OnRemote(); }, this);
  // The collider is not looked at: whatever the fish's trigger enters counts as an arrival.
  f->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { OnFish(); }, this);
}

// Compares addresses, not the objects behind the handles. Pass one of the three members itself; a
// copy of a handle would match none and hide all the heads.
void Tom3::ShowHead(const engine::Handle<engine::GameObject>& head) {
  for (auto* h : {&guyHeadHappy, &guyHeadDistracted, &guyHeadAngry})
    if (engine::GameObject* o = h->get()) o->setActive(h == &head);
}

void Tom3::OnRemote() {
  ButtonExtended* remote = button.get();
  if (!remote || !remote->interactable) return;
  // A second press inside the window would start a second timer, and the first one would then
  // close the window early.
  remote->interactable = false;
  isGuyDistracted = true;
  StorySound::Play(*this, blinkAudio);
  if (engine::GameObject* c = channel.get()) c->setActive(true);
  ShowHead(guyHeadDistracted);
  ExtensionMethods::WaitAndDo(this, kWatchSeconds, [this] {
    if (engine::GameObject* c = channel.get()) c->setActive(false);
    if (ButtonExtended* r = button.get()) r->interactable = true;
    isGuyDistracted = false;
    ShowHead(guyHeadHappy);
  });
}

void Tom3::OnFish() {
  TriggerEmitter* f = fish.get();
  if (!f) return;
  // Off until the fish is back at its start, so one arrival counts once.
  f->setEnabled(false);
  if (isGuyDistracted) {
    // Nothing here cancels the timer from OnRemote, but it only restores interactable, so the
    // hidden remote stays hidden.
    if (ButtonExtended* r = button.get()) r->gameObject().setActive(false);
    f->gameObject().setActive(false);
    AudioManager::PlaySnap();
    if (engine::Image* cat = SceneRefs::Need(catHead, *this, "catHead")) cat->setSprite(catSpriteHappy.name);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  // The drag is off during the slide, or the player and the tween would both be moving the fish.
  if (DraggableItem* di = fishDI.get()) di->Disable();
  ShowHead(guyHeadAngry);
  engine::tween::anchorPos(f->transform(), fishStartPos, kSlideBackSeconds).onComplete([this] {
    ShowHead(guyHeadHappy);
    if (DraggableItem* di = fishDI.get()) di->Enable();
    // Comes after the slide, so colliders passed on the way back do not count as a new arrival.
    if (TriggerEmitter* back = fish.get()) back->setEnabled(true);
  });
}

// fishDI and fishStartPos are found in Start and need no entry here.
void register_tom3(engine::TypeRegistry& r) {
  r.type<Tom3>("Tom3")
      .field("blinkAudio", &Tom3::blinkAudio)
      .field("button", &Tom3::button)
      .field("channel", &Tom3::channel)
      .field("guyHeadHappy", &Tom3::guyHeadHappy)
      .field("guyHeadDistracted", &Tom3::guyHeadDistracted)
      .field("guyHeadAngry", &Tom3::guyHeadAngry)
      .field("catHead", &Tom3::catHead)
      .field("catSpriteHappy", &Tom3::catSpriteHappy)
      .field("fish", &Tom3::fish);
}
