/*
 * Counts presses on a set of buttons and wins once the count equals the size of btns; each press
 * also shows the ring at the same index in circles.
 */
#include "levels/stories/agent/agent5.h"

#include "core/components/button_extended.h"
#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "levels/stories/shared/story_sound.h"

void Agent5::Start() {
  // The index is captured by value, so each listener keeps its own. A null entry gets no listener
  // yet still counts in btns.size(), so the win needs every entry set.
  for (size_t i = 0; i < btns.size(); ++i)
    if (ButtonExtended* b = btns[i].get()) b->onPress().addListener([this, i] { Found(i); }, this);
}

void Agent5::Found(size_t i) {
  ButtonExtended* b = btns[i].get();
  if (!b) return;
  b->interactable = false;  // found once only
  ++count;
  if (i < circles.size())
    if (engine::GameObject* ring = circles[i].get()) ring->setActive(true);
  StorySound::Play(*this, findAudio);
  if (count == static_cast<int>(btns.size())) GameManager::WinGame(transform(), kWinAfter);
}

void register_agent5(engine::TypeRegistry& r) {
  r.type<Agent5>("Agent5")
      .field("findAudio", &Agent5::findAudio)
      .field("btns", &Agent5::btns)
      .field("circles", &Agent5::circles)
      .field("count", &Agent5::count);
}
