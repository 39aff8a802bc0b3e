/*
 * A race between the player and the baby: each frame Update moves the baby towards the nearest
 * entry of blocks, while OnBlock removes those dropped in the box and counts them towards the win.
 * OnBaby handles the baby reaching a block first, which ends in a reload. All three return once
 * over is set, so the first outcome stands.
 */
#include "levels/stories/family/family3.h"

#include <limits>

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void Family3::Start() {
  // Gives Update a block to compare with; the nearest one is picked on its first pass.
  if (!blocks.empty()) closestBlock = blocks.front();
  for (TriggerEmitter* b : SceneRefs::NeedAll(blocks, *this, "blocks")) {
    if (!b) continue;
    engine::Handle<TriggerEmitter> self(b);
    b->OnTriggerEnter2d.addListener(
        [this, self](engine::Collider2D& other) {
          if (TriggerEmitter* block = self.get()) OnBlock(*block, other);
        },
        this);
  }
  if (TriggerEmitter* b = SceneRefs::Need(baby, *this, "baby"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { OnBaby(other); }, this);
}

void Family3::Update() {
  TriggerEmitter* b = baby.get();
  if (over || !b) return;
  const engine::Vec2 at = b->transform().anchoredPosition();
  auto distance = [&](const engine::Handle<TriggerEmitter>& h) {
    TriggerEmitter* block = h.get();
    // A block that no longer resolves is infinitely far, so any live one beats it, and two such
    // blocks compare as equal.
    return block ? (block->transform().anchoredPosition() - at).length() : std::numeric_limits<float>::infinity();
  };
  // Ties keep the block it already heads for; a held block counts too.
  for (const auto& h : blocks)
    if (distance(h) < distance(closestBlock)) closestBlock = h;
  TriggerEmitter* target = closestBlock.get();
  if (!target) return;
  const engine::Vec2 d = target->transform().anchoredPosition() - at;
  const float left = d.length();
  // Already on the block; going on would divide by zero below.
  if (left <= 0) return;
  const float step = babySpeed * context().time().deltaTime;
  // The step is capped so the baby can't overshoot. With a step of 2 and 8 left it covers a
  // quarter of d; with 1.5 left it lands exactly on the block.
  b->transform().setAnchoredPosition(step < left ? at + d * (step / left) : at + d);
}

void Family3::OnBlock(TriggerEmitter& block, engine::Collider2D& other) {
  if (over || !StoryNames::Is(other, "boxTrig")) return;
  // Out of the list at once, so Update can't choose it again while it is still shrinking into the
  // box.
  std::erase_if(blocks, [&](const engine::Handle<TriggerEmitter>& h) { return h.get() == &block; });
  block.setEnabled(false);
  if (auto* drag = block.gameObject().getComponent<DraggableItem>()) drag->Disable();
  StorySound::Play(*this, boxAudio);
  engine::tween::move(block.transform(), other.gameObject().transform().position(), kIntoBox);
  engine::tween::scale(block.transform(), 0.f, kIntoBox);
  // The win goes by the count and not by an empty list, so a scene must supply at least kBlocks
  // blocks.
  if (++count >= kBlocks) {
    over = true;
    if (engine::Image* head = momHead.get()) head->setSprite(momHeadHappy.name);
    if (engine::Image* body = momBody.get()) body->setSprite(momBodyHappy.name);
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  // The boxed block may be the one being chased, and Update only replaces closestBlock with
  // something nearer, so it is reset here. With no blocks left the empty handle makes Update stand
  // still.
  closestBlock = blocks.empty() ? engine::Handle<TriggerEmitter>() : blocks.front();
}

void Family3::OnBaby(engine::Collider2D& other) {
  if (over || !StoryNames::Has(other, "block")) return;
  over = true;
  // The blocks still in play, including the one being swallowed, can't be dragged during the
  // animation.
  for (const auto& h : blocks)
    if (TriggerEmitter* b = h.get())
      if (auto* drag = b->gameObject().getComponent<DraggableItem>()) drag->Disable();
  engine::Transform& swallowed = other.gameObject().transform();
  // Last among its siblings, so it is drawn over them on its way to the mouth.
  swallowed.setAsLastSibling();
  StorySound::Play(*this, yutAudio);
  if (engine::GameObject* mouth = SceneRefs::Need(babyMouth, *this, "babyMouth"))
    engine::tween::move(swallowed, mouth->transform().position(), kSwallow);
  // The reload hangs on the shrinking and not on the move, so it still comes when babyMouth is
  // missing and the block shrinks where it is.
  engine::tween::scale(swallowed, 0.f, kSwallow).onComplete([this] { Res(); });
}

void Family3::Res() { StoryEnd::Reload(resetted, gameObject()); }

// The chased block, the count and the over flag aren't registered, as play alone sets them.
void register_family3(engine::TypeRegistry& r) {
  r.type<Family3>("Family3")
      .field("yutAudio", &Family3::yutAudio)
      .field("boxAudio", &Family3::boxAudio)
      .field("momHead", &Family3::momHead)
      .field("momBody", &Family3::momBody)
      .field("momHeadHappy", &Family3::momHeadHappy)
      .field("momBodyHappy", &Family3::momBodyHappy)
      .field("babyMouth", &Family3::babyMouth)
      .field("babySpeed", &Family3::babySpeed)
      .field("baby", &Family3::baby)
      .field("blocks", &Family3::blocks);
}
