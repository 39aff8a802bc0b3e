/*
 * Accepts three moves in order, using count both as progress and as the number of the next move
 * expected. Start ties each swipe option to a move number, Swipe checks that number against count,
 * and Update allows the next move after a release.
 */
#include "levels/main/2xx/level279.h"

#include <cstddef>
#include <iterator>

#include "core/components/swipeable_item.h"
#include "core/level_base/scene_refs.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level279::Start() {
  SwipeableItem* pad = SceneRefs::Need(item, *this, "item");
  if (!pad) return;
  constexpr std::size_t kOptions = std::size(kMoveOfOption);
  if (pad->swipeOptions.size() < kOptions)
    engine::logError("{}: the item has {} swipe options, the drill needs {}", name(), pad->swipeOptions.size(),
                     kOptions);
  // Several options share a move: indexes 0, 2 and 3 give move 1, 1 and 4 give move 0, and 5 and 6
  // give move 2.
  for (std::size_t i = 0; i < kOptions && i < pad->swipeOptions.size(); ++i)
    pad->swipeOptions[i].onSwiped.addListener([this, move = kMoveOfOption[i]] { Swipe(move); }, this);
}

void Level279::Update() {
  if (engine::Input::get().getMouseButtonUp(0)) isFresh = true;
}

void Level279::Swipe(int move) {
  // One long drag across several options counts as one move. A move out of order changes nothing,
  // so progress is kept and the same touch may still make the right one.
  if (!isFresh) return;
  if ((move == 0 && count == 0) || (move == 1 && count == 1)) {
    PlayLevelClip(*this, ses);
    const auto pose = static_cast<std::size_t>(move);
    if (engine::Image* n = SceneRefs::Need(ninja, *this, "ninja"); n && pose < ninjaSprites.size())
      n->setSprite(ninjaSprites[pose].name);
    isFresh = false;
    ++count;
  } else if (move == 2 && count == 2) {
    PlayLevelClip(*this, ses);
    LevelEffects::WinAfter(*this, kWinDelay);
    ++count;
  }
}

void register_level279(engine::TypeRegistry& r) {
  r.type<Level279>("Level279")
      .field("ses", &Level279::ses)
      .field("ninja", &Level279::ninja)
      .field("ninjaSprites", &Level279::ninjaSprites)
      .field("item", &Level279::item)
      .method("Swipe", &Level279::Swipe);
}
