/*
 * Checks the x position of the scrolled content each frame and calls WinGame once, when it reaches
 * kFarEnough or lies further left.
 */
#include "levels/stories/joe/joe3.h"

#include "core/game_manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"

void Joe3::Update() {
  if (over) return;
  engine::GameObject* c = content.get();
  // At x = -644 play goes on; at -645 the level is won.
  if (!c || c->transform().anchoredPosition().x > kFarEnough) return;
  over = true;
  GameManager::WinGame(transform(), kWinAfter);
}

void register_joe3(engine::TypeRegistry& r) {
  r.type<Joe3>("Joe3").field("content", &Joe3::content).field("over", &Joe3::over);
}
