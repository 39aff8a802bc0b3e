/*
 * Drops items wave by wave, with the end of one fall driving the next step. Wave picks columns and
 * delays and hands Fall a callback for the item whose landing matters; that callback fails, starts
 * the next wave or wins. Contacts go to Eaten, which marks an item as eaten by switching its image
 * off, and the callback reads that mark. Fail stops the falls through their shared tween id and
 * reloads.
 */
#include "levels/stories/virus/virus7.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_end.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// The slots 0..n-1 in a random order, each drawn from those not yet taken.
std::vector<int> Shuffled(engine::Context& ctx, int n) {
  // For n = 3, picks 1, 1, 0 give 1, then 2 from {0, 2}, then 0.
  std::vector<int> left, out;
  for (int i = 0; i < n; ++i) left.push_back(i);
  while (!left.empty()) {
    auto pick = static_cast<size_t>(ctx.random().range(0, static_cast<int>(left.size())));
    out.push_back(left[pick]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return out;
}
}  // namespace

void Virus7::Start() {
  // The indexing below needs at least nine items and three places, as the last wave reads items 6
  // to 8.
  if (items.size() < kWaves * kPerWave || places.size() < kPerWave) {
    engine::logError("Virus7 '{}': needs {} items and {} places, has {} and {}", name(), kWaves * kPerWave, kPerWave,
                     items.size(), places.size());
    return;
  }
  if (TriggerEmitter* g = SceneRefs::Need(guy, *this, "guy"))
    g->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Eaten(c); }, this);
  Wave(0);
}

void Virus7::Wave(int wave) {
  const std::vector<int> columns = Shuffled(context(), kPerWave);
  const bool last = wave == kWaves - 1;
  // In the first two waves the three delays are zero, so the items fall together. In the last,
  // slots 2, 0, 1 would give delays of 3, 0 and 1.5 seconds, and the item in slot 2 starts last
  // and carries the win.
  const std::vector<int> slots = last ? Shuffled(context(), kPerWave) : std::vector<int>(kPerWave, 0);
  for (int k = 0; k < kPerWave; ++k) {
    const auto index = static_cast<size_t>(wave * kPerWave + k);
    engine::GameObject* item = items[index].get();
    if (!item) continue;
    const int slot = slots[static_cast<size_t>(k)];
    std::function<void()> landed;
    if (last && slot == kPerWave - 1) {
      landed = [this] { GameManager::WinGame(transform(), 0); };
    } else if (!last && k == kPerWave - 1) {
      // The wave's last item is the one that must have been eaten.
      landed = [this, wave, index] {
        engine::GameObject* required = items[index].get();
        auto* image = required ? required->getComponent<engine::Image>() : nullptr;
        // An image still on means the item was missed. An item without an image, or one that is
        // gone, counts as eaten.
        if (image && image->enabled())
          Fail();
        else
          Wave(wave + 1);
      };
    }
    Fall(*item, columns[static_cast<size_t>(k)], static_cast<float>(slot) * kSlotDelay, std::move(landed));
  }
}

void Virus7::Fall(engine::GameObject& item, int column, float delay, std::function<void()> landed) {
  engine::GameObject* place = places[static_cast<size_t>(column)].get();
  engine::GameObject* ground = SceneRefs::Need(targetPlace, *this, "targetPlace");
  if (!place || !ground) return;
  item.transform().setAnchoredPosition(place->transform().anchoredPosition());
  // Speed-based, so fallSpeed is in units per second: at 350 a drop of 700 takes 2 seconds.
  auto& fall = engine::tween::anchorPosY(item.transform(), ground->transform().anchoredPosition().y, fallSpeed)
                   .setSpeedBased()
                   .setEase(engine::tween::Ease::Linear)
                   .setId(this)
                   .setDelay(delay);
  if (landed) fall.onComplete(std::move(landed));
}

void Virus7::Eaten(engine::Collider2D& other) {
  // Every item counts once.
  other.setEnabled(false);
  if (StoryNames::Has(other, "virus") || StoryNames::Is(other, "chocolate")) {
    Fail();
    return;
  }
  StorySound::Play(*this, healthAudio);
  // Only the image goes; the item falls on, so its landing callback still runs.
  if (auto* image = other.gameObject().getComponent<engine::Image>()) image->setEnabled(false);
}

void Virus7::Fail() {
  if (resetted) return;
  if (TriggerEmitter* g = guy.get())
    if (auto* drag = g->gameObject().getComponent<DraggableItem>()) drag->Disable();
  // A fall left running could still land and win or start another wave.
  engine::tween::TweenSystem::current().kill(this);
  StoryEnd::Reload(resetted, gameObject());
}

void register_virus7(engine::TypeRegistry& r) {
  r.type<Virus7>("Virus7")
      .field("healthAudio", &Virus7::healthAudio)
      .field("fallSpeed", &Virus7::fallSpeed)
      .field("guy", &Virus7::guy)
      .field("items", &Virus7::items)
      .field("places", &Virus7::places)
      .field("targetPlace", &Virus7::targetPlace);
}
