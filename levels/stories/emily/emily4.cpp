/*
 * Watches the hay's scale every frame and, once it reaches full size, gives Emily and the cows
 * their happy pictures and wins the level; over makes this happen once.
 */
#include "levels/stories/emily/emily4.h"

#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/emily/shared/emily_pieces.h"
#include "levels/stories/shared/story_sound.h"

void Emily4::Update() {
  if (over) return;
  engine::GameObject* h = hay.get();
  // Only the x scale is tested: 0.99 keeps waiting, 1 or more wins.
  if (!h || h->transform().localScale().x < kFullSize) return;
  over = true;
  EmilyPieces::Face(*this, emilyFace, emilyHappy);
  // The shorter list sets the limit: with three cows and two sprites the third cow keeps its
  // picture.
  for (size_t i = 0; i < cows.size() && i < cowSprites.size(); ++i)
    if (engine::Image* cow = cows[i].get()) cow->setSprite(cowSprites[i].name);
  StorySound::Play(*this, winAudio);
  GameManager::WinGame(transform(), kWinAfter);
}

void register_emily4(engine::TypeRegistry& r) {
  r.type<Emily4>("Emily4")
      .field("winAudio", &Emily4::winAudio)
      .field("hay", &Emily4::hay)
      .field("emilyFace", &Emily4::emilyFace)
      .field("emilyHappy", &Emily4::emilyHappy)
      .field("cows", &Emily4::cows)
      .field("cowSprites", &Emily4::cowSprites)
      .field("over", &Emily4::over);
}
