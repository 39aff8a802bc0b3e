/*
 * Runs a two-step story scene through the listeners that Start hooks up. A press on btn swaps the
 * woman pieces and enables the socks' drag, the start of that drag swaps the sock pieces, and the
 * socks meeting the collider named "sockTrig" swap the Tom pieces and win. The steps keep their
 * order because the drag stays off until OnWoman enables it.
 */
#include "levels/stories/tom/tom13.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"
#include "levels/stories/tom/shared/tom_pieces.h"

void Tom13::Start() {
  ButtonExtended* woman = SceneRefs::Need(btn, *this, "btn");
  TriggerEmitter* s = SceneRefs::Need(socks, *this, "socks");
  if (woman) ExtensionMethods::AddListenerOnce(woman->onPress(), this, &Tom13::OnWoman);
  // The button is hooked up before this return, so the woman still answers a press when the socks
  // are missing.
  if (!s) return;
  if (DraggableItem* d = TomPieces::DragOf(socks)) ExtensionMethods::AddListenerOnce(d->DragStartedEvent, this, &Tom13::OnSocksTaken);
  s->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnSocks(other); }, this);
}

void Tom13::OnWoman() {
  StorySound::Play(*this, yatirmaAudio);
  TomPieces::Swap(woman1, woman2);
  if (DraggableItem* d = TomPieces::DragOf(socks)) d->Enable();
}

void Tom13::OnSocksTaken() { TomPieces::Swap(sock1, sock2); }

void Tom13::OnSocks(engine::Collider2D& other) {
  TriggerEmitter* s = socks.get();
  if (!s || !StoryNames::Is(other, "sockTrig")) return;
  // Turned off ahead of the win, to let a single delivery count.
  s->setEnabled(false);
  StorySound::Play(*this, sockAudio);
  TomPieces::Swap(tom1, tom2);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_tom13(engine::TypeRegistry& r) {
  r.type<Tom13>("Tom13")
      .field("yatirmaAudio", &Tom13::yatirmaAudio)
      .field("sockAudio", &Tom13::sockAudio)
      .field("btn", &Tom13::btn)
      .field("woman1", &Tom13::woman1)
      .field("woman2", &Tom13::woman2)
      .field("socks", &Tom13::socks)
      .field("sock1", &Tom13::sock1)
      .field("sock2", &Tom13::sock2)
      .field("tom1", &Tom13::tom1)
      .field("tom2", &Tom13::tom2);
}
