#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

// The maker's other games: an English promotion in English, a Turkish one
// in Turkish, none in the other languages.
class OtherGamesPanel : public engine::Component {
 public:
  // Scene data no behaviour reads.
  engine::Handle<engine::Image> btImage;
  std::string btSpriteIOS;
  engine::Handle<engine::GameObject> englishPromo;
  engine::Handle<engine::GameObject> turkishPromo;

  void Awake() override;
  void OpenLink(const std::string& link);
  // Back to the settings screen.
  void GoBack();
};

// Turns the link tags of its label into the store pages of the maker's games.
class OpenHyperlinks : public engine::Component, public engine::IPointerClickHandler {
 public:
  void Awake() override;
  void OnPointerClick(engine::PointerEventData* eventData) override;

  // The store page a link id stands for; empty for an unknown id.
  static std::string StoreLinkFor(const std::string& linkId);
};
