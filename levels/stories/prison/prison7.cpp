/*
 * Decides a race between a sweeping light and a chisel that must be dropped into a toilet and shut
 * in. Touching handles the chisel's contacts: the light fails the level, and the open toilet swaps
 * the chisel for chiselInToilet. LidPressed toggles the lid and wins when it closes over that
 * object. The shared state lives in the scene itself, as the lid is read from the toilet's sprite
 * and the chisel's place from whether chiselInToilet is active.
 */
#include "levels/stories/prison/prison7.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace tw = engine::tween;

void Prison7::Start() {
  TriggerEmitter* c = SceneRefs::Need(chisel, *this, "chisel");
  if (c) {
    if (auto* drag = c->gameObject().getComponent<DraggableItem>())
      ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] {
        if (TriggerEmitter* piece = chisel.get()) piece->transform().setAsLastSibling();
      });
    // Stay rather than enter, because the lid can open while the chisel already rests on the
    // toilet; the next contact callback then takes it in.
    c->OnTriggerStay2d.addListener([this](engine::Collider2D& other) { Touching(other); }, this);
  }
  // The beam turns 105 degrees from its authored angle and back, 3 s each way by default, until
  // Touching kills it by the id "light".
  if (engine::GameObject* beam = SceneRefs::Need(light, *this, "light"))
    tw::rotate(beam->transform(), {0, 0, kSweep}, lightSpeed, tw::RotateMode::WorldAxisAdd)
        .setLoops(-1, tw::LoopType::Yoyo)
        .setEase(tw::Ease::InOutQuad)
        .setId("light");
  if (ButtonExtended* b = SceneRefs::Need(btn, *this, "btn")) b->onPress().addListener([this] { LidPressed(); }, this);
}

// A missing toilet counts as closed.
bool Prison7::LidOpen() const {
  engine::Image* t = toilet.get();
  return t && t->sprite() == toiletOpen.name;
}

void Prison7::Touching(const engine::Collider2D& other) {
  if (over) return;
  TriggerEmitter* c = chisel.get();
  if (!c) return;
  auto* drag = c->gameObject().getComponent<DraggableItem>();
  if (StoryNames::Is(other, "light")) {
    // Stops the beam where it caught the chisel.
    tw::TweenSystem::of(context()).kill("light");
    c->setEnabled(false);
    if (drag) drag->setEnabled(false);
    // The hop takes 0.5 s up and 0.5 s down and the sign 0.75 s, both shorter than the 1.5 s of
    // kFailAfter.
    if (engine::GameObject* watcher = cop.get())
      tw::anchorPosY(watcher->transform(), kHop, kHopSeconds).setRelative().setLoops(2, tw::LoopType::Yoyo);
    if (engine::GameObject* sign = disclaimer.get())
      tw::scale(sign->transform(), 1, kSignSeconds).setEase(tw::Ease::OutBack);
    over = true;
    Res(kFailAfter);
    return;
  }
  // With the lid closed the contact is ignored and the chisel stays draggable.
  if (StoryNames::Is(other, "chiselTrig") && LidOpen()) {
    if (drag) drag->setEnabled(false);
    // The image goes off but the trigger emitter stays on, so the light can still catch the chisel
    // until the lid is shut. Repeated stay callbacks just set the same state again.
    if (auto* image = c->gameObject().getComponent<engine::Image>()) image->setEnabled(false);
    if (engine::GameObject* in = SceneRefs::Need(chiselInToilet, *this, "chiselInToilet")) {
      c->transform().setPosition(in->transform().position());
      in->setActive(true);
    }
  }
}

void Prison7::LidPressed() {
  if (over) return;
  engine::Image* t = SceneRefs::Need(toilet, *this, "toilet");
  if (!t) return;
  // Opening ends here; any sprite other than the closed one is treated as open and leads to
  // closing below.
  if (t->sprite() == toiletClosed.name) {
    StorySound::Play(*this, openAudio);
    t->setSprite(toiletOpen.name);
    return;
  }
  StorySound::Play(*this, closeAudio);
  t->setSprite(toiletClosed.name);
  engine::GameObject* in = chiselInToilet.get();
  // Shutting an empty toilet is an ordinary toggle, and play goes on.
  if (!in || !in->activeSelf()) return;
  in->setActive(false);
  // With the emitter off, the beam can no longer fail the level, and the disabled button keeps the
  // lid from being reopened.
  if (TriggerEmitter* c = chisel.get()) c->setEnabled(false);
  if (ButtonExtended* b = btn.get()) b->interactable = false;
  if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
  Win();
}

void register_prison7(engine::TypeRegistry& r) {
  r.type<Prison7>("Prison7")
      .base<LevelBase>()
      .field("closeAudio", &Prison7::closeAudio)
      .field("openAudio", &Prison7::openAudio)
      .field("lightSpeed", &Prison7::lightSpeed)
      .field("light", &Prison7::light)
      .field("chisel", &Prison7::chisel)
      .field("btn", &Prison7::btn)
      .field("toilet", &Prison7::toilet)
      .field("toiletClosed", &Prison7::toiletClosed)
      .field("toiletOpen", &Prison7::toiletOpen)
      .field("chiselInToilet", &Prison7::chiselInToilet)
      .field("face1", &Prison7::face1)
      .field("face2", &Prison7::face2)
      .field("cop", &Prison7::cop)
      .field("disclaimer", &Prison7::disclaimer);
}
