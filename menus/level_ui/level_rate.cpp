/*
 * Takes a star rating, opens the store page for a high one and then leads on to the next level.
 * Clicks on stars go through choose, which sets curStar; Submit reads it, records the rating if it
 * is high enough, and plays an effect whose end opens the level.
 */
#include "menus/level_ui/level_rate.h"

#include "core/game_manager/game_manager.h"
#include "core/level_base/level_end.h"
#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/menu_links.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/level_ui/next_level_panel.h"
#include "menus/services/cross_promo/cross_promo_list.h"

namespace {

constexpr int kStarsThatRate = 4;
// The effect appears over the middle of the five stars.
constexpr std::size_t kEffectStar = 2;

}  // namespace

std::string LevelRate::ownStorePage() {
  const std::string& id = engine::settings().packageId;
  if (!isStorePackageId(id)) {
    engine::logError("rating: the package id \"{}\" of the settings is no store id; no store page", id);
    return {};
  }
  return kStorePage + id;
}

void LevelRate::Start() {
  // The position in stars is the rating, so the list must be in order; an empty entry is skipped
  // but still counts as a place.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (engine::Button* star = stars[i].get())
      star->onClick().addListener([this, i] { choose(static_cast<int>(i)); }, this);
  if (engine::Button* submit = submitButton.get()) submit->onClick().addListener([this] { Submit(); }, this);
}

void LevelRate::choose(int index) {
  // The index starts at 0 and the rating at 1: a click on the third star gives index 2, curStar 3,
  // and fills stars 0 to 2.
  curStar = index + 1;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::Button* star = stars[i].get();
    if (!star) continue;
    if (auto* image = star->gameObject().getComponent<engine::Image>())
      image->setSprite(static_cast<int>(i) <= index ? starFull.name : starEmpty.name);
  }
}

void LevelRate::Submit() {
  // Keeps a second click from opening the store page and scheduling the next level again.
  if (engine::Button* submit = submitButton.get()) submit->setInteractable(false);
  if (curStar >= kStarsThatRate) {
    // NextLevelPanel looks for this key before it opens the rating scene. With three stars or
    // fewer it stays unset.
    engine::preferences().setInt(NextLevelPanel::kRateShown, 1);
    std::string page = ownStorePage();
    if (!page.empty()) engine::urlOpener().openUrl(page);
  }

  // The level is counted from the configured rating level: if that is 5, level 6 opens. The
  // callback captures only this number, not the component, so it does not depend on this object
  // still being alive.
  int next = MenuLinks::remote().rateAfterLevel() + 1;
  auto openNext = [next] {
    if (GameManager* gm = GameManager::instance())
      gm->OpenLevel(next);
    else
      engine::logError("rating: no game manager to open level {}", next);
  };
  // With fewer than three stars, or an empty third one, the effect is shown without a given
  // position.
  engine::GameObject* at = kEffectStar < stars.size() && stars[kEffectStar] ? &stars[kEffectStar]->gameObject() : nullptr;
  AutoDestroySelf* effect =
      LevelEnd::ShowEffect("LevelRate", correctPrefab, gameObject(),
                           at ? std::optional<engine::Vec3>(at->transform().position()) : std::nullopt);
  // Without its effect the rating still leads on.
  if (effect)
    effect->OnDestroyed(openNext);
  else
    openNext();
}

void registerLevelRate(engine::TypeRegistry& r) {
  r.type<LevelRate>("LevelRate")
      .field("correctPrefab", &LevelRate::correctPrefab)
      .field("submitButton", &LevelRate::submitButton)
      .field("stars", &LevelRate::stars)
      .field("starEmpty", &LevelRate::starEmpty)
      .field("starFull", &LevelRate::starFull)
      .field("curStar", &LevelRate::curStar)
      .method("Submit", &LevelRate::Submit);
}
