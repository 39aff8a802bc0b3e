/*
 * Shows promotions by language and turns clicked text links into store pages. OtherGamesPanel
 * picks the promotion once, in Awake, while OpenHyperlinks works per click: it finds the link
 * under the pointer, maps its id to an address through StoreLinkFor and opens it.
 */
#include "menus/settings/other_games_panel.h"

#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/url_opener.h"
#include "engine/text/label.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

void OtherGamesPanel::Awake() {
  Language l = Strings::curLang();
  if (englishPromo) englishPromo->setActive(l == Language::EN);
  if (turkishPromo) turkishPromo->setActive(l == Language::TR);
}

void OtherGamesPanel::OpenLink(const std::string& link) { engine::urlOpener().openUrl(link); }

void OtherGamesPanel::GoBack() { GameManager::LoadSceneAsync("Settings"); }

std::string OpenHyperlinks::StoreLinkFor(const std::string& linkId) {
  const GameSettings& s = gameSettings();
  auto other = [&s](const char* id) {
    auto it = s.otherGameStoreLinks.find(id);
    return it == s.otherGameStoreLinks.end() ? std::string() : it->second;
  };
  // Turkish has an entry of its own here, with no fallback: if "lumen_tiles_tr" is not in the
  // settings, the result is empty and the click opens nothing.
  if (linkId == "lumen_tiles") return other(Strings::curLang() == Language::TR ? "lumen_tiles_tr" : "lumen_tiles");
  if (linkId == "fold_riddle") return other("fold_riddle");
  if (linkId == "tanglewit") return s.ownStoreLink;
  return {};
}

void OpenHyperlinks::Awake() {
  if (!gameObject().getComponent<engine::Label>())
    engine::logError("{}: OpenHyperlinks needs a label on its object", gameObject().name());
}

void OpenHyperlinks::OnPointerClick(engine::PointerEventData* eventData) {
  auto* label = gameObject().getComponent<engine::Label>();
  if (!label || !eventData) return;
  // A camera canvas maps the pointer through its camera; an overlay needs none.
  engine::Label::ScreenToWorld toWorld;
  // Walks up from this object to the nearest canvas and stops there, even if it has no camera. In
  // that case, or with no canvas at all, toWorld stays empty.
  for (engine::Transform* t = &transform(); t; t = t->parent()) {
    auto* canvas = t->gameObject().getComponent<engine::Canvas>();
    if (!canvas) continue;
    if (engine::Camera* cam = canvas->eventCamera())
      toWorld = [cam](engine::Vec2 p) { return cam->screenToWorldPoint({p.x, p.y, 0}); };
    break;
  }
  int link = label->findLinkAtScreen(eventData->position, toWorld);
  // A negative index means no link was hit; this must be checked before the cast to size_t, which
  // would make it a huge index.
  if (link < 0) return;
  std::string url = StoreLinkFor(label->layout().links[static_cast<size_t>(link)].id);
  if (!url.empty()) engine::urlOpener().openUrl(url);
}
